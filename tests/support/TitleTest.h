#pragma once

#include "GameTypes.h"
#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "app/tasks/Task.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"
#include "ui/base/UIRoot.h"

namespace vesper {

/// The real game, started up as far as a title that takes input.
class TitleTest : public EngineTest {
protected:
    explicit TitleTest(std::string_view assets = "test-assets") : EngineTest(registerGameTypes, assets) {}

    void SetUp() override {
        engine().world().loadScene(engine().get<Storage>().builtIn().load<SceneTemplate>(R::Scene::Init));
        ASSERT_TRUE(stepUntil([] { return engine().world().sceneName() == "Title" && scene().checkInteractable(); }));
    }

    static AbstractScene& scene() { return *GameSceneManager::instance()->currentScene(); }
    static AbstractUIRoot& root() { return *scene().uiRoot(); }

    /// A copy of the template of that name.
    template <class T>
    static Ref<T> spawn(const std::string& name, Ref<Object> parent = nullptr) {
        return R::instantiate<T>("commons:" + name, std::move(parent));
    }

    /// Updates the task once a frame; false when it has not finished after that many.
    bool run(const TaskPtr& task, int maxFrames = 200) {
        for (task->update(); !task->finished() && maxFrames-- > 0; task->update()) step();
        return task->finished();
    }
};

}  // namespace vesper
