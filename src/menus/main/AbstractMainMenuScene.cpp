/*
 * Runs a queue of dialogs one at a time: closing one starts the next, and a final action follows
 * the last. It also makes the queue entries that announce new spirits, adds the main menu to the
 * scene's UI, and handles the back key. The queue travels by value from callback to callback, so
 * the scene keeps no record of it.
 */
#include "menus/main/AbstractMainMenuScene.h"

#include "app/scenes/GameSceneManager.h"
#include "app/util/StringExtension.h"
#include "assets/locale/LocaleDictionary.h"
#include "data/runtime/DataManager.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {
namespace {

std::string joiningMessageKey(MagicType type) {
    // A type named Meteor, for example, gives a key that ends in Message/meteor.
    std::string key = "dialog/showNewMagic/Message/";
    for (const char letter : enumName(type)) key += static_cast<char>(std::tolower(letter));
    return key;
}

}  // namespace

Ref<AbstractDialog> AbstractMainMenuScene::showDialogs(DialogGenerators funcs, std::function<void()> action) {
    return funcs.empty() ? nullptr : continueDialogs(std::move(funcs), action);
}

Ref<AbstractDialog> AbstractMainMenuScene::continueDialogs(DialogGenerators rest, const std::function<void()>& action) {
    while (!rest.empty()) {
        // An empty generator and one that gives null are both passed over, so the loop runs on
        // until a dialog opens or the list is empty.
        const Ref<AbstractDialog> dialog = rest.front() ? rest.front()() : nullptr;
        rest.pop_front();
        if (dialog) {
            dialog->actionOnClosed().add(this, [this, rest, action] { continueDialogs(rest, action); });
            return dialog;
        }
    }
    if (action) action();
    return nullptr;
}

AbstractMainMenuScene::DialogGenerators AbstractMainMenuScene::createNewMagicDialogs(DialogGenerators funcs) {
    for (const MagicLocalData* magic : playData().magics().enumerate(&MagicLocalData::requireMessageOnJoin)) {
        // Copies the type, not the pointer, because the generator may run much later, after
        // earlier dialogs have closed.
        funcs.emplace_back([this, type = magic->type()] { return showNewMagicDialog(type); });
    }
    return funcs;
}

Ref<AbstractDialog> AbstractMainMenuScene::showNewMagicDialog(MagicType type) {
    if (type == MagicType::Invalid) return nullptr;

    const auto texts = locale()[LocaleCategory::Information];
    const LocaleDictionary names{{"name", localeRef().getCharacterName(type)}};
    const Ref<AbstractDialog> dialog =
        uiRoot()->showInformation(texts.getTextOrEmpty("dialog/showNewMagic/Title"),
                                  StringExtension::formatByName(texts.getTextOrEmpty(joiningMessageKey(type)), names));
    // The flag is cleared and saved on closing, not on showing, so a message that was never closed
    // is still due.
    dialog->actionOnClosing().add([type] {
        if (MagicLocalData* magic = playData().getMagic(type)) magic->setRequireMessageOnJoin(false);
        dataManager().save();
    });
    return dialog;
}

Ref<AbstractDialog> AbstractMainMenuScene::showReviewDialog() {
    return uiRoot()->createDialog<AbstractDialog>(R::Dialog::ReviewInducementDialog);
}

void AbstractMainMenuScene::fields(Fields& f) {
    AbstractGameScene::fields(f);
    f("menu", _menu);
}

std::vector<IUIBuildParam*> AbstractMainMenuScene::buildParams() {
    std::vector<IUIBuildParam*> params = AbstractGameScene::buildParams();
    params.push_back(&_menu);
    return params;
}

bool AbstractMainMenuScene::onBack() {
    if (isInSceneTransition() || !isInitialized()) return AbstractGameScene::onBack();
    R::playSE(R::SE::Common_Decide);
    manager()->addNextScene(R::Scene::Title);
    return true;
}

}  // namespace vesper
