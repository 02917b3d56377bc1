#include "data/runtime/DataManager.h"
#include "data/save/SaveDataUtil.h"
#include "engine/core/JsonFields.h"
#include "support/LoadedGame.h"
#include "support/SpoilJson.h"

#include <cstdlib>
#include <cstring>

namespace vesper {
namespace {

void startGame() {
    static const LoadedGame game;
}

/// What the first screens ask of a player, and then a save, which must load again.
void play(const SaveData& data) {
    PlayData& player = *data.playData;
    player.processExp();
    player.setMotivation(player.motivation() / 2);
    player.restNextMotivationHealTimeSecs();
    player.unionMaster();
    for (MagicLocalData* magic : player.magics().all()) magic->addLikabilityPoint(-500);
    player.onBeforeSave();
    SaveDataUtil::save(data, 1);
    if (!SaveDataUtil::load(1).playData) std::abort();
}

void loadFrom(std::string_view bytes) {
    FileSystem::writeBytes(SaveDataUtil::getPlayDataPath(0, false), bytes, SaveDataUtil::pathType);
    FileSystem::writeBytes(SaveDataUtil::getDungeonPlayDataPath(0, false), bytes, SaveDataUtil::pathType);
    const SaveData data = SaveDataUtil::load(0);
    if (data.playData) play(data);
}

/// A player and a run in one record, which reads as either.
Json wellFormedSave() {
    PlayData player(true);
    player.addTarot(TarotType::TheSun, 1);
    player.presents().increment("Unknown", 1);
    player.questCompletions().update(dataManager().openingQuest()->key(), true);
    DungeonPlayData run;
    run.setStatus(std::make_shared<PlayerBattleCharacterStatusLocalData>());
    run.status()->magics().push_back(std::make_shared<MagicStatusLocalData>(MagicType::Fire));
    run.status()->statusEffects().entries.push_back(std::make_shared<StatusEffectLocalData>());
    run.stats().addTensionCount(1);
    run.stats().getMagic(MagicType::Fire, true);
    run.stats().getEnemy("Unknown", true);

    Json save = toJson(player);
    Json runJson = toJson(run);
    save.member("_status") = runJson.take("_status");
    for (const auto& [key, value] : runJson["_stats"].members()) save.member("_stats").member(key) = value;
    return save;
}

}  // namespace
}  // namespace vesper

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Half of the changes keep the text well formed.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    using namespace vesper;
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    startGame();
    std::optional<Json> json = Json::parse({reinterpret_cast<const char*>(data), size});
    if (!json || json->members().empty()) json = wellFormedSave();
    std::minstd_rand random(seed);
    spoil(*json, random);
    const std::string text = json->dump().substr(0, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

/// No bytes in a save file crash or hang loading: as the plain form, as ciphertext, or as what the ciphertext holds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesper;
    startGame();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    loadFrom(bytes);
    loadFrom(std::string(SaveDataUtil::header) + bytes);
    loadFrom(SaveDataUtil::encrypt(bytes).value());
    return 0;
}
