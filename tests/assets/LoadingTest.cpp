/*
 * Exercises loading from the built asset bundles: the order of asynchronous loads, the cache,
 * bundle references, language variants, damaged files and the lookup tables on top. `ready` steps
 * the engine until the bundle manager has started, which the tests that call `AssetBundleManager`
 * for a bundle need first, and again after a reset. `finish` then steps until one load has ended.
 * Tests that need a different set of files change the assets folder in the settings and restart
 * the engine, since the running one keeps what it has opened.
 */
#include "GameTypes.h"
#include "assets/R.h"
#include "assets/loading/AssetBundleManager.h"
#include "assets/loading/ResourceManager.h"
#include "assets/locale/FontManager.h"
#include "assets/locale/I18N.h"
#include "assets/references/NumberSpriteReference.h"
#include "assets/references/SpriteReferenceTable.h"
#include "assets/references/TypedSpriteReferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "support/DamagedInstall.h"
#include "support/EngineTest.h"
#include "ui/effects/Overlay.h"

namespace vesper {

namespace {

using AssetBundles::AssetBundleManager;

class Loading : public EngineTest {
protected:
    explicit Loading(std::string_view assets = "assets") : EngineTest(registerGameTypes, assets) {}

    // Uses EXPECT because ASSERT returns from the function without a value, which a function with
    // a result cannot do.
    ResourceManager& ready() {
        const Ref<ResourceManager> manager = ResourceManager::instance();
        EXPECT_TRUE(stepUntil([&] { return manager->isReadyAssetBundleManager(); }, 20));
        return *manager;
    }

    // True means that the load has ended, not that it worked: a missing asset also ends as loaded,
    // with no resource.
    bool finish(const ResourceResult& load) {
        return stepUntil([&] { return load.isLoaded(); }, 20);
    }

    // Points the settings at an install in which one bundle is damaged and restarts, in this
    // order, so that the new engine starts from it. The member keeps the install alive for the
    // rest of the test.
    void damage(const std::string& bundle) {
        testPlatform.settings().assetsFolder = _damaged.emplace(builtPath("assets"), bundle).folder();
        restartEngine();
    }

private:
    std::optional<DamagedInstall> _damaged;
};

TEST_F(Loading, AsynchronousLoadsEndOneByOneInOrder) {
    ResourceManager& manager = ready();
    const auto table = R::loadAsync<EmotionReference>(R::Reference::Emotion);
    const auto missing = R::loadAsync<Sprite>("commons:NoSuchPicture");
    const auto clip = R::loadAsync<AudioClip>(R::SE::Common_Decide, false);

    ASSERT_TRUE(finish(table));
    // `finish` stops at the step in which the table is done, so the next load in the queue must
    // still be open.
    EXPECT_FALSE(missing.isLoaded());
    ASSERT_TRUE(finish(missing));
    EXPECT_TRUE(manager.isLoading());
    ASSERT_TRUE(finish(clip));
    EXPECT_FALSE(manager.isLoading());

    EXPECT_TRUE(table.resource() && clip.resource() && !missing.resource());
    // The table is in the cache by now, so this request is finished at once.
    EXPECT_TRUE(R::loadAsync<EmotionReference>(R::Reference::Emotion).isLoaded());
    // The clip was asked for with false and therefore never entered the cache, although its load
    // succeeded.
    EXPECT_FALSE(manager.get<AudioClip>(*R::getPath(R::SE::Common_Decide)));
}

TEST_F(Loading, AnAssetOfAnotherTypeIsAFailedLoad) {
    EXPECT_FALSE(R::load<MagicSpriteReference>(R::Reference::Emotion));
    EXPECT_FALSE(R::instantiate<FadeScreen>(R::Prefab::Overlay));
    // The failed loads above must not spoil the asset for a request with the right type.
    EXPECT_TRUE(R::load<EmotionReference>(R::Reference::Emotion));
    EXPECT_TRUE(R::instantiate<Overlay>(R::Prefab::Overlay));
}

TEST_F(Loading, TemporaryAssetsAreFreedWithTheirLastUser) {
    // Weak pointers, so that the test itself keeps nothing alive and only the cache decides. The
    // third argument marks the first sprite as temporary.
    const std::weak_ptr temporary = R::load<Sprite>("commons:Digit_1", true, true);
    const std::weak_ptr kept = R::load<Sprite>("commons:Digit_2");
    // Has no effect on the second sprite, which was not loaded as temporary.
    R::unloadTemporaryResource("commons:Digit_2");
    EXPECT_FALSE(temporary.expired());
    R::unloadTemporaryResources();
    EXPECT_TRUE(temporary.expired());
    EXPECT_FALSE(kept.expired());
}

TEST_F(Loading, ASpriteIsWarmedUpWhenItEntersTheCache) {
    std::vector<AssetPtr<Texture>> uploaded;
    engine().get<Renderer>().setOutput(nullptr, [&](const AssetPtr<Texture>& texture) { uploaded.push_back(texture); });
    R::load<Sprite>("commons:Digit_1", false);
    R::load<Sprite>("commons:Digit_2");
    const AssetPtr<Sprite> again = R::load<Sprite>("commons:Digit_2");
    // Exactly one upload: the first sprite bypassed the cache, and the second was already in it
    // when asked for again.
    EXPECT_EQ(uploaded, std::vector{again->texture});
}

struct LoadingForDevelopers : Loading {
    LoadingForDevelopers() : Loading("test-assets") {}
};

// The server's address is a text asset found only in the test assets. After a switch to the
// players' assets the same call must log one error instead.
TEST_F(LoadingForDevelopers, TheServerIsNamedByABuiltInTextThatPlayersDoNotGet) {
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "file:///srv/bundles/Android/");

    testPlatform.settings().assetsFolder = builtPath("assets");
    restartEngine();
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"Development Server URL could not be found."});
}

TEST_F(Loading, ClearingAndResettingLeaveNoLoadWaiting) {
    ResourceManager& manager = ready();
    const auto running = R::loadAsync<Sprite>("commons:Digit_1");
    const auto queued = R::loadAsync<Sprite>("commons:Digit_2");
    manager.clear();
    // Clearing ends a load that has not begun at once and without a resource. The running one is
    // left to end by itself.
    EXPECT_TRUE(queued.isLoaded() && !queued.resource());

    EXPECT_TRUE(manager.resetAssetBundleManager());
    // A second reset is refused while the first is still under way.
    EXPECT_FALSE(manager.resetAssetBundleManager());
    // The load that was running must still end after the reset, or its caller would wait for ever.
    EXPECT_TRUE(finish(running));
    EXPECT_FALSE(ready().isLoading());
}

TEST_F(Loading, TheLocaleBundleFollowsTheLanguage) {
    ResourceManager& manager = ready();
    // The variant asked for does not matter: the current language replaces it. A name without
    // variants stays as it is.
    EXPECT_EQ(AssetBundleManager::RemapVariantName("locale.ja"), "locale.en");
    EXPECT_EQ(AssetBundleManager::RemapVariantName("commons"), "commons");

    I18N::setApplicationLanguage(LanguageType::ChineseTraditional);
    // The reset comes after the language change, and the new name is read only once the manager is
    // ready again.
    manager.resetAssetBundleManager();
    ready();
    EXPECT_EQ(AssetBundleManager::RemapVariantName("locale"), "locale.zh-hant");
}

TEST_F(Loading, ABundleClosesWithItsLastReference) {
    ready();
    const auto sprite = AssetBundleManager::LoadAsset("commons", "Digit_1", Sprite::kind);
    // The second load adds a second reference to the same bundle, so it takes two unloads to close
    // it.
    AssetBundleManager::LoadAsset("commons", "Digit_2", Sprite::kind);
    AssetBundleManager::UnloadAssetBundle("commons");
    EXPECT_TRUE(AssetBundleManager::ExistsAsset("commons", "Digit_1"));
    AssetBundleManager::UnloadAssetBundle("commons");
    EXPECT_FALSE(AssetBundleManager::ExistsAsset("commons", "Digit_1"));
    // The sprite belongs to its own pointer and outlives the bundle.
    EXPECT_EQ(sprite->name(), "Digit_1");
}

TEST_F(Loading, ADamagedDependencyEndsTheLoadAndFreesTheLoader) {
    // The sprite's bundle depends on this one. Its load must end empty, and the clip queued behind
    // it must still be loaded.
    damage("textures");
    ready();
    const auto sprite = R::loadAsync<Sprite>("commons:Digit_1");
    const auto clip = R::loadAsync<AudioClip>(R::SE::Common_Decide);
    ASSERT_TRUE(finish(clip));
    EXPECT_TRUE(sprite.isLoaded() && !sprite.resource() && clip.resource());
    EXPECT_TRUE(takeErrors().at(0).starts_with("Failed downloading bundle textures"));
}

TEST_F(Loading, ADamagedManifestStopsTheGame) {
    damage("Android");
    // Does not call `ready`, because the manager never gets ready here; the engine's failure is
    // what ends the wait.
    const Ref<ResourceManager> manager = ResourceManager::instance();
    EXPECT_TRUE(stepUntil([] { return engine().failure().has_value(); }, 20));
    EXPECT_FALSE(manager->isReadyAssetBundleManager());
    EXPECT_FALSE(takeErrors().empty());
}

TEST_F(Loading, ReferenceTablesHaveAPictureForEveryValue) {
    const auto emotions = R::load<EmotionReference>(R::Reference::Emotion);
    for (const auto type : enumValues<EmotionType>()) {
        // Compares both ways: each real value needs a picture, and the none value must not have
        // one.
        EXPECT_EQ(emotions->get(type) != nullptr, type != EmotionType::None) << enumName(type);
    }
    const auto magics = R::load<MagicSpriteReference>(R::Reference::MagicSprite);
    for (const auto type : enumValues<MagicType>()) {
        EXPECT_EQ(magics->get(type) != nullptr, type != MagicType::Invalid) << enumName(type);
    }
    const auto icons = R::load<StatusEffectIconReference>(R::Reference::StatusEffectIcon);
    for (const auto type : enumValues<StatusEffectType>()) {
        EXPECT_EQ(icons->get(type) != nullptr, type != StatusEffectType::Invalid) << enumName(type);
    }
    const auto medals = R::load<SpriteReferenceTable>(R::Reference::MedalSprite);
    EXPECT_EQ(medals->get("Thrift")->name(), "Medal_Thrift");
    // Names are matched with their case.
    EXPECT_EQ(medals->get("thrift"), nullptr);
}

TEST_F(Loading, NumbersHaveAPictureForEachCharacter) {
    std::string names;
    // The "円" takes three bytes in UTF-8 but gives a single "none", so the text is read by
    // character and not by byte. A character without a picture keeps its place as a null.
    for (const auto& sprite : R::load<NumberSpriteReference>("commons:NumberSpriteReference")->fromString("-1x円9")) {
        names += (sprite ? sprite->name() : "none") + " ";
    }
    EXPECT_EQ(names, "Digit_Minus Digit_1 Digit_Cross none Digit_9 ");
}

TEST_F(Loading, OnlyChineseTextsChangeTheirFont) {
    ASSERT_TRUE(FontManager::systemFont());
    // Null means that the text keeps the font it has.
    EXPECT_EQ(FontManager::getAlternativeFont("Regular"), nullptr);

    I18N::setApplicationLanguage(LanguageType::ChineseSimplified);
    const AssetPtr<Font> simplified = FontManager::getAlternativeFont("Regular");
    EXPECT_TRUE(simplified && simplified != FontManager::systemFont());
    // In Chinese a font that is not there gives the system font instead of null.
    EXPECT_EQ(FontManager::getAlternativeFont("NoSuchFont"), FontManager::systemFont());

    I18N::setApplicationLanguage(LanguageType::ChineseTraditional);
    EXPECT_NE(FontManager::getAlternativeFont("Regular"), simplified);

    I18N::setApplicationLanguage(LanguageType::English);
    // The forced system font applies to English as well, where there was no replacement before.
    I18N::setForceSystemFont(true);
    EXPECT_EQ(FontManager::getAlternativeFont("Regular"), FontManager::systemFont());
}

}  // namespace

}  // namespace vesper
