/*
 * Exercises file access on the folders of a test platform that can kill or fail a write at a
 * chosen moment. A write has to leave the old or the new content, an absent file is answered with
 * an empty or false result, and misuse throws FileError. Preferences and the analytics log are
 * then checked through the same files, and the last test opens two platforms on one set of
 * folders.
 */
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/testing/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace vesper {
namespace {

namespace fs = std::filesystem;

struct FilesTest : testing::Test {
    TestPlatform platform;
    // The order of the members matters: files refers into platform, and both paths are asked of
    // files.
    TestFiles& files = platform.files();
    std::string root = files.directory(AppDirectory::Files).value_or("");
    std::string cache = files.directory(AppDirectory::Cache).value_or("");
};

TEST_F(FilesTest, AWriteKilledAtAnyStepLeavesTheOldOrTheNewContent) {
    std::set<std::string> seen;
    // Each round restores the old content and kills the next write one step later. Both results
    // must turn up over the rounds, so a write that was never interrupted before or after its
    // change would fail the test too.
    for (int step = 0;; ++step) {
        files.write(root + "/save", "old");
        files.killAt(step);
        try {
            files.write(root + "/save", "new");
        } catch (const ProcessKilled&) {
            // Once killed, the process does nothing more: later calls throw as well until recover
            // is called.
            EXPECT_THROW(files.remove(root + "/save"), ProcessKilled);
        }
        // False means that this round's write ran to its end without a kill, so no later step is
        // left to try.
        if (!files.recover()) break;
        seen.insert(files.read(root + "/save").value_or("missing"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"old", "new"}));
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    files.write(root + "/save", "old");
    files.fillDisk();
    EXPECT_THROW(files.write(root + "/save", "new"), FileError);
    EXPECT_EQ(files.read(root + "/save"), "old");
    // A temporary file left by the failed write would be listed here as well.
    EXPECT_EQ(files.listFiles(root), std::vector{root + "/save"});
}

TEST_F(FilesTest, MissingIsAnAnswerAndUnusableIsAnError) {
    EXPECT_FALSE(files.read(root + "/none"));
    EXPECT_FALSE(files.copy(root + "/none", root + "/copy"));
    EXPECT_FALSE(files.move(root + "/none", root + "/moved"));
    EXPECT_FALSE(files.remove(root + "/none"));
    EXPECT_FALSE(files.removeDirectory(root + "/none"));

    files.write(root + "/folder/file", "text");
    EXPECT_THROW(files.read(root + "/folder"), FileError);
    EXPECT_THROW(files.write(root + "/folder/file/inner", ""), FileError);
    // The system ends a path at the zero character and would remove /folder/file instead. That
    // file is still needed below, where its text is read after the move.
    EXPECT_THROW(files.remove(root + "/folder/file" + '\0' + ".json"), FileError);
    // Both paths end in a slash, and the parent /far does not exist until the move makes it.
    EXPECT_TRUE(files.move(root + "/folder/", root + "/far/away/"));
    EXPECT_EQ(files.read(root + "/far/away/file"), "text");
}

TEST_F(FilesTest, DeletingFollowsNoLink) {
    files.write(root + "/save", "kept");
    files.write(cache + "/inner/fresh", "");
    files.write(cache + "/stale", "");
    fs::last_write_time(cache + "/stale", fs::file_time_type::clock::now() - std::chrono::days(8));
    fs::create_directory_symlink(root, cache + "/link");
    // Here the cache folder itself is the link, so nothing may have created that folder before
    // this line.
    fs::create_directory_symlink(root, files.directory(AppDirectory::ExternalCache).value_or(""));

    // Only the file dated 8 days back is older than 7 days; the fresh file and the new link stay.
    EXPECT_EQ(files.deleteCache(AppDirectory::Cache, 7), 1);
    EXPECT_EQ(files.deleteCache(AppDirectory::Cache, 0), 2);
    EXPECT_EQ(files.deleteCache(AppDirectory::ExternalCache, 0), 0);
    // The folder of saves is no cache, so nothing in it is deleted even with an age of 0.
    EXPECT_EQ(files.deleteCache(AppDirectory::Files, 0), 0);
    // Making the link again under its old name also shows that the call above removed it, as it
    // would throw if the name were taken.
    fs::create_directory_symlink(root, cache + "/link");
    EXPECT_TRUE(files.removeDirectory(cache + "/link/"));
    EXPECT_EQ(files.read(root + "/save"), "kept");
}

TEST_F(FilesTest, PreferencesOutliveTheRunOnceSaved) {
    Preferences& preferences = platform.preferences();
    preferences.setString("Language", "ja");
    preferences.setInt("Level", -3);
    preferences.setFloat("Volume", -80);
    // The failure is spent on one save. The values must survive it in memory for the second save
    // to write them.
    files.failAt(0);
    EXPECT_FALSE(preferences.save());
    EXPECT_TRUE(preferences.save());

    const FilePreferences reread(files);
    EXPECT_EQ(reread.getString("Language"), "ja");
    EXPECT_EQ(reread.getInt("Level"), -3);
    EXPECT_EQ(reread.getFloat("Volume"), -80);
    // A value of another type counts as absent, so the given default comes back.
    EXPECT_EQ(reread.getInt("Language", 7), 7);
}

TEST_F(FilesTest, DamagedPreferencesFallBackToDefaults) {
    // In turn: nothing, an object cut short, a list in place of an object, numbers too large for
    // an int and for a float, a byte that is not UTF-8, and nesting deep enough to exhaust the
    // stack of a recursive parser.
    for (const std::string& text : std::vector<std::string>{"", "{\"a\": 1", "[1]", "{\"a\": 99999999999}",
                                                            "{\"a\": 1e300}", "\xff", std::string(100000, '[')}) {
        files.write(root + "/preferences.json", text);
        EXPECT_FALSE(FilePreferences(files).hasKey("a")) << text.substr(0, 20);
    }
}

TEST_F(FilesTest, TheAnalyticsFileDropsItsOldestLines) {
    FileAnalytics analytics(files);
    // With its name added, each such line exceeds half the limit, so two never fit together but
    // one and the short third do. The oldest line goes whole, not cut in the middle.
    const std::string filler(FileAnalytics::maxBytes / 2, 'x');
    analytics.send("First", {{"text", filler}});
    analytics.send("Second", {{"text", filler}});
    analytics.send("Third", {{"count", 3}, {"lang", "en"}});
    EXPECT_TRUE(files.read(root + "/analytics.log") == "Second text=" + filler + "\nThird count=3 lang=en\n");
}

TEST_F(FilesTest, ASecondCopyOfTheGameIsRefused) {
    const AppFolders folders = AppFolders::under(platform.dataFolder());
    {
        // Holds the folders until the inner scope ends; the last line shows that they are free
        // again afterwards.
        const DesktopPlatform first({}, folders);
        EXPECT_THROW(DesktopPlatform({}, folders), FileError);
    }
    EXPECT_NO_THROW(DesktopPlatform({}, folders));
}

}  // namespace
}  // namespace vesper
