#pragma once

#include "data/save/FileSystem.h"

#include <memory>

namespace vesper {

class DungeonPlayData;
class PlayData;

/// What a save slot holds. Either may be null.
struct SaveData {
    std::shared_ptr<PlayData> playData;
    std::shared_ptr<DungeonPlayData> dungeonPlayData;
};

/// The two files of a save slot, the player's and the run's: "SAV" and then encrypted JSON, or else plain JSON.
///
/// A player must never be loaded with the run of another save, and two files cannot be replaced at once. So the old
/// pair is copied to a backup while the new one is written, and a readable backup player file always wins. Creating and
/// deleting that one file is what switches between the pairs, wherever a save is cut short.
///
/// File operations that fail throw `FileError`.
namespace SaveDataUtil {

constexpr const char* root = "save/";
constexpr const char* backupRoot = "save/backup/";
constexpr const char* playDataPath = "PlayData";
constexpr const char* dungeonPlayDataPath = "DungeonPlayData";
constexpr const char* extension = ".sav";
constexpr const char* damagedExtension = ".damaged";
constexpr PathType pathType = PathType::Internal;
constexpr std::string_view header = "SAV";

void save(const SaveData& data, uint32_t index);
/// The player is null when neither of its files is readable, and then so is the run.
SaveData load(uint32_t index);
/// Moves each unreadable player file and its run file out of the way of a new game, so that they can be repaired.
void setDamagedAside(uint32_t index);
void deleteSlot(uint32_t index);
/// Copies the main files only.
void copy(uint32_t sourceIndex, uint32_t targetIndex);

/// Keeps a readable backup, which an interrupted save has left and which is the last complete state.
void backup(uint32_t index);
/// Makes `target` a copy of `source`, or absent like it.
void syncBackup(const std::string& source, const std::string& target);
void deleteBackup(uint32_t index);

std::string getRoot(bool backup);
std::string getIndexedPath(std::string_view name, std::string_view fileExtension, uint32_t index, bool backup);
std::string getPlayDataPath(uint32_t index, bool backup);
std::string getDungeonPlayDataPath(uint32_t index, bool backup);

/// Encrypted, or plain when the cipher fails.
void writeText(const std::string& path, const std::string& text);
/// Decrypted, or as it is when it does not decrypt. None for a missing file.
std::optional<std::string> readText(const std::string& path);
/// None when the cipher fails, and for bytes without the header.
std::optional<std::string> encrypt(const std::string& text);
std::optional<std::string> decrypt(std::string_view bytes);

}  // namespace SaveDataUtil

}  // namespace vesper
