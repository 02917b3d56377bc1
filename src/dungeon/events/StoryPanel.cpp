/*
 * Pushes the story page onto the content of the scene's bottom view, writes lines into it and pops
 * it again. The immediate way does this within the call, while the task way begins a slide and
 * then polls the content until the transition is over. Both work on the view that the scene holds,
 * so no state of the page is kept here.
 */
#include "dungeon/events/StoryPanel.h"

#include "assets/R.h"
#include "dungeon/DungeonScene.h"
#include "menus/story/StoryScrollView.h"
#include "ui/effects/SwitchingContent.h"

namespace vesper {

TaskPtr StoryPanel::addStory(StoryLine data, bool immediate) {
    if (!immediate && (!isCurrent() || _scene.bottomView().content->isInTransition())) {
        // A slide that is taking the view away would hide and clear it at its end, so that one is let finish.
        return TaskQueue::of([this] { return awaitSlide(); }, pushStoryViewTask(), [this, data] { addLine(data); });
    }
    pushStoryView(/*skipAnimation=*/true);
    _scene.setInteractable(true, /*skipAnimation=*/false);
    addLine(std::move(data));
    return nullptr;
}

void StoryPanel::pushStoryView(bool skipAnimation) {
    const DungeonScene::BottomView& panel = _scene.bottomView();
    panel.content->push(&panel.storyView->object(), skipAnimation);
}

TaskPtr StoryPanel::pushStoryViewTask() {
    const auto begin = [this] {
        pushStoryView(/*skipAnimation=*/false);
        _scene.setInteractable(true, /*skipAnimation=*/false);
    };
    // Nothing is pushed until the task begins, so it can be queued behind a slide that is still
    // running.
    return std::make_shared<Task>(begin, [this] { return awaitSlide(); });
}

bool StoryPanel::popStoryView(bool skipAnimation) {
    // The check comes first, so that the pop cannot take away another page that is in view.
    return isCurrent() && _scene.bottomView().content->pop(skipAnimation);
}

TaskPtr StoryPanel::popStoryViewTask() {
    const auto begin = [this] {
        popStoryView(/*skipAnimation=*/false);
        _scene.setInteractable(false, /*skipAnimation=*/false);
    };
    // Clearing waits for the end of the slide, or the lines would vanish while the page is still
    // in sight.
    const auto end = [this] { _scene.bottomView().storyView->clear(); };
    return std::make_shared<Task>(begin, [this] { return awaitSlide(); }, end);
}

bool StoryPanel::isCurrent() const {
    const DungeonScene::BottomView& panel = _scene.bottomView();
    return panel.content->current().get() == &panel.storyView->object();
}

void StoryPanel::addLine(StoryLine data) {
    // Without data the page is still shown by `addStory`, but no sound is played.
    if (!data) return;
    R::playSE(R::SE::Character_Talk);
    _scene.bottomView().storyView->addData(std::move(data));
}

TaskResult StoryPanel::awaitSlide() const {
    return _scene.bottomView().content->isInTransition() ? TaskResult::Continue : TaskResult::Finished;
}

}  // namespace vesper
