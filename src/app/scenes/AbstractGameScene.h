#pragma once

#include "app/scenes/AbstractScene.h"

namespace vesper {

class LocaleData;
class LocaleReferenceData;

/// The base of the title, home, world-map and dungeon scenes. It sets the frame rate, makes sure the common resources
/// and the game data are loaded, and knows where a player who enters the game has to go first.
class AbstractGameScene : public AbstractScene {
public:
    /// On, the common resources are loaded by `initialize` rather than on waking.
    bool useLazyLoading() const { return _useLazyLoading; }
    void setUseLazyLoading(bool lazy) { _useLazyLoading = lazy; }

    static const LocaleData& locale();
    static const LocaleReferenceData& localeRef();

    static void showInvalidOperationNotice();

    // Each of these answers whether it asked for another scene.

    /// Resumes an interrupted quest, or sends a new player on through the opening quest and the tutorial.
    virtual bool processOnStartGame(bool skipFade);
    /// A run that cannot be resumed is dropped.
    static bool restartQuest(bool skipFade);
    static bool startOpening(bool skipFade);

    void fields(Fields& f) override;

protected:
    void onWake() override;
    Routine initialize() override;
    bool onBack() override;

private:
    bool _useLazyLoading = false;
};

template <class Param>
class AbstractGameSceneOf : public AbstractSceneOf<Param, AbstractGameScene> {};

}  // namespace vesper
