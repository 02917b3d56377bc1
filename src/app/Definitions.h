#pragma once

#include <cstdint>
#include <string>

/// The fixed values of the game. Balance lives in the master data, not here. All text is UTF-8.
namespace vesper::Definitions {

constexpr float minVolumeDb = -80.0f;

constexpr int targetFrameRate = 20;
constexpr int targetFrameRateOnDungeon = 30;
constexpr bool forceDisableVSync = true;
/// The widest the portrait layout gets, as width over height.
constexpr float maxAspectRatio = 0.5625f;
constexpr uint32_t maxScreenHeight = 1334;

constexpr uint32_t minLevel = 1;
constexpr uint32_t maxLevel = 99;
constexpr uint32_t maxMoney = 99999;
constexpr uint32_t maxPartyMembers = 4;
constexpr uint32_t maxPartySet = 3;
constexpr uint32_t minLikabilityLevel = 1;
constexpr uint32_t maxLikabilityLevel = 99;
constexpr uint32_t maxTension = 4;
constexpr uint32_t maxHp = 9999;
constexpr uint32_t maxMp = 999;
constexpr uint32_t maxFatigue = 999;
constexpr uint32_t maxPresents = 99;
constexpr uint32_t maxTarots = 99;
constexpr uint32_t maxTarotRarity = 4;
constexpr uint32_t minBattleParam = 1;
constexpr uint32_t maxBattleParam = 99;
constexpr uint32_t maxMissions = 3;

constexpr const char* shareRoot = "Share/";
constexpr const char* sharedStatusName = "Status";
constexpr const char* infoRoot = "Info/";
constexpr const char* infoBackupRoot = "InfoBackup/";
constexpr const char* assetBundlesPath = "AssetBundles";

/// Where the news is published. The build sets it and `--news-url` overrides it.
std::string infoRootUrl();
std::string infoSummaryUrl();

namespace PrefsKey {
// Misspelt since the first release, and stored that way.
constexpr const char* lastOsVersion = "LastOSVersioin";
constexpr const char* seVolume = "SeVolume";
constexpr const char* bgmVolume = "BgmVolume";
}  // namespace PrefsKey

namespace AudioParams {
constexpr const char* seVolume = "SeVolume";
constexpr const char* bgmVolume = "BgmVolume";
}  // namespace AudioParams

namespace Analytics {
constexpr int totalPlayTimeUnitHours = 1;
}  // namespace Analytics

}  // namespace vesper::Definitions
