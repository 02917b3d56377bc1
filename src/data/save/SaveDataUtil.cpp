/*
 * Turns the records of a save slot into files and back. On the way out, toJson makes the text and
 * writeText encrypts it behind a header; on the way in, readText and readJson undo this and count
 * anything that is not a JSON record as damaged. The order of copies, writes and deletions matters
 * throughout: a backup run is in place before its player file appears, and stays until that file
 * is gone. No state is kept between calls, so how far an interrupted save got is told only by
 * which files exist and parse.
 */
#include "data/save/SaveDataUtil.h"

#include "data/save/DungeonPlayData.h"
#include "data/save/Encrypt.h"
#include "data/save/PlayData.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/platform/Cipher.h"

#include <sstream>

namespace vesper::SaveDataUtil {
namespace {

// Used for both directions. Files encrypted with another key length would no longer decrypt.
constexpr int keyBits = 128;

/// The main files of a slot, or their backups.
struct FilePair {
    FilePair(uint32_t index, bool backup)
        : player(getPlayDataPath(index, backup)), run(getDungeonPlayDataPath(index, backup)) {}

    std::string player;
    std::string run;
};

bool exists(const std::string& path) {
    return FileSystem::existsFile(path, pathType);
}

/// None for a file that is missing or unreadable.
std::optional<Json> readJson(const std::string& path) {
    const std::optional<std::string> text = readText(path);
    // A missing file gives none without a warning, since an empty slot is normal.
    if (!text) return std::nullopt;
    std::optional<Json> json = Json::parse(*text);
    // Text that parses but is not a record at the top, such as a bare list or number, counts as
    // damaged too.
    if (json && json->as<Json::Members>()) return json;
    logWarning("The save file {} is damaged", path);
    return std::nullopt;
}

template <class Record>
std::shared_ptr<Record> read(const std::string& path) {
    const std::optional<Json> json = readJson(path);
    if (!json) return nullptr;
    auto record = std::make_shared<Record>();
    fromJson(*json, *record);
    return record;
}

// A null record deletes the file, so that the run of an earlier save does not stay behind next to
// a newer player.
template <class Record>
void write(const std::string& path, const std::shared_ptr<Record>& record) {
    if (record) {
        writeText(path, toJson(*record).dump());
    } else {
        FileSystem::deleteFile(path, pathType);
    }
}

/// ".damaged", ".2.damaged" and so on: the first that overwrites nothing.
std::string freeDamagedSuffix(const FilePair& files) {
    std::string suffix = damagedExtension;
    // The run's name counts only while a run file exists. If a move stopped after the run went to
    // ".damaged", the next attempt finds no run and no damaged player file, picks ".damaged" again
    // and so keeps the pair under one suffix.
    for (int number = 2; exists(files.player + suffix) || (exists(files.run) && exists(files.run + suffix)); ++number) {
        suffix = fmt::format(".{}{}", number, damagedExtension);
    }
    return suffix;
}

}  // namespace

void save(const SaveData& data, uint32_t index) {
    const FilePair main(index, false);
    backup(index);
    // An existing readable player file has its backup by now, and load prefers that backup while
    // the two files here may belong to different saves.
    if (exists(main.player)) {
        write(main.player, data.playData);
        write(main.run, data.dungeonPlayData);
    } else {
        // No backup covers the first save, so it must not be loadable until it is whole.
        write(main.run, data.dungeonPlayData);
        write(main.player, data.playData);
    }
    // This makes the new pair the valid one. A write that throws skips it, so the old pair stays
    // in force.
    deleteBackup(index);
}

SaveData load(uint32_t index) {
    for (const FilePair& files : {FilePair(index, true), FilePair(index, false)}) {
        // The run comes from the same pair as the player, even if it is missing or damaged there
        // and ends up null.
        if (auto player = read<PlayData>(files.player)) return {std::move(player), read<DungeonPlayData>(files.run)};
    }
    return {};
}

void setDamagedAside(uint32_t index) {
    for (const FilePair& files : {FilePair(index, true), FilePair(index, false)}) {
        // readJson gives none for a missing file as well, so existence is checked first.
        if (!exists(files.player) || readJson(files.player)) continue;
        // The player file goes last: while it is there, an interrupted move is taken up again.
        const std::string suffix = freeDamagedSuffix(files);
        FileSystem::moveFile(files.run, files.run + suffix, pathType, false);
        FileSystem::moveFile(files.player, files.player + suffix, pathType, false);
    }
}

// In each pair the player file goes first: what an interruption leaves of that pair is at most a
// run without a player, which load does not return.
void deleteSlot(uint32_t index) {
    const FilePair main(index, false);
    FileSystem::deleteFile(main.player, pathType);
    FileSystem::deleteFile(main.run, pathType);
    deleteBackup(index);
}

void copy(uint32_t sourceIndex, uint32_t targetIndex) {
    const FilePair source(sourceIndex, false);
    const FilePair target(targetIndex, false);
    FileSystem::copyFile(source.player, target.player, pathType, true);
    // A source without a run must also remove the target's run, or the copied player would be
    // loaded with it.
    syncBackup(source.run, target.run);
}

void backup(uint32_t index) {
    const FilePair main(index, false);
    const FilePair backups(index, true);
    // The main files may be half written at this point, so copying them over this backup would
    // lose the last complete pair.
    if (readJson(backups.player)) return;
    FileSystem::deleteFile(backups.player, pathType);
    syncBackup(main.run, backups.run);
    // The player file is copied last because its presence activates the backup. If the copying
    // stops before this, load still takes the main pair, which is untouched so far.
    syncBackup(main.player, backups.player);
}

void syncBackup(const std::string& source, const std::string& target) {
    if (!FileSystem::copyFile(source, target, pathType, true)) FileSystem::deleteFile(target, pathType);
}

void deleteBackup(uint32_t index) {
    const FilePair backups(index, true);
    // The player file must go first. Without its run file, a remaining backup player would still
    // win in load and come back with no run.
    FileSystem::deleteFile(backups.player, pathType);
    FileSystem::deleteFile(backups.run, pathType);
}

std::string getRoot(bool backup) {
    return backup ? backupRoot : root;
}

// Slot 0 lies directly in the root and the others in a numbered folder: the player file of slot 0
// is "save/PlayData.sav", and the backup of slot 2 is "save/backup/2/PlayData.sav".
std::string getIndexedPath(std::string_view name, std::string_view fileExtension, uint32_t index, bool backup) {
    const std::string slot = index == 0 ? "" : fmt::format("{}/", index);
    return fmt::format("{}{}{}{}", getRoot(backup), slot, name, fileExtension);
}

std::string getPlayDataPath(uint32_t index, bool backup) {
    return getIndexedPath(playDataPath, extension, index, backup);
}

std::string getDungeonPlayDataPath(uint32_t index, bool backup) {
    return getIndexedPath(dungeonPlayDataPath, extension, index, backup);
}

void writeText(const std::string& path, const std::string& text) {
    FileSystem::writeBytes(path, encrypt(text).value_or(text), pathType);
}

std::optional<std::string> readText(const std::string& path) {
    const std::optional<std::string> bytes = FileSystem::readBytes(path, pathType);
    if (!bytes) return std::nullopt;
    // Plain JSON lacks the header and passes through unchanged. Bytes that have the header but
    // fail to decrypt also pass through, and readJson then rejects them, because text starting
    // with "SAV" is not JSON.
    return decrypt(*bytes).value_or(*bytes);
}

std::optional<std::string> encrypt(const std::string& text) {
    std::istringstream source(text);
    std::ostringstream target;
    target << header;
    try {
        Encrypt::AesEncryptor(keyBits).encrypt(source, target);
    } catch (const CipherError& error) {
        logError("Cannot encrypt a save: {}", error.what());
        // What was already written to the stream is dropped, so a caller gets the whole result or
        // none.
        return std::nullopt;
    }
    return target.str();
}

std::optional<std::string> decrypt(std::string_view bytes) {
    if (!bytes.starts_with(header)) return std::nullopt;
    std::istringstream source{std::string(bytes.substr(header.size()))};
    std::ostringstream target;
    try {
        Encrypt::AesEncryptor(keyBits).decrypt(source, target);
    } catch (const CipherError& error) {
        logWarning("Cannot decrypt a save: {}", error.what());
        return std::nullopt;
    }
    return target.str();
}

}  // namespace vesper::SaveDataUtil
