/*
 * Checks the audio manager by what the player holds afterwards: the paths, volumes and states of
 * its sounds. The fixture loads the shipped sound table before each test, and stage time moves
 * fades on and lets effects end. The last test alone opens a device, SDL's disk driver, and looks
 * for the effect in the mix that was written.
 */
#include "app/AudioManager.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/SoundNames.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/files/FileUtils.h"
#include "engine/store/Preferences.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

class AudioManagerTest : public Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio.loadConfigFile("config/config_sound.json")); }

    bool loadTable(std::string_view json) {
        const std::string path = stage.directory() / "table.json";
        FileUtils::getInstance().writeFile(path, json);
        return audio.loadConfigFile(path);
    }

    test::Stage stage;
    AudioManager& audio = AudioManager::getInstance();
    AudioPlayer& player = AudioPlayer::getInstance();
};

TEST_F(AudioManagerTest, MusicFadesFromOnePieceToTheNextAndIsNotRestarted) {
    audio.playBgm(music::kOpening);
    const int opening = player.sounds().at(0).id;
    // The same piece again adds no second sound and leaves the volume at full.
    audio.playBgm(music::kOpening, 1);
    EXPECT_EQ(player.sounds().size(), 1u);
    EXPECT_EQ(player.getVolume(opening), 1);

    // Fades in over 1 second while the old piece fades out over 2. After half a second that makes
    // 0.5 and 1 - 0.5 / 2 = 0.75, and the 3 paused seconds change neither.
    audio.playBgm(music::kStage, 1, 2);
    const int battle = player.sounds().at(1).id;
    stage.wait(0.5f);
    audio.pauseAll();
    stage.wait(3);
    EXPECT_NEAR(player.getVolume(battle), 0.5, 0.01);
    EXPECT_NEAR(player.getVolume(opening), 0.75, 0.01);

    audio.resumeAll();
    stage.wait(2);
    EXPECT_EQ(player.getVolume(battle), 1);
    EXPECT_EQ(player.getState(opening), AudioPlayer::State::stopped);

    audio.pauseBgm();
    // Asking for the piece that is paused makes it play on.
    audio.playBgm(music::kStage);
    EXPECT_EQ(player.getState(battle), AudioPlayer::State::playing);
}

TEST_F(AudioManagerTest, UnmutingBringsBackTheMusicThatTheScreenAskedForLast) {
    const auto heard = [&] {
        std::vector<std::string> paths;
        for (const AudioPlayer::Sound& sound : player.sounds()) paths.push_back(sound.path);
        return paths;
    };
    audio.playBgm(music::kCasino);
    const auto casino = heard();
    audio.playBgm(music::kStage);
    const auto battle = heard();
    ASSERT_THAT(battle, SizeIs(1));
    // The comparisons below would prove nothing if both names led to the same file.
    ASSERT_NE(casino, battle);

    audio.setMuted(true);
    // A request while muted starts nothing but is remembered, and replaces the piece from before.
    audio.playBgm(music::kCasino);
    EXPECT_THAT(heard(), IsEmpty());
    audio.setMuted(false);
    EXPECT_EQ(heard(), casino);
    // The music comes back from silence with a fade, which is over within 1.2 seconds.
    EXPECT_EQ(player.sounds().at(0).volume, 0);
    stage.wait(1.2f);
    EXPECT_EQ(player.sounds().at(0).volume, 1);

    audio.setMuted(true);
    audio.stopBgm();
    audio.setMuted(false);
    EXPECT_THAT(heard(), IsEmpty()) << "the screen had asked for silence";

    audio.playBgm(music::kStage);
    audio.setBgm(false);
    audio.setMuted(true);
    audio.setMuted(false);
    EXPECT_THAT(heard(), IsEmpty()) << "the player's switch was overruled";
    // The mute round after this finds the piece that was last asked for before the switch went
    // off.
    audio.setBgm(true);
    audio.setMuted(true);
    audio.setMuted(false);
    EXPECT_EQ(heard(), battle) << "switching the music off made the screen's music forgotten";
}

TEST_F(AudioManagerTest, TwentyEffectsPlayAtOnceAndRefusedOnesTakeNoPlace) {
    EXPECT_FALSE(loadTable("[]"));
    // Wrong types and a missing file don't stop this table from loading, and the effects of the
    // shipped one can still be played after it.
    ASSERT_TRUE(loadTable(R"({"BGM": 5, "SFX": [7, {"name": 1}, {"name": "lost", "file": "sounds/lost.ogg"}]})"));
    for (int i = 0; i < 30; ++i) audio.playSfx("lost");
    for (int i = 0; i < 19; ++i) audio.playSfx(sfx::kMonsterAttackAlert, true);
    // The 30 lost effects take no place, so 19 + 2 = 21 are asked for and one of these two is
    // refused.
    for (int i = 0; i < 2; ++i) audio.playSfx(sfx::kNormalButton);
    EXPECT_EQ(player.sounds().size(), 20u);

    // Long enough for the button's sound to end, while the 19 repeating alerts go on.
    stage.wait(3);
    audio.playSfx(sfx::kCloseButton, true);
    EXPECT_EQ(player.sounds().size(), 20u) << "the finished effect left its place";
    // Stops one of the 19 alerts, not all of them: 20 becomes 19.
    audio.stopSfx(sfx::kMonsterAttackAlert);
    EXPECT_EQ(player.sounds().size(), 19u);
    audio.stopSfx();
    EXPECT_THAT(player.sounds(), IsEmpty());
}

TEST_F(AudioManagerTest, TheMasterSwitchSilencesEverythingAndIsStored) {
    audio.playBgm(music::kStage);
    audio.playSfx(sfx::kMonsterAttackAlert, true);
    audio.setAudio(false);
    audio.playSfx(sfx::kNormalButton);
    audio.playBgm(music::kOpening);
    EXPECT_THAT(player.sounds(), IsEmpty());
    for (const char* key : {"KEY_AUDIO", "KEY_AUDIO_BGM", "KEY_AUDIO_SFX"}) {
        // The default is true, so a key that was never written fails the check.
        EXPECT_FALSE(Preferences::getInstance().getBool(key, true)) << key;
    }

    audio.setAudio(true);
    audio.setSfxVolume(0.25f, false);
    audio.playSfx(sfx::kNormalButton);
    // The effect is alone: music asked for while the switch was off hasn't started.
    EXPECT_THAT(player.sounds(), ElementsAre(Field(&AudioPlayer::Sound::volume, 0.25f)));
}

TEST_F(AudioManagerTest, AnEffectReachesTheSoundCard) {
    const std::string mixFile = stage.directory() / "mix.raw";
    // Both variables have to be set before the device opens, since SDL reads them then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
    ASSERT_TRUE(player.openDevice());

    audio.playSfx(sfx::kNormalButton);
    // The device plays in real time, so this waits up to 6000 * 5 ms = 30 seconds for the effect
    // to end.
    for (int wait = 0; wait < 6000 && !player.sounds().empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stage.frames(1);
    }
    // Closes the device first, so that the file is complete when it is read.
    player.shutdown();
    EXPECT_GT(std::ranges::count_if(FileUtils::getInstance().readText(mixFile), [](char byte) { return byte != 0; }),
              1000);
}

}  // namespace
}  // namespace quorvane
