/*
 * Pins down the path rules and the file operations on the test platform's storage roots. Relative
 * paths are resolved against the root that a PathType picks. Refused operations throw FileError,
 * while a source that does not exist just gives false or no value.
 */
#include "data/save/FileSystem.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

using namespace FileSystem;
using FileSystemTest = EngineTest;
using Parts = std::pair<std::string, std::string>;

constexpr PathType internal = PathType::Internal;

TEST_F(FileSystemTest, Paths) {
    EXPECT_EQ(combines("a\\b", "c"), "a/b/c");
    // A separator at the end of a part is not doubled, but one at the start of a later part is
    // kept, hence "d//e".
    EXPECT_EQ(combines({"a", "", "b/", "c\\d", "/e"}), "a/b/c/d//e");
    // Just one trailing separator goes, after backslashes have become slashes.
    EXPECT_EQ(trimSeparator("x\\y//"), "x/y/");
    EXPECT_EQ(split("a/b/c.txt"), Parts("a/b/", "c.txt"));
    EXPECT_EQ(split("c.txt"), Parts("", "c.txt"));
    EXPECT_TRUE(equals("dir/", "dir", internal));
    EXPECT_TRUE(equals("a/../b", "b/", PathType::Raw));
}

TEST_F(FileSystemTest, FilesAreReplacedOnlyWhenAsked) {
    writeText("a/one", "1", internal);
    appendText("b/two", "2", internal);
    // Without leave to overwrite, both calls must throw before they touch the target, which still
    // reads "2".
    EXPECT_THROW(copyFile("a/one", "b/two", internal, false), FileError);
    EXPECT_THROW(moveFile("a/one", "b/two", internal, false), FileError);
    EXPECT_EQ(readText("b/two", internal), "2");
    EXPECT_TRUE(moveFile("a/one", "b/two", internal, true));
    EXPECT_EQ(readText("b/two", internal), "1");
    // The move took "a/one" away, so neither call finds a source.
    EXPECT_FALSE(copyFile("a/one", "c", internal, true) || deleteFile("a/one", internal));
}

TEST_F(FileSystemTest, CopyingAFolderMergesAndMovingReplaces) {
    writeText("from/deep/new", "", internal);
    writeText("to/old", "", internal);
    // Overwriting is off, yet this succeeds because no file clashes: "to/old" stays and "deep/new"
    // joins it.
    EXPECT_TRUE(copyDirectory("from/", "to", internal, false));
    EXPECT_THAT(getFilePaths("to", internal, true),
                testing::ElementsAre(testing::EndsWith("to/old"), testing::EndsWith("to/deep/new")));

    // A folder can go neither into its own subfolder nor over its own parent, even with
    // overwriting on, since source and target overlap.
    EXPECT_THROW(copyDirectory("from", "from/deep", internal, true), FileError);
    EXPECT_THROW(moveDirectory("from/deep", "from", internal, true), FileError);
    // Unlike the copy, the move drops what the target held, so "to/old" is gone afterwards.
    EXPECT_TRUE(moveDirectory("from", "to/", internal, true));
    EXPECT_THAT(getFilePaths("", internal, true), testing::ElementsAre(testing::EndsWith("to/deep/new")));

    // Subfolders go along with the files, but the folder itself stays.
    deleteFilesInDirectory("to", internal);
    EXPECT_TRUE(existsDirectory("to", internal));
    EXPECT_FALSE(existsDirectory("to/deep", internal));
}

TEST_F(FileSystemTest, AMissingRootHoldsNothingAndTakesNothing) {
    testPlatform.files().setHasExternalStorage(false);
    EXPECT_EQ(readText("a", PathType::External), std::nullopt);
    EXPECT_FALSE(existsFile("a", PathType::External) || deleteDirectory("a", PathType::External));
    EXPECT_THROW(writeText("a", "", PathType::External), FileError);
}

TEST_F(FileSystemTest, ClearingTheCachesSparesTheSaves) {
    for (const PathType type : {internal, PathType::InternalCache, PathType::ExternalCache}) writeText("a/b", "", type);
    // With 7 the files just written are spared; with 0 both cache copies go, and the internal one
    // is not counted.
    EXPECT_EQ(deleteCache(7), 0);
    EXPECT_EQ(deleteCache(0), 2);
    EXPECT_TRUE(existsFile("a/b", internal));
}

}  // namespace

}  // namespace vesper
