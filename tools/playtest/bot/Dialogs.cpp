/*
 * Finds the dialog in front and gets rid of it, by a button where one can be tapped and by the
 * back key otherwise.
 */
#include "playtest/bot/Dialogs.h"

#include "playtest/Reach.h"
#include "playtest/Screen.h"

namespace vesper::dialogs {

Ref<AbstractDialog> topmost() {
    Ref<AbstractDialog> last;
    screen::forEachActiveObject([&last](const Object& object) {
        if (const Ref<AbstractDialog> dialog = object.get<AbstractDialog>()) last = dialog;
    });
    // Later objects in the walk replace earlier ones, so the last dialog met is taken as the front
    // one.
    return last;
}

bool dismiss(Driver& driver, const AbstractDialog& dialog) {
    if (!dialog.opened() || dialog.closing()) return false;
    // The order matters: No is tried after the buttons that merely close.
    for (const char* name : {"Ok", "Close", "No"}) {
        const Object* button = dialog.object().find(name);
        if (const auto point = button && screen::isVisible(*button) ? reach::pointOn(*button) : std::nullopt) {
            driver.tapAt(*point);
            return true;
        }
    }
    if (!dialog.closable() || !dialog.interactable() || !driver.game().takesInput()) return false;
    driver.pressBack();
    return true;
}

}  // namespace vesper::dialogs
