#pragma once

#include "assets/GameEnums.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/base/UiUtil.h"
#include "ui/lists/AbstractDataCell.h"

namespace vesper {

class Image;
class StoryCell;
class StoryCellTie;
class Text;

/// One line of speech. Once read, it stays read.
class StoryCellData {
public:
    /// An empty `name` means the character's own. Unless `known`, neither is shown.
    StoryCellData(EventCharacterType type, std::string name, std::string text, bool known)
        : _type(type), _known(known), _name(std::move(name)), _text(std::move(text)) {}
    StoryCellData(EventCharacterType type, std::string text, bool known)
        : StoryCellData(type, {}, std::move(text), known) {}

    EventCharacterType type() const { return _type; }
    bool known() const { return _known; }
    const std::string& name() const { return _name; }
    const std::string& text() const { return _text; }

    bool read() const { return _read; }
    void markRead();

    /// Null until a cell shows the line, and once that cell is gone.
    const Ref<StoryCell>& cell() const { return _cell; }
    void setCell(Ref<StoryCell> cell) { _cell = std::move(cell); }

private:
    EventCharacterType _type;
    bool _known;
    std::string _name, _text;
    bool _read = false;
    Ref<StoryCell> _cell;
};

using StoryLine = std::shared_ptr<StoryCellData>;

/// Shows a line with its speaker. When the line is read the cell dims and shrinks, and as it asks the list only for
/// the scaled size of its body, the list closes up.
class StoryCell final : public AbstractDataCell<StoryLine>, public LayoutProvider, public LayoutController {
public:
    using Data = StoryCellData;

    using Skin = SkinParts;

    struct TweenParam {
        float target = 0;
        float duration = 0.1f;

        void fields(Fields& f);
    };

    /// The address of the face beside that speaker's lines, if there is one.
    static std::optional<std::string> portraitPath(EventCharacterType type);

    EventCharacterType speaker() const { return data() ? data()->type() : EventCharacterType::None; }
    bool read() const { return _read; }
    /// Read, and at rest again.
    bool done() const { return _read && _faded && _scaled; }

    void markRead();
    void onRead() { refresh(); }
    void refresh() override;

    LayoutSizes layoutSizes(Axis axis) const override;
    // The body sizes itself. Counting as a group passes its changes on to the list.
    void applyLayout(Axis /*axis*/) override {}
    bool placesChildren() const override { return true; }

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onEnable() override;
    void onChildrenChanged() override { setDirty(); }
    void onRectChanged() override;
    void onSetup() override;

    std::string speakerName() const;
    void showPortrait();
    void startReadAnimation();
    Routine coTween(float from, TweenParam param, std::function<void(float)> apply, bool* finished);

    Ref<Object> _root;
    Ref<Text> _nameText, _text;
    /// Hidden for a speaker who has none, or is not known yet.
    Ref<Image> _portrait;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<StoryCellTie> _tie;
    Skin _realSkin, _spiritSkin;
    /// Asks for a tap.
    Ref<Object> _prompt;
    TweenParam _alphaTweenParam, _scaleTweenParam;
    /// A Commons text.
    std::string _unknownName;

    float _defaultAlpha = 1;
    bool _read = false, _faded = false, _scaled = false;
};

}  // namespace vesper
