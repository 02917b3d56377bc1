#pragma once

#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIBuildParam.h"

#include <optional>

namespace vesper {

class LocaleDictionary;
class TarotData;
struct TarotSpecMasterData;
class Text;

/// One effect of a card: what it raises, and by how much.
class TarotEffectInformation final : public AbstractUIComponent {
public:
    const TarotSpecMasterData* data() const { return _data; }
    void setData(const TarotSpecMasterData* data);
    void refresh();

    /// A text that is missing reads "-".
    static std::string replaceText(const std::optional<std::string>& text, const LocaleDictionary& args);

    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<Text> _effect, _value;
    const TarotSpecMasterData* _data = nullptr;
};

/// A card's name, above a row for each of its effects.
class TarotInformation final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<TarotInformation>;

    const TarotData* data() const { return _data; }
    void setData(const TarotData* data);
    void refresh();

    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<Text> _title;
    Ref<Object> _effectRoot;
    TemplateOf<TarotEffectInformation> _effectOriginal;
    const TarotData* _data = nullptr;
    std::vector<Ref<TarotEffectInformation>> _effects;
};

}  // namespace vesper
