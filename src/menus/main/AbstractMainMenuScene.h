#pragma once

#include "app/scenes/AbstractGameScene.h"
#include "assets/GameEnums.h"
#include "menus/main/MainMenu.h"

#include <list>

namespace vesper {

/// The base of the two scenes between quests. It builds the main menu, shows the dialogs that greet the player one
/// after another, and leads back to the title on the back key. Its scenes start from the template `_MenuScene`.
class AbstractMainMenuScene : public AbstractGameScene {
public:
    /// Gives null when it has nothing to show.
    using DialogGenerator = std::function<Ref<AbstractDialog>()>;
    using DialogGenerators = std::list<DialogGenerator>;

    Ref<MainMenu> menu() const { return _menu.child(); }

    /// Shows the first dialog, and each of the others when the one before has closed; then calls `action`.
    /// For an empty list it does nothing, not even that.
    Ref<AbstractDialog> showDialogs(DialogGenerators funcs, std::function<void()> action = nullptr);
    /// Appends the message of each spirit whose joining has not been announced.
    DialogGenerators createNewMagicDialogs(DialogGenerators funcs = {});
    Ref<AbstractDialog> showNewMagicDialog(MagicType type);
    Ref<AbstractDialog> showReviewDialog();

    void fields(Fields& f) override;

protected:
    std::vector<IUIBuildParam*> buildParams() override;
    bool onBack() override;

private:
    Ref<AbstractDialog> continueDialogs(DialogGenerators rest, const std::function<void()>& action);

    MainMenu::BuildParam _menu;
};

template <class Param>
class AbstractMainMenuSceneOf : public AbstractSceneOf<Param, AbstractMainMenuScene> {};

}  // namespace vesper
