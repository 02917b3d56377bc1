#pragma once

#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIRoot.h"

namespace vesper {

class Image;
class Sprite;
class Text;

/// Objects that are shown and hidden together.
struct SkinParts {
    std::vector<Ref<Object>> parts;

    void setActive(bool active) const;
    void fields(Fields& f) { f("parts", parts); }
};

/// The small steps that most dialogs take.
namespace UiUtil {

/// An Information text, with the texts that it quotes filled in.
std::string informationText(std::string_view key);

void showNumber(Text& text, uint32_t number);
/// Without a sprite the image is hidden.
void showSprite(Image& image, AssetPtr<Sprite> sprite);
void showSprite(Image& image, R::Reference table, std::string_view key);

/// Creates the dialog that the player has asked for, with the sound of that choice. `args`, if any, go to its `setup`.
template <class Dialog = AbstractDialog, class... Args>
Ref<Dialog> createChosenDialog(AbstractUIRoot& root, R::Dialog key, const Args&... args) {
    R::playSE(R::SE::Common_Decide);
    const Ref<Dialog> dialog = root.createDialog<Dialog>(key);
    if constexpr (sizeof...(Args) > 0) dialog->setup(args...);
    return dialog;
}

/// The same, as the one dialog of `opener`: while that has another, nothing happens and the result is null.
template <class Dialog = AbstractDialog, class... Args>
Ref<Dialog> openChosenDialog(AbstractUIComponent& opener, AbstractUIRoot& root, R::Dialog key, const Args&... args) {
    Ref<Dialog> dialog;
    opener.openDialog([&] { return dialog = createChosenDialog<Dialog>(root, key, args...); });
    return dialog;
}

}  // namespace UiUtil

}  // namespace vesper
