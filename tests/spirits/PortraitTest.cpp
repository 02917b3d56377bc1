/*
 * Tests the portrait of a character, which loads its pictures over several frames and shows them
 * in three layers, and the small face icon. Tests call setup(), let frames pass until the portrait
 * is idle, then look at the layers and at what the resource cache still holds. Most of the cases
 * disturb a load: a change of costume, hiding the object or releasing its pictures while it is
 * under way. The rest cover pivots and the costume taken from the play data.
 */
#include "assets/SpiritUtil.h"
#include "assets/loading/ResourceManager.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "spirits/portraits/CharacterFace.h"
#include "support/TitleTest.h"

namespace vesper {
namespace {

using enum EventCharacterType;

class Portrait : public TitleTest {
protected:
    static Ref<CharacterOverall> make(const std::string& name = "CharacterOverall") {
        return spawn<CharacterOverall>(name, root().dialogRoot());
    }

    static Image& layer(const Ref<Component>& portrait, std::size_t index) {
        return *portrait->object().children()[index]->get<Image>();
    }

    static std::string costumePath(CostumeType costume) {
        return *SpiritUtil::all.getCostumeSpritePath(Magic_Fire, costume);
    }

    // Gives what is loaded now without starting a load, so an empty result shows that a picture
    // was released.
    static AssetPtr<Sprite> cached(const std::string& path) { return ResourceManager::instance()->get<Sprite>(path); }

    bool settle(const Ref<CharacterOverall>& portrait) {
        return stepUntil([&] { return portrait->isIdle(); }, 100);
    }
};

TEST_F(Portrait, BecomesIdleAfterEveryWayOut) {
    // One portrait goes through the cases in order: the second finds the first one's pictures
    // loaded, and the player's has to turn the layers on again after a case that hid them.
    const struct {
        const char* why;
        EventCharacterType type;
        CostumeType costume;
        bool shown;
    } cases[] = {
        {"loaded", Magic_Fire, CostumeType::Normal, true},
        {"cached", Magic_Fire, CostumeType::Normal, true},
        {"no spirit", Heroine, CostumeType::Normal, false},
        {"the player", Player_Spirit, CostumeType::Normal, true},
        {"no such picture", Player_Spirit, CostumeType::Varenne, false},
    };
    const Ref<CharacterOverall> portrait = make();
    for (const auto& c : cases) {
        portrait->setup(c.type, c.costume);
        ASSERT_TRUE(settle(portrait)) << c.why;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(layer(portrait, i).enabled(), c.shown) << c.why;
    }
}

TEST_F(Portrait, ShowsTheLastOfQuickChangesAndReleasesTheOthers) {
    const Ref<CharacterOverall> portrait = make();
    portrait->setup(Magic_Fire, CostumeType::Tessaly);
    // No frame passes between the two calls, so the first costume's load is overtaken before it
    // can be shown.
    portrait->setCostume(CostumeType::Varenne);
    ASSERT_TRUE(settle(portrait));
    // Without this, two empty sprites would compare as equal below.
    ASSERT_TRUE(layer(portrait, 2).sprite());
    EXPECT_EQ(layer(portrait, 2).sprite(), cached(costumePath(CostumeType::Varenne)));
    EXPECT_FALSE(cached(costumePath(CostumeType::Tessaly)));

    portrait->unloadUsingResources();
    EXPECT_FALSE(layer(portrait, 2).enabled());
    EXPECT_FALSE(cached(costumePath(CostumeType::Varenne)));
}

TEST_F(Portrait, FinishesALoadThatWasHiddenButNotOneThatWasReleased) {
    // They load different spirits, so neither can profit from the other's pictures.
    const Ref<CharacterOverall> hidden = make(), released = make();
    hidden->setup(Magic_Fire);
    hidden->object().setActive(false);
    released->setup(Magic_Wind);
    released->unloadUsingResources();
    // Time enough for a released load to come back and wrongly show its layer, which is checked at
    // the end.
    step(30);
    hidden->object().setActive(true);
    ASSERT_TRUE(settle(hidden));
    EXPECT_TRUE(layer(hidden, 0).enabled());
    EXPECT_FALSE(layer(released, 0).enabled());
}

TEST_F(Portrait, PivotsOnTheFaceOrTheFeet) {
    const Ref<CharacterOverall> bust = make("CharacterBust"), rowless = make("CharacterBust"), kept = make();
    // Neither value is one that setup() would choose, so the end of the test shows which was kept:
    // x stays at 0.1 and y goes to 0.
    layer(kept, 0).transform().setPivot({0.1f, 0.9f});
    kept->setOverwritePivotX(false);
    bust->setup(Magic_Fire);
    rowless->setup(Player_Spirit);
    kept->setup(Magic_Fire);
    ASSERT_TRUE(settle(bust) && settle(rowless) && settle(kept));

    EXPECT_NEAR(layer(bust, 2).transform().pivot().x, 0.5f, 1e-4f);
    // About 0.554, a little above the middle.
    EXPECT_NEAR(layer(bust, 2).transform().pivot().y, 1 - 250 / 560.f, 1e-4f);
    // With no face position to go by, a bust falls back to the bottom centre.
    EXPECT_EQ(layer(rowless, 0).transform().pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(layer(kept, 0).transform().pivot(), Vec2(0.1f, 0));
}

TEST_F(Portrait, AndIconWearTheSpiritsCostume) {
    playData().joinMagic(MagicType::Fire)->setCostume(CostumeType::Tessaly);
    const Ref<CharacterOverall> portrait = make();
    const auto icon = spawn<CharacterFace>("CharacterFace", root().dialogRoot());
    icon->setType(Magic_Fire);
    // No costume is passed, so the portrait has to take it from the play data.
    portrait->setup(Magic_Fire, FaceType::Smile);
    ASSERT_TRUE(settle(portrait));
    ASSERT_TRUE(layer(portrait, 2).enabled() && layer(icon, 0).enabled());
    EXPECT_EQ(layer(portrait, 2).sprite(), cached(costumePath(CostumeType::Tessaly)));
    EXPECT_EQ(layer(icon, 0).sprite(), cached("commons:Magic_Face_Fire_Costume_Tessaly"));

    // The icon has no picture for the player, unlike the large portrait.
    icon->setType(Player_Spirit);
    EXPECT_FALSE(layer(icon, 0).enabled());
}

}  // namespace
}  // namespace vesper
