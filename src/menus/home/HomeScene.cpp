/*
 * Runs the home screen: it places the player and a conversation partner, plays their lines and
 * opens the other menus. `applyProgress` picks the conversations that fit the quests reached and
 * rebuilds both characters. Once the opening dialogs are done, the tutorial runs if it is
 * unfinished. Tutorial and clicked conversations share one coroutine handle, so a click cannot
 * start a second conversation over a running one. Both speak through `coSay`, and both hide the
 * story view at the end.
 */
#include "menus/home/HomeScene.h"

#include "app/scenes/GameSceneManager.h"
#include "data/runtime/DataManager.h"
#include "dungeon/events/EventCharacter.h"
#include "engine/render/Camera.h"
#include "menus/story/StoryScrollView.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {
namespace {

const ProgressConversationData* latestConversations() {
    const ProgressConversationData* latest = nullptr;
    for (const ProgressConversationData& group : dataManager().progressConversations()) {
        // There is no break, so the last reached group in list order wins. If the first and third
        // of four are reached, the third is taken.
        if (playData().hasReached(group.questKey())) latest = &group;
    }
    return latest;
}

}  // namespace

void HomeScene::onWake() {
    AbstractMainMenuScene::onWake();
    _motifList.validate();
    processOnStartGame(true);
}

void HomeScene::onStart() {
    AbstractMainMenuScene::onStart();
    _storyView->object().setActive(false);
    applyProgress();
    R::playBGM(BGMType::Home);
    // `onInitialized` reads the parameter without a null check, so a scene opened without one gets
    // a default that does not ask for the bed.
    if (!param()) setParam(std::make_shared<Param>(false));
}

void HomeScene::onInitialized() {
    DialogGenerators dialogs;
    if (param()->isOpenBed()) {
        dialogs.emplace_back([this] { return menu()->uiRoot()->createDialog<AbstractDialog>(R::Dialog::BedDialog); });
    } else {
        dialogs = createNewMagicDialogs();
    }
    // With no dialog to wait for, the tutorial is applied directly; otherwise it follows as the
    // callback of `showDialogs`.
    if (dialogs.empty()) return applyTutorial();
    showDialogs(std::move(dialogs), [this] { applyTutorial(); });
}

void HomeScene::onClickWorldMap() {
    if (acceptButton()) manager()->addNextScene(R::Scene::WorldMap);
}

void HomeScene::openFromButton(R::Dialog dialog) {
    if (acceptButton()) menu()->openDialog(dialog, false);
}

bool HomeScene::acceptButton() {
    // Refuses the click during a scene change or while a dialog is open. The sound below is
    // therefore heard only for accepted clicks.
    if (!FrameExclusion::getSharedLock() || isInSceneTransition() || menu()->uiRoot()->hasDialogs()) return false;
    R::playSE(R::SE::Common_Decide);
    return true;
}

void HomeScene::applyProgress() {
    _motifList.apply(playData().magics().enabledMagicTypes());
    _currentEventData = latestConversations();

    // Both places are emptied first, because `instantiateEventCharacter` refuses a side that is
    // taken.
    _realEventCharacterLeft = nullptr;
    _realEventCharacterRight = nullptr;
    TransformExtension::destroyChildren(*_realAnchor.root);
    instantiateEventCharacter(EventCharacterType::Player, Side::Left);
    if (_currentEventData) instantiateEventCharacter(_currentEventData->nextOtherCharacter(), Side::Right);
}

Ref<EventCharacter> HomeScene::instantiateEventCharacter(EventCharacterType type, Side side) {
    Ref<EventCharacter>& place = side == Side::Left ? _realEventCharacterLeft : _realEventCharacterRight;
    // Returns null without creating anything for no character, for a spirit, or for a side already
    // filled.
    if (type == EventCharacterType::None || EventCharacterTypeExtension::isSpirit(type) || place) return nullptr;

    const Ref<EventCharacter> character = _realCharacterPrefab.instantiate(_realAnchor.root);
    character->setup(type);
    character->actionOnClick().add(this, [this, character] { onClickCharacter(character); });
    // Stored before the positioning, which finds the anchor by comparing the character with the
    // two places.
    place = character;
    applyEventCharacterPosition(character);
    // Mirrors the character on the right: a horizontal scale of 1 becomes -1, and the height is
    // unchanged.
    if (side == Side::Right) character->transform().setLocalScale(character->transform().localScale() * Vec2(-1, 1));
    if (type != EventCharacterType::Player) character->turnOver();
    return character;
}

void HomeScene::applyEventCharacterPosition(const Ref<EventCharacter>& character) const {
    if (const std::optional<float> x = getEventCharacterPositionX(character)) {
        character->transform().setPosition({*x, character->transform().position().y});
    }
}

std::optional<float> HomeScene::getEventCharacterPositionX(const Ref<EventCharacter>& character) const {
    if (!character || EventCharacterTypeExtension::isSpirit(character->type())) return std::nullopt;
    Ref<Object> anchor;
    if (character == _realEventCharacterLeft) anchor = _realAnchor.left;
    if (character == _realEventCharacterRight) anchor = _realAnchor.right;
    // A character that stands in neither place has no anchor, and its position is left alone.
    if (!anchor) return std::nullopt;
    // The anchor's x counts as an offset from the middle of the view. With the middle at 3 and the
    // anchor at -2, the character stands at 1.
    return getCenterPositionX() + anchor->transform().position().x;
}

float HomeScene::getCenterPositionX() const {
    return mainCamera()->viewportToWorldPoint({0.5f, 0}).x;
}

Ref<EventCharacter> HomeScene::getEventCharacter(EventCharacterType type) {
    for (const Ref<EventCharacter>& character : {_realEventCharacterLeft, _realEventCharacterRight}) {
        if (character && character->type() == type) return character;
    }
    return nullptr;
}

void HomeScene::onClickCharacter(const Ref<EventCharacter>& character) {
    // Clicks are dropped while any line is still being spoken, the tutorial's included.
    if (_characterCoroutine.running() || !character || !_currentEventData) return;
    if (const ProgressConversationMasterData* row = _currentEventData->next(character->type())) {
        _characterCoroutine = startRoutine(coProcessCharacterEvent(character, row));
    }
}

void HomeScene::applyTutorial() {
    if (!playData().tutorial().finished) _characterCoroutine = startRoutine(coProcessTutorial());
}

Routine HomeScene::coProcessCharacterEvent(Ref<EventCharacter> character, const ProgressConversationMasterData* row) {
    // Not every action has an animation; without one the character only speaks.
    if (const auto trigger = EventTypeExtension::toAnimationTrigger<Character::Trigger>(row->action())) {
        character->setUniqueAnimationTrigger(*trigger);
    }
    // Waits until the line is finished, so the view is not hidden too early.
    co_yield coSay(character->type(), row->text);
    hideStoryView();
}

Routine HomeScene::coProcessTutorial() {
    if (const TutorialConversationMasterData* welcome = dataManager().tutorialConversation()) {
        for (const std::string& key : welcome->textKeys()) co_yield coSay(EventCharacterType::Master, key);
    }
    hideStoryView();
    // Set and saved only after the last line, so a tutorial broken off earlier starts again.
    // Without a tutorial row it is marked as finished straight away.
    playData().tutorial().finished = true;
    dataManager().save();
}

// The key is taken by value, because the coroutine may outlive the caller's string.
Routine HomeScene::coSay(EventCharacterType speaker, std::string textKey) {
    std::string text = locale()[LocaleCategory::Conversation].getText(textKey, "");
    // A missing text is skipped without a sound, and the view is not opened for it.
    if (text.empty()) co_return;
    showStoryView();
    co_yield coProcessStory(std::make_shared<StoryCell::Data>(speaker, std::move(text), true));
}

Routine HomeScene::coProcessStory(StoryLine line) {
    if (!line) co_return;
    R::playSE(R::SE::Character_Talk);
    _storyView->addData(line);
    // Also goes on when the line has no cell, which would otherwise never report that it is done.
    co_yield WaitUntil{[cell = line->cell()] { return !cell || cell->done(); }};
}

void HomeScene::showStoryView() {
    // Clears only when the view is opened, so the successive lines of one conversation stay
    // together.
    if (_storyView->isActiveAndEnabled()) return;
    _storyView->object().setActive(true);
    _storyView->clear();
}

void HomeScene::hideStoryView() {
    _storyView->clear();
    _storyView->object().setActive(false);
}

void HomeScene::fields(Fields& f) {
    AbstractMainMenuScene::fields(f);
    f("motifList", _motifList);
    f("realAnchor", _realAnchor);
    f("realCharacterPrefab", _realCharacterPrefab);
    f("storyView", _storyView);
}

void HomeScene::RealEventAnchor::fields(Fields& f) {
    f("root", root);
    f("left", left);
    f("right", right);
}

}  // namespace vesper
