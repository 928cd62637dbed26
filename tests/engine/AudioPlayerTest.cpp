/*
 * Plays two generated half-second tones and checks how sounds start, pause, loop and finish, first
 * without a sound device and then with a real mix. Without a device, sound time moves with the
 * player's updates, so the number of frames decides when a tone ends. With one, SDL writes the mix
 * to a file, and the tests wait for it to grow and then measure how much of a pitch it holds.
 * Finish callbacks append file names to one list that both fixtures use.
 */
#include "engine/audio/AudioPlayer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

#include "engine/base/Missing.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using State = AudioPlayer::State;

constexpr int kRate = 44100;
constexpr double kAmplitude = 8000;
constexpr const char* kMusic = "sounds/music/hum.ogg";
constexpr const char* kEffect = "sounds/beep.ogg";
constexpr int kMusicPitch = 440;
constexpr int kEffectPitch = 1000;

// Serves both to write the tones and to look for them in the mix, so the two agree on pitch and
// rate.
double phase(int pitch, std::size_t frame) {
    return 2 * std::numbers::pi * pitch * static_cast<double>(frame) / kRate;
}

class AudioPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // Assets and written files share one directory, so what is written under a relative name
        // is found by the player under the same name.
        files.setAssetRoot(directory.path());
        files.setWritablePath(directory.path());
        writeTone(kMusic, kMusicPitch);
        writeTone(kEffect, kEffectPitch);
        files.writeFile("sounds/broken.ogg", "OggS and no more");
    }

    /// Half a second.
    void writeTone(const std::string& name, int pitch) {
        std::vector<std::int16_t> samples(kRate / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(kAmplitude * std::sin(phase(pitch, i)));
        // oggenc is told that the input is raw with one channel and takes its defaults for the
        // rest, 16 bits at 44100 Hz. The samples must therefore stay 16-bit at kRate. The tests
        // need oggenc installed.
        files.writeFile("tone.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        const std::string encode = "cd '" + files.assetRoot() + "' && oggenc -Q -r -C 1 -o " + name + " tone.raw";
        ASSERT_EQ(std::system(encode.c_str()), 0);
    }

    // A looping sound, or one that is stopped by hand, adds nothing to the list.
    int playAndWatch(const char* path, bool loop = false, float volume = 1) {
        const int id = player.play(path, loop, volume);
        player.setFinishCallback(id, [this](int, const std::string& name) { finished.push_back(name); });
        return id;
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) player.update(1.0f / 60);
    }

    FileUtils& files = FileUtils::getInstance();
    test::TempDirectory directory;
    std::vector<std::string> finished;
    // Declared last and so destroyed first, while the list its callbacks write to and the
    // directory it plays from still exist.
    AudioPlayer player;
};

TEST_F(AudioPlayerTest, SilentSoundsLastTheirLengthInGameTime) {
    const int music = playAndWatch(kMusic, true);
    const int effect = playAndWatch(kEffect);
    player.stop(playAndWatch(kEffect));
    // Half a second is 30 frames. The effect gets 20 before the pause and 9 after it, so the next
    // one ends it; the 100 paused frames do not count.
    runFrames(20);
    player.pauseAll();
    runFrames(100);
    EXPECT_EQ(player.getState(effect), State::paused);
    player.resumeAll();
    runFrames(9);
    EXPECT_TRUE(finished.empty());
    runFrames(1);
    EXPECT_THAT(finished, ElementsAre(kEffect));
    EXPECT_EQ(player.getState(effect), State::stopped);
    EXPECT_THAT(player.sounds(), ElementsAre(testing::Field(&AudioPlayer::Sound::id, music)));
}

TEST_F(AudioPlayerTest, AFinishCallbackMayUseThePlayer) {
    // The effect ends at frame 30, and its callback empties the player and starts the music from
    // within that update. The music needs 30 frames more, so 60 are just enough.
    player.setFinishCallback(player.play(kEffect), [&](int, const std::string&) {
        player.stopAll();
        playAndWatch(kMusic);
    });
    runFrames(60);
    EXPECT_THAT(finished, ElementsAre(kMusic));
}

TEST_F(AudioPlayerTest, WithoutASoundCardMissingAndBrokenFilesAreStillReported) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(player.openDevice());
    // A playable file gets an id even with no device, so an invalid id speaks of the file and not
    // of the sound card.
    EXPECT_NE(player.play(kEffect), AudioPlayer::kInvalidId);
    EXPECT_EQ(player.play("sounds/absent.ogg"), AudioPlayer::kInvalidId);
    EXPECT_EQ(player.play("sounds/broken.ogg"), AudioPlayer::kInvalidId);
    EXPECT_THAT(missing::names(), ElementsAre("sounds/absent.ogg", "sounds/broken.ogg"));
}

/// SDL's disk driver writes the mix, 16-bit stereo, to a file.
class MixerTest : public AudioPlayerTest {
protected:
    void SetUp() override {
        AudioPlayerTest::SetUp();
        // SDL reads these variables when its audio starts, so they have to be set before the
        // device is opened.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
        ASSERT_TRUE(player.openDevice());
    }

    // The mix grows in real time beside the test, so this sleeps between updates. It gives up
    // after 6000 rounds, at least 30 s.
    void runUntil(const std::function<bool()>& done) {
        for (int wait = 0; !done(); ++wait) {
            ASSERT_LT(wait, 6000);
            std::this_thread::sleep_for(5ms);
            runFrames(1);
            Scheduler::getInstance().update(0);
        }
    }

    /// How much of a pitch was heard, in seconds at full volume.
    double heard(int pitch) {
        // In a window of 1/40 s, 440 Hz makes 11 turns and 1000 Hz makes 25, so a tone measured
        // against the other pitch nearly cancels out. Adding up window by window also keeps a loop
        // or a jump, which shifts the phase, from cancelling what was heard earlier.
        constexpr std::size_t kWindow = kRate / 40;
        const std::string bytes = files.readText(mixFile);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        double total = 0;
        for (std::size_t start = 0; start + kWindow <= samples.size() / 2; start += kWindow) {
            double sine = 0;
            double cosine = 0;
            // The sine and cosine sums together give the strength whatever the phase. The even
            // samples are the left channel, which is enough here.
            for (std::size_t frame = start; frame < start + kWindow; ++frame) {
                sine += samples[frame * 2] * std::sin(phase(pitch, frame));
                cosine += samples[frame * 2] * std::cos(phase(pitch, frame));
            }
            total += std::hypot(sine, cosine);
        }
        // A tone of amplitude A over N frames adds up to about A x N / 2, so the result is N /
        // kRate times the volume: half a second at volume 0.5 gives 0.25.
        return 2 * total / kAmplitude / kRate;
    }

    void letTheMixRun(double seconds) {
        // A stereo frame takes four bytes, so 0.1 s is 17640 bytes. Waiting for them gives sound
        // that was already played time to reach the file.
        const auto target = static_cast<double>(std::filesystem::file_size(mixFile)) + seconds * kRate * 4;
        runUntil([&] { return static_cast<double>(std::filesystem::file_size(mixFile)) > target; });
    }

    std::string mixFile = directory.path() / "mix.raw";
};

TEST_F(MixerTest, MusicAndEffectsAreHeardTogetherAtTheirVolumes) {
    playAndWatch(kMusic, false, 0.5f);
    playAndWatch(kEffect);
    runUntil([&] { return finished.size() == 2; });
    letTheMixRun(0.1);
    EXPECT_NEAR(heard(kMusicPitch), 0.25, 0.03);
    EXPECT_NEAR(heard(kEffectPitch), 0.5, 0.04);
}

TEST_F(MixerTest, APausedSoundWaitsAndGoesOnFromWhereItIsPut) {
    // Starting at volume 0 keeps what is mixed before the pause out of the measurement. Put at 0.3
    // s, a tone of 0.5 s has 0.2 s left to be heard.
    const int ids[] = {playAndWatch(kMusic, false, 0), playAndWatch(kEffect, false, 0)};
    player.pauseAll();
    for (const int id : ids) {
        player.setVolume(id, 1);
        EXPECT_TRUE(player.setPosition(id, 0.3f));
    }
    letTheMixRun(0.3);
    EXPECT_EQ(heard(kMusicPitch) + heard(kEffectPitch), 0);

    player.resumeAll();
    runUntil([&] { return finished.size() == 2; });
    letTheMixRun(0.1);
    EXPECT_NEAR(heard(kMusicPitch), 0.2, 0.03);
    EXPECT_NEAR(heard(kEffectPitch), 0.2, 0.03);
}

TEST_F(MixerTest, NewMusicTakesOverAndLoops) {
    const int old = player.play(kMusic, true, 0);
    player.pause(old);
    playAndWatch(kMusic, true);
    // Stopping the old music after the new has begun must leave the new playing, though both come
    // from the same file.
    player.stop(old);
    letTheMixRun(1.2);
    EXPECT_TRUE(finished.empty());
    // The tone lasts 0.5 s, so more than 0.9 s of it can come from looping alone.
    EXPECT_GT(heard(kMusicPitch), 0.9);
}

TEST_F(MixerTest, AnotherThreadMayPauseWhileSoundsLoadAndPlay) {
    // Leaving the test asks this thread to stop and joins it, before the fixture destroys the
    // player.
    const std::jthread advert([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(100us)) {
            player.pauseAll();
            player.resumeAll();
        }
    });
    std::vector<bool> loaded;
    for (const char* path : {kEffect, "sounds/broken.ogg"})
        player.preload(path, [&](bool ok) { loaded.push_back(ok); });
    // The sounds loop, so none makes room by ending. Of the 100 asked for, 32 remain.
    for (int i = 0; i < 100; ++i) player.play(kEffect, true);
    runUntil([&] { return loaded.size() == 2; });
    EXPECT_THAT(loaded, ElementsAre(true, false));
    EXPECT_EQ(player.sounds().size(), 32);

    // Uncaching a file also ends the sounds that play it, yet the file can be played again.
    player.uncache(kEffect);
    EXPECT_TRUE(player.sounds().empty());
    EXPECT_NE(player.play(kEffect), AudioPlayer::kInvalidId);
}

}  // namespace
}  // namespace engine
