/*
 * Checks how names are resolved through the asset root and search paths, and how files are
 * replaced. A prepared file contains its own path, so the text that is read tells which file was
 * found. The assets lie in a folder of the writable directory, with "secret" beside it as a file
 * outside them.
 */
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

namespace engine {
namespace {

class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        files.setWritablePath(directory.path());
        files.setAssetRoot(directory.path() / "assets");
        for (const char* name : {"assets/a", "assets/art/a", "assets/art/b", "assets/art/en/a", "secret"})
            ASSERT_TRUE(files.writeFile(name, name));
    }

    test::TempDirectory directory;
    FileUtils files;
};

TEST_F(FileUtilsTest, SearchPathsComeInOrderAndThenTheRoot) {
    EXPECT_EQ(files.readText("a"), "assets/a");
    EXPECT_FALSE(files.exists("b"));
    const unsigned generation = files.searchGeneration();

    files.addSearchPath("art");
    // Added at the back, so "art" still answers first for "a".
    files.addSearchPath("art/en/");
    EXPECT_NE(files.searchGeneration(), generation);
    EXPECT_EQ(files.readText("a"), "assets/art/a");

    // The flag puts the path in front; "b", which it lacks, is still found in "art".
    files.addSearchPath("art/en", true);
    EXPECT_EQ(files.readText("a"), "assets/art/en/a");
    EXPECT_EQ(files.readText("b"), "assets/art/b");

    files.removeSearchPath("art/en");
    EXPECT_EQ(files.readText("a"), "assets/art/a");
}

TEST_F(FileUtilsTest, OnlyAnAbsoluteNameLeavesTheAssets) {
    for (const char* name : {"../secret", "art/../../secret", "art", "", "absent"}) {
        EXPECT_EQ(files.fullPath(name), "") << name;
        EXPECT_EQ(files.readText(name), "") << name;
    }
    // The same file that no relative name reached is read by its full path.
    EXPECT_EQ(files.readText(files.getWritablePath() + "secret"), "secret");
}

TEST_F(FileUtilsTest, AWriteReplacesTheFileOrLeavesNoTrace) {
    const std::string bytes("\0\r\n\xff", 4);
    EXPECT_TRUE(files.writeFile("secret", bytes));
    EXPECT_EQ(files.readText(directory.path() / "secret"), bytes);

    EXPECT_FALSE(files.writeFile("assets", "a directory is in the way"));
    // The two entries are "assets" and "secret"; a leftover from the failed write would be a
    // third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 2);
}

}  // namespace
}  // namespace engine
