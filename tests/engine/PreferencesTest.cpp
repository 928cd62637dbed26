/*
 * Checks that saved values survive restarts, kills, full disks and damaged files, and when changes
 * reach the disk. The store gathers changes frame by frame and commits them on a thread of its
 * own, so tests end frames, wait for due commits and then open a copy of the directory to see what
 * a new game would find. Log lines and commit counts show what the values alone cannot, such as a
 * needless write. Opening the store again on the same directory plays the part of a restart.
 */
#include "engine/store/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"
#include "support/RefusingDisk.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr float kFrame = 1.0f / 60;
constexpr int kKeys = 60;

/// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk() {
        // Writing past the limit sends SIGXFSZ, which would end the process. Ignored, it lets the
        // write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit drops to 0. The hard one stays, or the destructor might not be
        // allowed to raise the limit again.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { reopen(); }
    // Also used on an open store, which first saves what still waits: the removal in the first
    // test relies on that.
    void reopen() { ASSERT_EQ(store.open(directory.path()).error, ""); }

    std::string read(const std::string& name) { return FileUtils::getInstance().readText(directory.path() / name); }
    void write(const std::string& name, const std::string& bytes) { std::ofstream(directory.path() / name) << bytes; }

    /// What a game would find if this one died now.
    Preferences::Values onDisk() {
        // Copying takes the database's log along, and the store's lock on its own directory does
        // not hinder opening the copy. Changes that are still in memory stay out of the result.
        const test::TempDirectory copy;
        fs::copy(directory.path(), copy.path());
        Preferences other;
        EXPECT_EQ(other.open(copy.path()).error, "");
        return other.all();
    }

    // With one number in all keys, a commit that was cut in two would show as a mixture.
    void setEveryKey(int value) {
        for (int key = 0; key < kKeys; ++key) store.setInt("a key of some length, " + std::to_string(key), value);
    }

    test::LogCapture log;
    test::TempDirectory directory;
    // Declared last and so destroyed first, while its directory and the log capture still exist.
    Preferences store;
};

TEST_F(PreferencesTest, ValuesOutliveTheGame) {
    // A quote, SQL text, a zero byte and a byte that is not valid UTF-8 in one string, used as key
    // and as value.
    const std::string awkward = "'); DROP TABLE preferences;\0\xff"s;
    store.setString(awkward, awkward);
    store.setString("empty", "");
    store.setBool("sound", false);
    store.setInt("count", INT32_MIN);
    store.setFloat("volume", 1.0f / 3);
    store.setInt("gone", 1);
    ASSERT_TRUE(store.commitNow());
    store.remove("gone");
    reopen();

    EXPECT_EQ(store.find(awkward), awkward);
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_FALSE(store.getBool("sound", true));
    EXPECT_EQ(store.getInt("count"), INT32_MIN);
    EXPECT_EQ(store.getFloat("volume"), 1.0f / 3);
    EXPECT_EQ(store.find("gone"), std::nullopt);
    // The stored text is a fraction and no whole number, so the fallback is returned.
    EXPECT_EQ(store.getInt("volume", 7), 7);
    EXPECT_TRUE(store.getBool(awkward, true));
    EXPECT_EQ(log.count(""), 0);
}

TEST_F(PreferencesTest, CommitsComeWithinHalfASecondAndOnlyForChanges) {
    store.setInt("coins", 5);
    // The frame has not ended, so even a flush may not write its change.
    store.flush();
    store.waitForDueCommits();
    EXPECT_TRUE(onDisk().empty()) << "a frame was split";
    for (int frame = 0; frame < 30; ++frame) store.endFrame(kFrame);
    store.waitForDueCommits();
    EXPECT_EQ(onDisk(), store.all());

    for (int frame = 0; frame < 600; ++frame) {
        // The value is back at what was saved before the frame ends, so 600 frames bring no
        // commit.
        store.setInt("coins", 6);
        store.setInt("coins", 5);
        store.endFrame(kFrame);
    }
    EXPECT_EQ(store.commitCount(), 1);

    for (int frame = 0; frame < 600; ++frame) {
        store.setInt("cooldown", frame);
        store.endFrame(kFrame);
    }
    // 600 frames are 10 s. One commit came before them, so 21 to 41 means 20 to 40 new ones, one
    // every 0.25 to 0.5 s.
    EXPECT_THAT(store.commitCount(), testing::AllOf(testing::Gt(20), testing::Le(41)));
}

TEST_F(PreferencesTest, AnAnswerCommittedAtOnceGoesAheadAloneAndTheRestWaitsItsTurn) {
    store.setInt("coins", 5);
    store.setInt("consent", 1);
    store.commitAtOnce("consent");
    // A key without a value adds no commit.
    store.commitAtOnce("never written");
    store.waitForDueCommits();
    EXPECT_EQ(onDisk(), (Preferences::Values{{"consent", "1"}}));
    EXPECT_EQ(store.commitCount(), 1);
    // 18 frames are 0.3 s, the time for which the coins gather before they are due.
    for (int frame = 0; frame < 18; ++frame) store.endFrame(kFrame);
    store.waitForDueCommits();
    EXPECT_EQ(onDisk(), store.all());
    EXPECT_EQ(store.commitCount(), 2);

    store.setInt("consent", 0);
    // The consent has waited 0.2 s when it is sent ahead. The coins changed later must start from
    // zero: had they taken over that wait, they would be due after 6 more frames, not 18.
    for (int frame = 0; frame < 12; ++frame) store.endFrame(kFrame);
    store.commitAtOnce("consent");
    store.setInt("coins", 6);
    for (int frame = 0; frame < 17; ++frame) store.endFrame(kFrame);
    EXPECT_EQ(store.commitCount(), 3) << "the coins did not gather for their own 0.3 s";
    store.endFrame(kFrame);
    EXPECT_EQ(store.commitCount(), 4);

    store.setInt("consent", 1);
    store.setInt("consent", 0);
    store.commitAtOnce("consent");
    EXPECT_EQ(store.commitCount(), 4) << "an unchanged value was written";
}

TEST_F(PreferencesTest, ValuesCommittedAtOnceTogetherShareOneCommit) {
    store.setInt("coins", 5);
    store.setInt("prize", 1);
    store.setFloat("wait", 5400);
    // The coins are not named, so they stay behind in memory.
    store.commitAtOnce({"prize", "wait", "never written"});
    store.waitForDueCommits();
    EXPECT_EQ(onDisk(), (Preferences::Values{{"prize", "1"}, {"wait", "5400"}}));
    EXPECT_EQ(store.commitCount(), 1);
}

TEST_F(PreferencesTest, WhatWasWrittenCommittedAtOnceGoesInOneCommitAndLeavesNothingWaiting) {
    store.setInt("coins", 5);
    store.endFrame(kFrame);
    store.setInt("hit points", 40);
    // Takes in both the frame that has ended and the one still open, so nothing is left for the
    // timer.
    store.commitWritten();
    store.waitForDueCommits();
    EXPECT_EQ(onDisk(), store.all());
    EXPECT_EQ(store.commitCount(), 1);
    for (int frame = 0; frame < 30; ++frame) store.endFrame(kFrame);
    EXPECT_EQ(store.commitCount(), 1) << "a commit followed with nothing in it";
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesWholeFrames) {
    // The fixed seed gives the same kill times in every run, though what the writer has done by
    // then still varies.
    std::mt19937 random(1);
    int lastFrame = 0;
    // Goes on past 40 rounds until at least one save was seen, since a writer killed early may
    // have written nothing.
    for (int round = 0; round < 40 || lastFrame == 0; ++round) {
        ASSERT_LT(round, 400) << "the writer never saved";
        // An SQLite connection must not be carried across a fork, so the store is closed first and
        // the child opens its own.
        store.close();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // _exit leaves without running the parent's cleanup in the child. The parent notices,
            // since such a child was not ended by a signal.
            if (!store.open(directory.path())) _exit(1);
            for (int frame = lastFrame + 1;; ++frame) {
                setEveryKey(frame);
                store.endFrame(0.1f);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50'000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        reopen();
        const Preferences::Values found = store.all();
        // The first key tells the frame that was saved. It may not be older than the last one
        // found, for a saved frame must not be lost.
        const int frame = found.empty() ? 0 : store.getInt(found.begin()->first);
        ASSERT_GE(frame, lastFrame);
        lastFrame = frame;
        // Writing the same number to all keys must change nothing; a key that was missing or held
        // another frame would make the comparison fail.
        if (frame > 0) setEveryKey(frame);
        ASSERT_EQ(found, store.all());
    }
    EXPECT_EQ(log.count("damaged"), 0);
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndTheThreadTriesAgain) {
    // First with no file yet, then with one that is opened on the full disk.
    for (int round = 1; round <= 2; ++round) {
        store.close();
        {
            const FullDisk full;
            reopen();
            setEveryKey(round);
            EXPECT_FALSE(store.commitNow());
            store.setInt("later", round);
            // The second failure on the same full disk adds no second line to the log.
            EXPECT_FALSE(store.commitNow());
            EXPECT_EQ(store.saveFailure(), SaveFailure::noSpace);
        }
        EXPECT_EQ(log.count("cannot save"), round);
        // Nothing here asks for a commit: with room on the disk again, the store's thread has to
        // try by itself, within at least 30 s.
        for (int wait = 0; wait < 3000 && log.count("saved again") < round; ++wait) std::this_thread::sleep_for(10ms);
        EXPECT_EQ(store.saveFailure(), SaveFailure::none);
        // The 60 keys and "later", which was set while the disk was full.
        EXPECT_EQ(store.all().size(), kKeys + 1);
        EXPECT_EQ(onDisk(), store.all());
    }
    EXPECT_EQ(log.count("damaged"), 0);
}

TEST_F(PreferencesTest, ClosingOnAFullDiskSaysWhyTheChangesAreLost) {
    store.setInt("saved", 1);
    EXPECT_EQ(store.close(), SaveFailure::none);
    reopen();
    // Still in memory when the store closes, so closing is its last chance to be written.
    store.setInt("lost", 2);
    {
        const FullDisk full;
        EXPECT_EQ(store.close(), SaveFailure::noSpace);
    }
    reopen();
    EXPECT_EQ(store.getInt("saved"), 1);
    EXPECT_FALSE(store.find("lost"));
}

TEST_F(PreferencesTest, AWriteTheDiskRefusesSaysWhyAndDamagesNothing) {
    struct Refusal {
        int code, systemError;
        SaveFailure failure;
    };
    // SQLite names a full disk and a file that may not be written by codes of their own, and where it does, its code
    // decides whatever the system's error says; where it names neither, the system's error tells.
    constexpr Refusal kRefusals[] = {
        {SQLITE_FULL, ENOSPC, SaveFailure::noSpace},
        {SQLITE_READONLY, EACCES, SaveFailure::noPermission},
        {SQLITE_IOERR_WRITE, EIO, SaveFailure::other},
        {SQLITE_FULL, EIO, SaveFailure::noSpace},
        {SQLITE_READONLY, EIO, SaveFailure::noPermission},
        {SQLITE_IOERR_WRITE, ENOSPC, SaveFailure::noSpace},
        {SQLITE_IOERR_WRITE, EROFS, SaveFailure::noPermission},
    };
    // Closed before the disk is set up, so that every round opens its files with the disk in
    // place. Rounds end closed too, as the disk is a local and goes away before the store.
    store.close();
    test::RefusingDisk disk;
    for (const auto& [code, systemError, failure] : kRefusals) {
        SCOPED_TRACE(testing::Message() << "code " << code << ", errno " << systemError);
        reopen();
        store.setInt("saved", code);
        ASSERT_TRUE(store.commitNow());
        disk.refuseWrites(code, systemError);
        store.setInt("lost", code);
        // The disk also refuses the commit that closing tries, which is why close reports the same
        // reason. Afterwards the value saved earlier must be whole, with no trace of the refused
        // one.
        EXPECT_FALSE(store.commitNow());
        EXPECT_EQ(store.saveFailure(), failure);
        EXPECT_EQ(store.close(), failure);

        disk.acceptWrites();
        reopen();
        EXPECT_EQ(store.getInt("saved"), code);
        EXPECT_FALSE(store.find("lost"));
        store.close();
    }
    EXPECT_EQ(log.count("damaged"), 0);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    // The damage ranges from an emptied file to a single changed letter. Overwriting the first 16
    // bytes destroys the mark by which SQLite knows its files. The last one leaves the database
    // well formed, so it can be noticed only by checking the content.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(1); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(0, 16, 16, 'x'); },
        [](std::string& bytes) { bytes.replace(1024, 300, 300, 'x'); },
        [](std::string& bytes) { bytes[18] = 9; },  // the version needed to write
        [](std::string& bytes) { bytes[bytes.find("since the start")] = 'S'; },
    };
    setEveryKey(1);
    const Preferences::Values good = store.all();
    int count = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++count);
        reopen();
        // The good copy dates from before this change, so falling back to it loses "progress" and
        // keeps the numbered keys.
        store.setString("progress", "since the start");
        store.close();
        std::string bytes = read("save.db");
        damage(bytes);
        write("save.db", bytes);

        reopen();
        EXPECT_EQ(store.all(), good);
        // The damaged file is kept byte for byte under a rising number, so an earlier one is not
        // overwritten.
        EXPECT_EQ(read("save.db.damaged-" + std::to_string(count)), bytes);
        EXPECT_EQ(log.count("the last good copy takes its place"), count);
    }
}

TEST_F(PreferencesTest, WithBothFilesDamagedANewGameBeginsAndNeitherIsLost) {
    store.close();
    write("save.db", "not a database");
    write("save.good.db", "nor is this");
    reopen();
    store.setInt("coins", 1);
    // Shows that the new save works and is not itself taken for damaged.
    reopen();

    EXPECT_EQ(store.getInt("coins"), 1);
    EXPECT_EQ(read("save.db.damaged-1"), "not a database");
    EXPECT_EQ(read("save.good.db.damaged-1"), "nor is this");
}

TEST_F(PreferencesTest, ABusyOrUnusableDirectoryIsRefused) {
    Preferences second;
    EXPECT_THAT(second.open(directory.path()).error, testing::HasSubstr("another game is already running"));
    write("file", "in the way");
    EXPECT_THAT(second.open(directory.path() / "file").error, testing::HasSubstr("cannot use the data directory"));
    // The lock ends with close, and the object that was refused twice can then open the directory.
    store.close();
    EXPECT_TRUE(second.open(directory.path()));
}

TEST_F(PreferencesTest, AGameThatCannotStartReadsTheSaveAndLeavesItAsItWas) {
    store.setInt("language", 2);
    ASSERT_TRUE(store.commitNow());
    store.close();
    const std::string saved = read("save.db");

    Preferences reader;
    ASSERT_TRUE(reader.peek(directory.path()));
    EXPECT_EQ(reader.getInt("language"), 2);
    // Changes made after a peek stay in memory, and even an explicit commit writes nothing.
    reader.setInt("language", 0);
    reader.commitNow();
    EXPECT_EQ(read("save.db"), saved);
    // Nothing holds the directory: the next game starts on it.
    reopen();
    EXPECT_EQ(store.getInt("language"), 2);

    // While that game runs, another is read beside it and keeps it from none of its commits.
    EXPECT_TRUE(reader.peek(directory.path()));
    store.setInt("language", 10);
    EXPECT_TRUE(store.commitNow());
    // Had it died now, its last commits would be in the log only.
    const test::TempDirectory crashed;
    fs::copy(directory.path(), crashed.path());
    // Makes sure that the newest value is in the log and not yet in the main file, or the next
    // check would prove nothing.
    ASSERT_TRUE(fs::exists(crashed.path() / "save.db-wal"));
    EXPECT_TRUE(reader.peek(crashed.path()));
    EXPECT_EQ(reader.getInt("language"), 10);
    EXPECT_FALSE(reader.peek(directory.path() / "nothing here"));
    // A peek that fails also drops the values read before.
    EXPECT_EQ(reader.find("language"), std::nullopt);
}

TEST_F(PreferencesTest, ThreadsWriteAndCommitSideBySide) {
    constexpr int kWrites = 300;
    const auto countUp = [&](const char* key) {
        for (int i = 0; i < kWrites; ++i) {
            // Reading and writing are two steps, so the threads count on keys of their own. A
            // lower total would mean that one thread's commit or frame had undone the other's
            // change.
            store.setInt(key, store.getInt(key) + 1);
            store.endFrame(0.1f);
            if (i % 100 == 0) store.commitNow();
        }
    };
    {
        const std::jthread first(countUp, "first");
        const std::jthread second(countUp, "second");
    }
    // Both threads were joined at the end of the block, so the store is opened again with no
    // writer left.
    reopen();
    EXPECT_EQ(store.getInt("first"), kWrites);
    EXPECT_EQ(store.getInt("second"), kWrites);
}

}  // namespace
}  // namespace engine
