/*
 * Checks how play data and a dungeon run are saved, loaded, backed up and recovered, by putting
 * raw bytes in the save folder and comparing what the game makes of them. SaveFileTest works from
 * outside: it writes files, restarts the game and reads the result, with the openssl program as an
 * independent judge of the encryption. InterruptedSaveTest calls SaveDataUtil directly and breaks
 * a save off at one step after another. After each break a whole save must load, with play data
 * and run from the same save. The files on disk are the state that all helpers share.
 */
#include "BuildSettings.h"
#include "data/save/SaveDataUtil.h"
#include "engine/core/JsonFields.h"
#include "support/DataTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace vesper {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

class SaveFileTest : public DataTest {
protected:
    SaveFileTest() { loadTables(); }

    std::string pathOf(std::string_view name) const {
        return fmt::format("{}/files/save/{}", testPlatform.dataFolder(), name);
    }
    void put(std::string_view name, std::string_view bytes) { testPlatform.files().write(pathOf(name), bytes); }
    // A missing file reads as "(none)", so a failed comparison says so instead of ending the test
    // with an exception.
    std::string bytesOf(std::string_view name) { return testPlatform.files().read(pathOf(name)).value_or("(none)"); }

    // Names are relative to the save folder, so a file in a slot or backup keeps its folder, as in
    // "12/PlayData.sav". pathOf("") ends with a slash, and its length is just what has to go.
    std::vector<std::string> savedFiles() const {
        std::vector<std::string> names = FileSystem::getFilePaths("save", PathType::Internal, true);
        for (std::string& name : names) name.erase(0, pathOf("").size());
        return names;
    }

    // Needs the openssl program on the path. The ASSERT leaves this helper alone, so after a
    // failed command the calling test goes on.
    void openssl(std::string_view direction, std::string_view iv, std::string_view from, std::string_view to) const {
        const auto hex = [](std::string_view bytes) {
            // The bytes are copied as uint8_t because a plain char may be negative, and would then
            // not print as two hex digits.
            return fmt::format("{:02x}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), ""));
        };
        const std::string command = fmt::format("openssl enc {} -aes-128-cbc -K {} -iv {} -in '{}' -out '{}'",
                                                direction, hex(build::saveKey), hex(iv), pathOf(from), pathOf(to));
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

// A file is the mark SAV in bytes 0 to 2, the initialization vector in bytes 3 to 18 and the
// encrypted JSON from byte 19 on.
TEST_F(SaveFileTest, OpensslReadsWhatTheGameWrites) {
    playData().setMoney(120);
    playData().setMotivation(3);
    dataManager().save();
    const std::string file = bytesOf("PlayData.sav");
    const std::string json = toJson(playData()).dump();
    EXPECT_THAT(savedFiles(), UnorderedElementsAre("PlayData.sav"));
    EXPECT_EQ(file.substr(0, 3), "SAV");

    // These helper files land in the save folder too, so the list of saved files has to be checked
    // before.
    put("cipher", file.substr(19));
    openssl("-d", file.substr(3, 16), "cipher", "plain");
    EXPECT_EQ(bytesOf("plain"), json);

    dataManager().save();
    // Saving the same data again must draw a new vector, or equal saves would give equal files.
    EXPECT_NE(bytesOf("PlayData.sav").substr(3, 16), file.substr(3, 16));
    EXPECT_EQ(toJson(restartGame().playData()).dump(), json);
}

TEST_F(SaveFileTest, TheGameReadsWhatOpensslWrites) {
    const std::string iv = "0123456789abcdef";
    // JSON allows the trailing spaces. They stretch the text to 3015 bytes, which padding brings
    // to 3024, so reading has to handle many blocks and a part-filled last one.
    put("plain", R"({"_money": 777})" + std::string(3000, ' '));
    openssl("-e", iv, "plain", "cipher");
    put("PlayData.sav", "SAV" + iv + bytesOf("cipher"));
    EXPECT_EQ(restartGame().playData().money(), 777);
}

// The play data starts with a UTF-8 byte order mark, which has to be skipped before parsing.
// Clearing the run before the save must also remove its old file.
TEST_F(SaveFileTest, PlainJsonIsReadAndThenWrittenEncrypted) {
    put("PlayData.sav", "\xEF\xBB\xBF{\"_money\": 5}");
    put("DungeonPlayData.sav", R"({"_progress": 2})");
    DataManager& data = restartGame();
    EXPECT_EQ(playData().money(), 5);
    EXPECT_EQ(data.dungeonPlayData()->progress(), 2);

    data.setDungeonPlayData(nullptr);
    data.save();
    EXPECT_THAT(bytesOf("PlayData.sav"), testing::StartsWith("SAV"));
    EXPECT_THAT(savedFiles(), UnorderedElementsAre("PlayData.sav"));
}

// A backup is taken as a whole: it has no run, so the run beside the main file must not be mixed
// in. When the play data of the backup cannot be parsed, both main files count again.
TEST_F(SaveFileTest, AReadableBackupWinsAndATornOneDoesNot) {
    put("PlayData.sav", R"({"_money": 2})");
    put("DungeonPlayData.sav", "{}");
    put("backup/PlayData.sav", R"({"_money": 1})");
    EXPECT_EQ(restartGame().playData().money(), 1);
    EXPECT_EQ(dataManager().dungeonPlayData(), nullptr);

    put("backup/PlayData.sav", R"({"_mon)");
    EXPECT_EQ(restartGame().playData().money(), 2);
    EXPECT_NE(dataManager().dungeonPlayData(), nullptr);
}

// Slot 0 lies directly in the save folder and slot 12 in a folder of that name. Copying a slot
// without a run must remove the run that the target had, and deleting takes the backup along but
// leaves other slots alone.
TEST_F(SaveFileTest, SlotsAreCopiedAndDeleted) {
    put("12/DungeonPlayData.sav", "{}");
    playData().setMoney(9);
    dataManager().save();
    SaveDataUtil::copy(0, 12);
    put("backup/PlayData.sav", "{}");
    dataManager().deleteSaveData();
    EXPECT_THAT(savedFiles(), UnorderedElementsAre("12/PlayData.sav"));
    EXPECT_FALSE(dataManager().load(0));
    EXPECT_EQ(playData().money(), 0);
    EXPECT_TRUE(dataManager().load(12));
    EXPECT_EQ(playData().money(), 9);
}

// The three cases are an encrypted file of a wrong length (after the mark and the vector 19 bytes
// remain, no multiple of 16), an empty file, and valid JSON that is not an object. The unreadable
// run is kept aside with its play data.
TEST_F(SaveFileTest, DamagedSavesAreKeptAside) {
    const std::string damaged[] = {"SAV" + std::string(35, 'x'), "", "[]"};
    for (const std::string& bytes : damaged) {
        put("PlayData.sav", bytes);
        put("DungeonPlayData.sav", "run of " + bytes);
        EXPECT_TRUE(restartGame().playData().isNewData());
        dataManager().save();
    }
    EXPECT_EQ(bytesOf("PlayData.sav.damaged"), damaged[0]);
    EXPECT_EQ(bytesOf("PlayData.sav.2.damaged"), damaged[1]);
    EXPECT_EQ(bytesOf("DungeonPlayData.sav.3.damaged"), "run of []");
    // Three rounds set aside two files each, and the last save adds one new PlayData.sav.
    EXPECT_EQ(savedFiles().size(), 7);
}

// A full disk is an ordinary failure: save returns false, the player sees one message and the
// engine goes on.
TEST_F(SaveFileTest, AFullDiskKeepsTheEarlierSaveAndTellsThePlayer) {
    playData().setMoney(1);
    dataManager().save();
    testPlatform.files().fillDisk();
    playData().setMoney(2);
    EXPECT_FALSE(dataManager().save());
    ASSERT_EQ(testPlatform.device().toasts.size(), 1);
    EXPECT_THAT(testPlatform.device().toasts[0].text, HasSubstr("could not be saved"));
    EXPECT_FALSE(engine().failure());
    EXPECT_EQ(restartGame().playData().money(), 1);
}

// A directory in place of the file exists but cannot be read. Unlike damaged content it must not
// lead to new play data, because a later save could then replace progress that is merely out of
// reach.
TEST_F(SaveFileTest, ASaveThatCannotBeOpenedStopsTheStart) {
    std::filesystem::create_directories(pathOf("PlayData.sav"));
    const DataManager& data = restartGame();
    step(3);
    takeErrors();
    EXPECT_THAT(engine().failure().value_or(""), HasSubstr("PlayData.sav"));
    EXPECT_FALSE(data.initialized() || data.hasPlayData());
}

/// Saves are numbered by the player's money, which their run repeats.
class InterruptedSaveTest : public SaveFileTest {
protected:
    enum class Fault { Kill, Fail };

    /// Which of the saves 1 to 3 have a run, and what is on disk before save 2.
    struct Scenario {
        // Bit number - 1 stands for a save: 0b101 gives a run to saves 1 and 3 but not to 2.
        unsigned runMask;
        bool hasFirstSave;
        bool hasTornBackup;

        bool hasRun(uint32_t number) const { return (runMask >> (number - 1) & 1) != 0; }
    };

    // Play data and run carry the same number, so halves of two different saves can be told apart
    // after loading.
    static void save(const Scenario& scenario, uint32_t number) {
        SaveData data{std::make_shared<PlayData>(), nullptr};
        data.playData->setMoney(number);
        if (scenario.hasRun(number)) {
            data.dungeonPlayData = std::make_shared<DungeonPlayData>();
            data.dungeonPlayData->setMoney(number);
        }
        SaveDataUtil::save(data, 0);
    }

    /// False when the save had fewer steps, and so completed.
    bool interrupt(const Scenario& scenario, uint32_t number, Fault fault, int step) {
        TestFiles& files = testPlatform.files();
        fault == Fault::Kill ? files.killAt(step) : files.failAt(step);
        bool threw = true;
        try {
            save(scenario, number);
            threw = false;
        } catch (const ProcessKilled&) {
        } catch (const FileError&) {
        }
        // recover reports whether the fault struck, and this must agree with what was thrown: a
        // save may not hide a fault. It also ends the fault before anything is loaded.
        EXPECT_EQ(files.recover(), threw);
        return threw;
    }

    /// The number of the save that loads, or 0.
    static uint32_t loadWholeSave(const Scenario& scenario) {
        const SaveData data = SaveDataUtil::load(0);
        if (!data.playData) return 0;
        const uint32_t number = data.playData->money();
        // The run must carry the number of the play data, or be absent if that save had none. A
        // run left over from another save fails here.
        EXPECT_EQ(data.dungeonPlayData ? data.dungeonPlayData->money() : 0, scenario.hasRun(number) ? number : 0);
        return number;
    }

    using Disk = std::map<std::string, std::string>;

    Disk snapshot() {
        Disk disk;
        for (const std::string& name : savedFiles()) disk[name] = bytesOf(name);
        return disk;
    }

    void restore(const Disk& disk) {
        // The folder is emptied first, as files that the broken save added would otherwise
        // survive.
        FileSystem::deleteDirectory("save", PathType::Internal);
        for (const auto& [name, bytes] : disk) put(name, bytes);
    }

    // Starts from what a broken save 2 left behind and breaks save 3 at each step. The earlier
    // result or 3 may load, so a second fault must not lose what the first one spared. The loop
    // ends when save 3 completes.
    void interruptTheFollowingSave(const Scenario& scenario, Fault fault, uint32_t loadedBefore) {
        const Disk disk = snapshot();
        for (int step = 0; interrupt(scenario, 3, fault, step); ++step) {
            ASSERT_THAT(loadWholeSave(scenario), testing::AnyOf(loadedBefore, 3)) << "following save, step " << step;
            restore(disk);
        }
        EXPECT_EQ(loadWholeSave(scenario), 3);
    }

    void interruptEveryStep(const Scenario& scenario, Fault fault) {
        restore({});
        if (scenario.hasFirstSave) save(scenario, 1);
        // The torn backup has unreadable play data beside a readable run of 99. That number
        // matches no save, so the run would be noticed if it were picked up.
        if (scenario.hasTornBackup) {
            put("backup/PlayData.sav", "{\"_mon");
            put("backup/DungeonPlayData.sav", R"({"_money": 99})");
        }
        const Disk disk = snapshot();
        // Different steps can leave the same files, which need trying only once.
        std::set<Disk> tried;
        // HasFailure stops the steps after the first broken one, which keeps the report short.
        for (int step = 0; !HasFailure() && interrupt(scenario, 2, fault, step); ++step) {
            SCOPED_TRACE(fmt::format("runs {:03b}, step {}", scenario.runMask, step));
            const uint32_t loaded = loadWholeSave(scenario);
            EXPECT_THAT(loaded, testing::AnyOf(scenario.hasFirstSave ? 1 : 0, 2));
            // Each save is encrypted with a new vector, so equal contents differ in their bytes.
            // Comparing the decrypted files is what makes repeats recognizable.
            if (tried.insert(decrypted(snapshot())).second) interruptTheFollowingSave(scenario, fault, loaded);
            restore(disk);
        }
        EXPECT_EQ(loadWholeSave(scenario), 2);
    }

    void interruptEveryScenario(Fault fault) {
        // Eight masks cover all mixes of runs in three saves, and three starting points make 24
        // scenarios for a fault.
        for (unsigned runMask = 0; runMask < 8; ++runMask) {
            interruptEveryStep({runMask, false, false}, fault);
            interruptEveryStep({runMask, true, false}, fault);
            interruptEveryStep({runMask, true, true}, fault);
        }
    }

private:
    static Disk decrypted(Disk disk) {
        // Bytes that cannot be decrypted, such as the torn backup, are compared as they are.
        for (auto& [name, bytes] : disk) bytes = SaveDataUtil::decrypt(bytes).value_or(bytes);
        return disk;
    }
};

TEST_F(InterruptedSaveTest, KillingAnyStepLeavesOneWholeSave) {
    interruptEveryScenario(Fault::Kill);
}

TEST_F(InterruptedSaveTest, FailingAnyStepLeavesOneWholeSave) {
    interruptEveryScenario(Fault::Fail);
}

}  // namespace

}  // namespace vesper
