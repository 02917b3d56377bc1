#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vesper {

class Text;

/// Fills a text from the locale texts when it starts. `bake` checks that the key exists.
class LocaleSetter final : public Component {
public:
    /// Unless the template names another, the one on the same object.
    Ref<Text> text() const { return _text; }
    const std::string& category() const { return _category; }
    const std::string& key() const { return _key; }

    void apply();

    void fields(Fields& f) override;

private:
    void onStart() override { apply(); }

    Ref<Text> _text;
    std::string _category;
    /// May be authored as "Category:key". Without one the text is left to other code.
    std::string _key;
    /// Whether "{Category:key}" in the text is replaced by that text.
    bool _formatByLocale = false;
};

}  // namespace vesper
