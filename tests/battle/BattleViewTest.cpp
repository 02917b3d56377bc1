/*
 * Tests the parts of the battle screen against real battle characters: controllers, gauges, faces,
 * timeline, status panels, banners and numbers. `openView` starts a battle and waits for the
 * command view, while other tests create a single widget with `make`; `part` then reaches the
 * named child whose state is checked. Widgets follow their character over several frames, so time
 * must pass between a change and its check, by `step`, `pass` or `stepUntil`. Many cases concern
 * what happens when an object is hidden, reused or destroyed in the middle of this.
 */
#include "BattleTest.h"
#include "assets/R.h"
#include "assets/loading/ResourceManager.h"
#include "battle/view/ActionTimeline.h"
#include "battle/view/BattleActionResultEffect.h"
#include "battle/view/BattleCharacterFace.h"
#include "battle/view/BattleCommandView.h"
#include "battle/view/MagicController.h"
#include "battle/view/NumberEffects.h"
#include "battle/view/StatusEffectIcon.h"
#include "battle/view/StatusPanels.h"
#include "battle/view/TensionGauge.h"
#include "battle/view/UnionCutIn.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "ui/effects/Gauge.h"
#include "ui/text/NumberImageText.h"
#include "ui/text/TextCustom.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

using testing::ElementsAre;

class BattleViewTest : public BattleTest {
protected:
    template <class T>
    static Ref<T> make(const std::string& name) {
        return R::instantiate<T>("commons:" + name);
    }

    // The child and its component must exist, since the result of `find` is used at once.
    template <class T>
    static Ref<T> part(const Component& whole, std::string_view name) {
        return whole.object().find(name)->get<T>();
    }

    void openView(std::vector<MagicType> party) {
        begin({.party = std::move(party)});
        view = make<BattleCommandView>("BattleCommandView");
        view->setup(player);
        ASSERT_TRUE(stepUntil([this] { return view->isInitialized(); }));
    }

    // Steps until the clock has reached the time, so it may run over by part of a step. It would
    // not return if the clock stood still.
    void pass(float seconds) {
        const double end = engine().clock().time() + seconds;
        while (engine().clock().time() < end) step();
    }

    Ref<MagicController> controller(std::size_t index) const { return view->magicControllers().at(index); }

    Ref<BattleCommandView> view;
};

TEST_F(BattleViewTest, ControllersThatTheNextCastWouldSkipAreUnavailable) {
    openView({Meteor, Fire, Water});
    // Three spirits fill three of the four controllers, and the last stays without magic.
    ASSERT_EQ(view->magicControllers().size(), 4U);
    EXPECT_FALSE(controller(3)->magic());

    // MP is spent in order. With 5 MP the first takes 3, the second cannot have 3 of the remaining
    // 2 and is skipped, and the third fits. With 1 MP the middle one costs nothing and stays
    // available though nothing is left for the third. With no MP at all, even tension 0 is
    // unavailable.
    const struct {
        uint32_t mp;
        std::vector<uint32_t> tensions;
        std::vector<bool> available;
    } cases[] = {
        {5, {3, 3, 2}, {true, false, true}},
        {1, {1, 0, 1}, {true, true, false}},
        {0, {0, 1, 0}, {false, false, false}},
    };
    for (const auto& c : cases) {
        player->setMp(c.mp);
        charge(c.tensions);
        view->updateMagicAvailability();
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(controller(i)->available(), c.available[i]) << c.mp << " " << i;
    }
}

TEST_F(BattleViewTest, TheDigitPassesThroughEveryTensionButACoolDownClearsItAtOnce) {
    openView({Meteor});
    const auto gauge = part<TensionGauge>(*controller(0), "Tension");
    const auto watchDigit = [&] {
        // Gathers each digit once as it appears, starting with the one shown now. The digit is
        // read before the transition is tested, so the last one is not missed.
        std::vector<uint32_t> seen{gauge->displayedTension()};
        EXPECT_TRUE(stepUntil([&] {
            if (seen.back() != gauge->displayedTension()) seen.push_back(gauge->displayedTension());
            return !gauge->isInTransition();
        }));
        return seen;
    };
    // One tap more than the gauge takes: it stops at 4.
    for (int taps = 0; taps < 5; ++taps) gauge->encourage();
    EXPECT_THAT(watchDigit(), ElementsAre(0, 1, 2, 3, 4));

    // The tension changes behind the gauge's back, and `setInteractable` makes it catch up. The
    // digit is already at 3 before the first step, so the list begins there.
    player->addTension(-2);
    view->setInteractable(true);
    EXPECT_THAT(watchDigit(), ElementsAre(3, 2));

    // Leaves a transition under way, which the cool-down must cut short with its very first
    // update.
    gauge->encourage();
    const TaskPtr coolDown = view->createCoolDownTask();
    coolDown->update();
    EXPECT_EQ(gauge->displayedTension(), 0U);
    run(coolDown);
    EXPECT_EQ(gauge->tension(), 0U);
}

TEST_F(BattleViewTest, AGaugeHiddenInMidStepCatchesUpLater) {
    openView({Meteor});
    const auto gauge = part<TensionGauge>(*controller(0), "Tension");
    gauge->encourage();
    view->object().setActive(false);
    // The hidden gauge cannot finish its step, yet the task has to end, or the battle would wait
    // forever.
    run(view->createWaitForMagicControllerTask());
    view->object().setActive(true);
    view->setInteractable(true);
    pass(0.5f);
    EXPECT_EQ(gauge->displayedTension(), 1U);
}

TEST_F(BattleViewTest, ASecondHitRestartsTheWince) {
    openView({Meteor});
    const auto face = part<BattleCharacterFace>(*controller(0), "Face");
    view->onDamaged();
    pass(0.5f);
    view->onDamaged();
    pass(0.8f);
    // This is 1.3 s after the first hit but 0.8 s after the second. At 1.2 s after the second the
    // wince is over, so it is the second hit that counts.
    EXPECT_TRUE(face->damaged());
    pass(0.4f);
    EXPECT_FALSE(face->damaged());
}

TEST_F(BattleViewTest, AFaceThatCannotLoadKeepsNobodyWaiting) {
    begin({});
    const auto face = part<BattleCharacterFace>(*make<MagicController>("MagicController"), "Face");
    // The heroine has no such picture, so the face counts as ready at once and hides its image.
    face->setup(EventCharacterType::Heroine);
    EXPECT_TRUE(face->isInitialized());
    EXPECT_FALSE(part<Image>(*face, "Body")->enabled());

    // An inactive face must not be waited for either; its picture comes once it is active again.
    face->object().setActive(false);
    face->setup(EventCharacterType::Magic_Fire);
    EXPECT_TRUE(face->isInitialized());
    face->object().setActive(true);
    EXPECT_TRUE(stepUntil([&] { return part<Image>(*face, "Body")->enabled(); }));
}

TEST_F(BattleViewTest, AFaceSurvivesLoadsThatEndEmptyAndLoadsThatOutliveIt) {
    begin({});
    const auto face = part<BattleCharacterFace>(*make<MagicController>("MagicController"), "Face");
    face->setup(EventCharacterType::Magic_Fire);
    ASSERT_FALSE(face->isInitialized());
    // Drops the load while the face still waits for it. The face must become ready all the same,
    // with its images hidden, even when asked for its damaged look.
    ResourceManager::instance()->clear();
    EXPECT_TRUE(stepUntil([&] { return face->isInitialized(); }));
    face->setDamaged(true);
    EXPECT_FALSE(part<Image>(*face, "Body")->enabled());
    EXPECT_FALSE(part<Image>(*face, "Costume")->enabled());

    const auto doomed = make<MagicController>("MagicController");
    part<BattleCharacterFace>(*doomed, "Face")->setup(EventCharacterType::Magic_Water);
    // The face goes while its picture is still loading. The steps after the load give a late
    // result the chance to arrive, and the test passes if nothing breaks.
    doomed->object().destroyImmediately();
    EXPECT_TRUE(stepUntil([] { return !ResourceManager::instance()->isLoading(); }));
    step(2);
}

TEST(ActionTimeline, RoundsTheWaitUp) {
    // Any part of a tenth counts as a whole one, so 0.04 gives 0.1, and "0.0" is kept for a wait
    // that is really over. Thousands are set apart by a comma.
    const std::pair<float, const char*> cases[] = {
        {0, "0.0"}, {0.04f, "0.1"}, {2.96f, "3.0"}, {3, "3.0"}, {1234.5f, "1,234.5"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ActionTimeline::formatWaitTime(seconds), text);
}

TEST_F(BattleViewTest, TheCursorFollowsTheEnemyAndItsPace) {
    openView({Meteor});
    view->timeline()->setEnemy(enemy);
    Object& cursor = *view->object().find("Cursor");
    const Transform& icon = cursor.find("CursorIcon")->transform();
    // `inflict` steps the engine, but the clocks have not been started, so the icon has no reason
    // to tilt yet.
    inflict(*enemy, Status::Acceleration);
    inflict(*enemy, Status::Deceleration);
    EXPECT_EQ(icon.rotation(), 0) << "the clock stands still";

    startClocks();
    pass(0.4f);
    EXPECT_EQ(icon.rotation(), ActionTimeline::angle);
    EXPECT_NE(icon.anchoredPosition().y, 0);
    // The enemy acts every 3 s, so the cursor is still on its way; its place is compared with the
    // ratio of the wait, within a small tolerance.
    EXPECT_NEAR(cursor.transform().anchorMin().x, enemy->waitTimeRatio(), 0.05f);

    enemy->statusEffects().clear();
    pass(0.4f);
    EXPECT_EQ(icon.rotation(), 0);
    EXPECT_EQ(icon.anchoredPosition().y, 0);

    // Without its enemy the cursor hides and the wait reads as zero.
    enemy->object().destroy();
    pass(0.1f);
    EXPECT_FALSE(cursor.activeSelf());
    EXPECT_EQ(part<Text>(*view, "WaitTime")->text(), "0.0");
}

TEST_F(BattleViewTest, ThePlayersPanelShowsTheCostOfACastAndTheStatusEffects) {
    begin({});
    const auto panel = make<PlayerStatus>("PlayerStatus");
    player->setHp(50);
    panel->setPlayer(player);
    // 50 of 200 HP, shown at once without a step.
    EXPECT_EQ(panel->hpGauge()->displayedValue(), 0.25f);

    charge({4});
    for (const Status type : {Status::Poison, Status::PowerUp, Status::DefenceUp}) inflict(*player, type);
    // The icon in the middle must go, and the others keep their order.
    player->statusEffects().remove(Status::PowerUp);
    step();
    // A tension of 4 will cost 4 of the 20 MP: the current bar stays full, while the future one
    // shows 16 / 20 = 0.8.
    EXPECT_EQ(part<Gauge>(*panel, "Current")->value(), 1);
    EXPECT_FLOAT_EQ(part<Gauge>(*panel, "Future")->value(), 0.8f);
    std::vector<Status> shown;
    for (const auto& icon : panel->object().getAllInChildren<StatusEffectIcon>()) {
        shown.push_back(icon->statusEffect()->type());
        EXPECT_FALSE(icon->statusEffect()->isNew());
    }
    EXPECT_THAT(shown, ElementsAre(Status::Poison, Status::DefenceUp));
}

TEST_F(BattleViewTest, TheBarsOfAPlayerWithoutMpComeToRestEmpty) {
    begin({});
    const auto panel = make<PlayerStatus>("PlayerStatus");
    panel->setPlayer(player);
    const auto spec = std::make_shared<PlayerBattleCharacterSpec>();
    // A ratio of 0 / 0 would be NaN, which equals nothing, so a bar that moves towards it could
    // not come to rest. Both bars must settle at 0.
    spec->setMp(0);
    player->setup(spec);
    pass(0.5f);
    for (const char* bar : {"Current", "Future"}) {
        EXPECT_TRUE(part<Gauge>(*panel, bar)->finished()) << bar;
        EXPECT_EQ(part<Gauge>(*panel, bar)->displayedValue(), 0) << bar;
    }
}

TEST_F(BattleViewTest, TheEnemysPanelEmptiesWhenItLeaves) {
    begin({});
    const auto panel = make<EnemyStatus>("EnemyStatus");
    panel->setEnemy(enemy);
    enemy->setElement(ElementType::Fire);
    inflict(*enemy, Status::Poison);
    pass(0.5f);
    EXPECT_EQ(panel->object().getInChildren<ElementIcon>()->type(), ElementType::Fire);
    EXPECT_EQ(part<Text>(*panel, "Level")->text(), "Lv.1");

    // The panel loses its enemy without warning and has one step to empty itself. The same panel
    // must then serve the next enemy.
    enemy->object().destroyImmediately();
    step();
    EXPECT_EQ(panel->hpGauge()->displayedValue(), 0);
    EXPECT_FALSE(panel->object().find("Plate")->activeSelf());
    EXPECT_FALSE(panel->object().getInChildren<StatusEffectIcon>());

    spawnEnemy();
    panel->setEnemy(enemy);
    pass(0.5f);
    EXPECT_TRUE(panel->object().find("Plate")->activeSelf());
    EXPECT_EQ(panel->hpGauge()->displayedValue(), 1);
}

TEST_F(BattleViewTest, UnionBannersAlternateAndStayUntilDismissed) {
    begin({});
    const auto first = R::instantiate<UnionCutIn>(R::CutIn::Union);
    const auto second = R::instantiate<UnionCutIn>(R::CutIn::Union);
    // The last argument is the banner's turn, which decides its side: 0 is above, 1 is below and
    // mirrored.
    first->setup(Fire, "Burn", 0);
    second->setup(Invalid, "Who?", 1);
    EXPECT_LE(second->transform().worldBounds().top(), first->transform().worldBounds().bottom());
    EXPECT_EQ(second->transform().localScale().x, -1);
    // The line is turned back inside the mirrored banner, so it does not appear reversed.
    EXPECT_GT(second->object().find("Line")->transform().worldScale().x, 0);
    EXPECT_FALSE(part<Image>(*second, "Face")->enabled());

    // The banners do not end by themselves, and dismissing one leaves the other.
    pass(3);
    ASSERT_TRUE(first && second);
    first->exit();
    pass(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(BattleViewTest, StrongHitsAreTintedAndOnlyCriticalOnesMarked) {
    begin({});
    // An advantage tints the number, and a critical hit both tints it and shows the mark. A
    // disadvantage looks like a plain hit.
    const struct {
        BattleActionResult result;
        bool tinted, marked;
    } cases[] = {
        {BattleActionResult(12, ElementRelation::Disadvantage), false, false},
        {BattleActionResult(12, ElementRelation::Advantage), true, false},
        {BattleActionResult(12, ElementRelation::Normal, true), true, true},
    };
    for (const auto& c : cases) {
        const auto effect = make<BattleActionResultEffect>("HpDamageEffect");
        const auto number = part<NumberImageText>(*effect, "Value");
        // Read before `setup`, which may change it.
        const Color plain = number->color();
        effect->setup(c.result, false);
        EXPECT_EQ(number->text(), "12");
        EXPECT_EQ(number->color() != plain, c.tinted);
        EXPECT_EQ(effect->object().find("Critical")->activeSelf(), c.marked);
        // The effect removes itself when it has played.
        EXPECT_TRUE(stepUntil([&] { return !effect; }));
    }
}

// Needs no battle: the numbers are created from a separate set of assets.
class NumberEffectTest : public DataTest {
protected:
    NumberEffectTest() : DataTest("test-assets") {}
};

TEST_F(NumberEffectTest, ADamageNumberIsTintedWhenStrongAndSaysWhenItMissed) {
    const struct {
        BattleActionResult result;
        const char* text;
        bool tinted;
    } cases[] = {
        {BattleActionResult(12, ElementRelation::Disadvantage), "12", false},
        {BattleActionResult(13, ElementRelation::Advantage), "13", true},
        {BattleActionResult(14, ElementRelation::Normal, true), "14", true},
        {BattleActionResult(false), "Miss", false},
    };
    for (const auto& c : cases) {
        const auto number = R::instantiate<DamageNumberEffect>("commons:DamageNumber");
        number->setup(c.result);
        step(20);
        EXPECT_EQ(number->numberText()->text(), c.text);
        EXPECT_EQ(number->numberText()->color() == Color::black(), c.tinted) << c.text;
    }
}

TEST_F(NumberEffectTest, ADriftingNumberGoesStraightAndFades) {
    const auto number = R::instantiate<NumberMoveEffect>("commons:DriftingNumber");
    number->setup(40);
    step(5);
    // The number fades over one second, so its transparency tells how long it has lived. The path
    // can then be checked without knowing the length of a step.
    const float time = 1 - number->object().get<CanvasGroup>()->alpha();
    // Makes sure that it has really moved, since at time 0 the next check would prove nothing.
    EXPECT_GT(time, 0.2f);
    EXPECT_NEAR(number->transform().position().y, 3 * time, 1e-4f);
    EXPECT_EQ(number->object().get<Text>()->text(), "40");
    // After 17 steps it is still there, and after 22 it is gone.
    step(12);
    ASSERT_TRUE(number);
    step(5);
    EXPECT_FALSE(number);
}

TEST_F(NumberEffectTest, AThrownNumberFollowsItsArcAndFades) {
    const auto number = R::instantiate<NumberBlownEffect>("commons:ThrownNumber");
    number->setup(7);
    step(5);
    // This one fades over half a second, hence the factor.
    const float time = (1 - number->object().get<CanvasGroup>()->alpha()) * 0.5f;
    EXPECT_GT(time, 0.2f);
    EXPECT_NEAR(number->transform().position().x, 2 * time, 1e-4f);
    // It starts at 3 upwards and is pulled down by 1: at 0.25 s it is 0.75 - 0.03125 = 0.71875
    // high and 0.5 to the side.
    EXPECT_NEAR(number->transform().position().y, 3 * time - time * time / 2, 1e-4f);
    EXPECT_EQ(number->object().get<Text>()->text(), "7");
    step(7);
    EXPECT_FALSE(number);
}

}  // namespace
}  // namespace vesper
