/*
 * Drives the menu bar: each button is wired to an action whose result picks the sound, and the
 * actions open dialogs or toggle one of the two submenus. Whenever the submenus are told to open
 * or close, a routine raises the layer over the scene, waits until both are still, and keeps the
 * layer only if one remains on the screen. _isWaiting marks that routine as running; it stops a
 * second one from waiting as well and makes closeAllSubMenues refuse.
 */
#include "menus/main/MainMenu.h"

#include "app/scenes/GameSceneManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "menus/status/MyStatusDialog.h"
#include "news/InformationButton.h"
#include "news/NoticeSelectionDialog.h"
#include "ui/dialogs/UIController.h"

#include <algorithm>

namespace vesper {

void MainMenu::SubMenu::initialize() const {
    root->close(true);
}

void MainMenu::SubMenu::open() const {
    root->open();
}

void MainMenu::SubMenu::close() const {
    root->close();
}

bool MainMenu::SubMenu::isIdle() const {
    return !root->isInTransition();
}

bool MainMenu::SubMenu::isOpening() const {
    return root->opened();
}

bool MainMenu::SubMenu::isActive() const {
    return root->object().activeInHierarchy();
}

bool MainMenu::blocksContentRaycasts() const {
    return _contentRaycastTarget->enabled();
}

void MainMenu::setBlocksContentRaycasts(bool blocks) {
    _contentRaycastTarget->setEnabled(blocks);
}

bool MainMenu::switchSubMenu(const SubMenu& next) {
    // The submenu is recognised by its address, so the argument must be one of the two members,
    // not a copy. With the misc menu open, a tap on present opens present, closes misc and gives
    // true; a second tap on present takes the other branch, closes it and gives false.
    for (const SubMenu* subMenu : subMenues()) {
        if (subMenu == &next && !next.isOpening()) {
            subMenu->open();
        } else {
            subMenu->close();
        }
    }
    startRoutine(coWaitSubMenu());
    return next.isOpening();
}

bool MainMenu::closeAllSubMenues() {
    if (_isWaiting) return false;
    for (const SubMenu* subMenu : subMenues()) subMenu->close();
    startRoutine(coWaitSubMenu());
    return true;
}

void MainMenu::onClick() {
    // The lock is asked for first, so a tap that doesn't get it closes nothing; the sound plays
    // only if the closing wasn't refused.
    if (FrameExclusion::getSharedLock() && closeAllSubMenues()) R::playSE(R::SE::Common_Cancel);
}

void MainMenu::setupMenuButton(const Ref<Button>& button, Action action) {
    if (!action) return button->setInteractable(false);
    button->onClick().add(this, [this, action = std::move(action)] { onClickMenuButton(action); });
}

void MainMenu::onClickMenuButton(const Action& action) {
    // A dropped tap neither runs the action nor makes a sound.
    if (!FrameExclusion::getSharedLock() || GameSceneManager::instance()->isInSceneTransition()) return;
    R::playSE(action() ? R::SE::Common_Decide : R::SE::Common_Cancel);
}

void MainMenu::onWake() {
    for (const SubMenu* subMenu : subMenues()) subMenu->initialize();
    if (_informationButtonPrefab) _informationButtonPrefab.instantiate(_informationButtonRoot);
    setBlocksContentRaycasts(false);
    setupMenuButtons();
}

void MainMenu::setupMenuButtons() {
    using enum R::Dialog;
    setupMenuButton(_rootButtons.party, [this] { return openDialog(PartyEditorDialog, true); });
    setupMenuButton(_rootButtons.present, [this] { return switchSubMenu(_presentMenu); });
    setupMenuButton(_rootButtons.profile, [this] { return openProfile(); });
    setupMenuButton(_rootButtons.misc, [this] { return switchSubMenu(_miscMenu); });
    setupMenuButton(_presentMenu.give, [this] { return openDialog(PresentCharacterSelectionDialog, false); });
    setupMenuButton(_presentMenu.decomposite,
                    [this] { return openDialog(PresentDecompositionSelectionDialog, false); });
    setupMenuButton(_miscMenu.option, [this] { return openDialog(OptionDialog, false); });
    setupMenuButton(_miscMenu.help, [this] { return openHelp(); });
}

bool MainMenu::openProfile() {
    // The result is ignored, so the profile opens even when the closing is refused.
    closeAllSubMenues();
    openDialog([this] {
        const auto dialog = _uiRoot->createDialog<MyStatusDialog>(R::Dialog::MyStatusDialog);
        dialog->setup();
        return dialog;
    });
    return true;
}

bool MainMenu::openHelp() {
    openDialog([this] {
        const auto dialog = _uiRoot->createDialog<NoticeSelectionDialog>(R::Dialog::HelpSelectionDialog);
        dialog->setup(true);
        return dialog;
    });
    return true;
}

Routine MainMenu::coWaitSubMenu() {
    // The routine that is already waiting covers this call too, since its condition reads the
    // current state of both submenus.
    if (_isWaiting) co_return;
    _isWaiting = true;
    setBlocksContentRaycasts(true);
    co_yield WaitUntil{[this] { return std::ranges::all_of(subMenues(), &SubMenu::isIdle); }};
    // A submenu that has settled open is still active and keeps the layer; once both have closed,
    // the layer is lifted and taps reach the scene again.
    setBlocksContentRaycasts(std::ranges::any_of(subMenues(), &SubMenu::isActive));
    _isWaiting = false;
}

void MainMenu::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("uiRoot", _uiRoot);
    f("contentUiRoot", _contentUiRoot);
    f("contentRaycastTarget", _contentRaycastTarget);
    f("rootButtons", _rootButtons);
    f("presentMenu", _presentMenu);
    f("miscMenu", _miscMenu);
    f("informationButtonRoot", _informationButtonRoot);
    f("informationButtonPrefab", _informationButtonPrefab);
}

void MainMenu::RootButtons::fields(Fields& f) {
    f("party", party);
    f("present", present);
    f("profile", profile);
    f("misc", misc);
}

void MainMenu::PresentMenu::fields(Fields& f) {
    f("root", root);
    f("give", give);
    f("decomposite", decomposite);
}

void MainMenu::MiscMenu::fields(Fields& f) {
    f("root", root);
    f("option", option);
    f("help", help);
}

}  // namespace vesper
