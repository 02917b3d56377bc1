/*
 * Walks the enums and the master data, builds the address of each asset they refer to and expects
 * it to load. The fixture's helpers each turn a key, an address or a name into one expectation
 * whose message says what is missing. They use EXPECT, so a single run reports the whole list of
 * gaps. Pictures are reached in two ways: by an address built from a name, or by a name looked up
 * in a sprite table that is itself an asset.
 */
#include "assets/SpiritUtil.h"
#include "assets/locale/FontManager.h"
#include "assets/locale/I18N.h"
#include "assets/references/SpriteReferenceTable.h"
#include "assets/references/TypedSpriteReferences.h"
#include "data/runtime/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "menus/story/StoryCell.h"
#include "support/TitleTest.h"
#include "ui/dialogs/AbstractDialog.h"
#include "ui/effects/AnimatorEffect.h"
#include "ui/effects/CutIn.h"

#include <set>

namespace vesper {
namespace {

/// Loads what the shipped game can ask for, by the addresses that the game builds. `bake` knows only that the names
/// exist, and not that a picture lies in the folder where the code looks for it.
class EveryAddress : public TitleTest {
protected:
    EveryAddress() : TitleTest("assets") {}

    // `T` is the type the asset must have, since a load as another type fails too. Both parameters
    // are named by the caller, as there is no argument to deduce them from.
    template <class T, class Key>
    static void expectKeysLoad() {
        for (const Key key : enumValues<Key>()) EXPECT_TRUE(R::load<T>(key)) << enumName(key);
    }

    // The false keeps the picture out of the resource cache, so it is not held there after its
    // check.
    static void expectPicture(const std::string& address) { EXPECT_TRUE(R::load<Sprite>(address, false)) << address; }

    /// A column that is left empty asks for nothing.
    static void expectScenery(const std::string& name) {
        if (!name.empty()) expectPicture(R::getBackgroundSpritePath(name));
    }

    // The lookup takes the name as it is written, upper and lower case included.
    static void expectListed(R::Reference table, const std::string& name) {
        EXPECT_TRUE(R::load<SpriteReferenceTable>(table)->get(name)) << enumName(table) << ": " << name;
    }
};

TEST_F(EveryAddress, OfAKeyLoads) {
    expectKeysLoad<DataAsset, R::Reference>();
    expectKeysLoad<Template, R::Prefab>();
    expectKeysLoad<AbstractDialog, R::Dialog>();
    expectKeysLoad<AbstractCutIn, R::CutIn>();
    expectKeysLoad<AnimatorEffect, R::Effect>();
    expectKeysLoad<AudioClip, R::BGM>();
    expectKeysLoad<AudioClip, R::SE>();

    // The texts are an asset for each category. Nothing asks for the other two, whose rows are in MagicSpec.
    const std::set withoutAsset{R::MasterData::Locale, R::MasterData::MagicLikabilityLevel,
                                R::MasterData::MagicLikabilityOnQuest};
    for (const R::MasterData table : enumValues<R::MasterData>())
        EXPECT_TRUE(withoutAsset.contains(table) || R::load<DataAsset>(table)) << enumName(table);
    for (const LocaleCategory category : enumValues<LocaleCategory>()) {
        // The locale key gives only the common start of the address; the category's name completes
        // it.
        const std::string address = *R::getPath(R::MasterData::Locale) + std::string(enumName(category));
        EXPECT_TRUE(R::load<DataAsset>(address)) << address;
    }
}

TEST_F(EveryAddress, OfASpiritLoads) {
    // A set, because several combinations can share a picture. Those without one give an empty
    // path, and these collapse into a single entry.
    std::set<SpiritUtil::Path> paths;
    for (const EventCharacterType type : enumValues<EventCharacterType>()) {
        // Faces do not depend on the costume, so they stay outside the costume loop.
        for (const FaceType face : enumValues<FaceType>()) paths.insert(SpiritUtil::all.getFaceSpritePath(type, face));
        for (const CostumeType costume : enumValues<CostumeType>()) {
            for (const SpiritCharacterLayer layer : enumValues<SpiritCharacterLayer>())
                paths.insert(SpiritUtil::all.getLayerSpritePath(type, layer, costume));
            paths.insert(SpiritUtil::face.getCostumeSpritePath(type, costume));
            paths.insert(SpiritUtil::battle.getCostumeSpritePath(type, costume));
            for (const bool damaged : {false, true})
                paths.insert(SpiritUtil::battle.getBattleFaceSpritePath(type, costume, damaged));
        }
    }
    // Must go before the count and the loop, which dereferences each path.
    paths.erase(std::nullopt);

    // Fixes the number of distinct addresses. A path function that wrongly began to return nothing
    // would only shorten the set, and the loop below could not notice. Update the number when
    // spirits, costumes, faces or layers are added or removed.
    EXPECT_EQ(paths.size(), 239U);
    for (const SpiritUtil::Path& path : paths) expectPicture(*path);
}

TEST_F(EveryAddress, InATableLoads) {
    const DataManager& data = dataManager();
    // Scenery columns may be empty, which `expectScenery` allows for.
    for (const auto& [key, dungeon] : data.dungeons()) {
        expectScenery(dungeon.background());
        expectScenery(dungeon.foreground());
    }
    for (const auto& [key, quest] : data.quests()) {
        expectScenery(quest.background());
        expectScenery(quest.foreground());
    }
    for (const ProgressEventMasterData* row : data.progressEvent().worldMapBackgrounds()) expectScenery(row->path);
    for (const std::string& name : data.ending()->illustPaths()) expectPicture(R::getEndingSpritePath(name));

    for (const auto& [key, enemy] : data.enemies()) {
        // The row's `sprite()` is used as an address as it stands, while the thumbnail is a name
        // in a reference table.
        expectPicture(enemy.sprite());
        expectListed(R::Reference::EnemyThumbnail, enemy.thumbnail());
    }
    for (const auto& [type, card] : data.tarots()) {
        expectPicture(R::getTarotSpritePath(card.master().sprite));
        expectListed(R::Reference::TarotThumbnail, card.master().thumbnail);
    }
    for (const auto& [key, present] : data.presents())
        expectListed(R::Reference::PresentSprite, present.master().sprite);
    for (const auto& [key, medal] : data.medals()) expectListed(R::Reference::MedalSprite, medal.master().sprite);
    for (const auto& [key, help] : data.helps()) {
        // Help texts may come without a picture, so this table lookup needs its own check for an
        // empty name.
        if (!help.master().sprite.empty()) expectListed(R::Reference::NoticeSprite, help.master().sprite);
    }
}

TEST_F(EveryAddress, InAStoryLoads) {
    for (const EventCharacterType type : enumValues<EventCharacterType>()) {
        const EventCharacterMasterData row = EventCharacterMasterData::get(type);
        if (!row.sprite.empty()) expectPicture(row.spritePath());
        // A character without a portrait gives no path and is passed over.
        if (const std::optional<std::string> face = StoryCell::portraitPath(type)) expectPicture(*face);
    }
    for (const auto& [key, event] : dataManager().events()) {
        for (const QuestEventMasterData* row : event.events()) {
            // The meaning of `path` depends on the row: for the two scenery events it names a
            // scenery picture, and for an enemy's row it names the enemy's picture. Paths of other
            // rows are not looked at.
            if (row->type() == EventType::SetBackground || row->type() == EventType::SetForeground) {
                expectScenery(row->path);
            } else if (row->character() == EventCharacterType::Enemy && !row->path.empty()) {
                // The picture's name comes from the event and not from a character's row, so an
                // empty row serves to build the address.
                expectPicture(EventCharacterMasterData().getPath(row->path));
            }
        }
    }
}

TEST_F(EveryAddress, OfAnEnumValueLoads) {
    const auto magics = R::load<MagicSpriteReference>(R::Reference::MagicSprite);
    const auto emotions = R::load<EmotionReference>(R::Reference::Emotion);
    const auto statuses = R::load<StatusEffectIconReference>(R::Reference::StatusEffectIcon);

    // The first value of each stands for none.
    for (const MagicType type : enumValues<MagicType>() | std::views::drop(1)) {
        const MagicSpriteReference::MagicSprite* entry = magics->get(type);
        // An entry alone is not enough: both of its pictures must be there.
        EXPECT_TRUE(entry && entry->mark && entry->cutIn) << enumName(type);
    }
    for (const EmotionType type : enumValues<EmotionType>() | std::views::drop(1))
        EXPECT_TRUE(emotions->get(type)) << enumName(type);
    for (const StatusEffectType type : enumValues<StatusEffectType>() | std::views::drop(1))
        EXPECT_TRUE(statuses->get(type)) << enumName(type);
}

/// Chinese texts set their hanzi in a font of their own. One that is missing falls back to the system font, whose
/// Japanese forms would pass unnoticed.
TEST_F(EveryAddress, OfAChineseFontLoads) {
    for (const LanguageType language : {LanguageType::ChineseSimplified, LanguageType::ChineseTraditional}) {
        I18N::setApplicationLanguage(language);
        for (const char* name : {"Regular", "Bold", "Story"}) {
            const AssetPtr<Font> font = FontManager::getAlternativeFont(name);
            // A null check would not do, because a failed lookup returns the system font and not
            // null.
            EXPECT_TRUE(font && font != FontManager::systemFont()) << enumName(language) << ": " << name;
        }
    }
    // The language is set through static functions and is also written to the preferences, so
    // English is put back before the test ends.
    I18N::setApplicationLanguage(LanguageType::English);
}

}  // namespace
}  // namespace vesper
