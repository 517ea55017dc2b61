/*
 * Checks SoundMgr against a recording audio system that notes each request instead of making
 * sound. The fixture installs that system, lets the manager create its music and effects players,
 * then picks them up by name and sets the clips. Tests call the Play methods and read the requests
 * from the two players. Delayed and repeated effects need Run to move the scene's clock, since
 * they wait on game time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

using engine::AudioRequestKind;

// A scene with the sound manager and every clip set; the players it made are
// the recording ones of the audio system installed for the test.
struct SoundFixture {
  std::shared_ptr<engine::RecordingAudioSystem> audio =
      std::make_shared<engine::RecordingAudioSystem>();
  // The order of these members matters: the recording system must be installed before the manager
  // is added, because the manager makes its players then, and they can be fetched by name just
  // after that. In reverse, the scene is gone before the system is taken out.
  engine::ScopedAudioSystem scoped{audio};
  engine::Scene scene;
  SoundMgr& sound = scene.CreateObject("SoundMgr").AddComponent<SoundMgr>();
  std::shared_ptr<engine::RecordingAudioPlayer> bgm = audio->Player("BGM");
  std::shared_ptr<engine::RecordingAudioPlayer> se = audio->Player("SE");

  SoundFixture() {
    sound.bgms = {"town", "forest"};
    // The second clip is there to show that PlayAttackSE takes the first.
    sound.attacks = {"slash", "unused"};
    sound.button = "button";
    sound.heal = "heal";
    sound.dead = "dead";
    sound.crit = "crit";
    sound.guard = "guard";
    sound.evade = "evade";
    sound.rareGet = "rareGet";
    sound.walking2 = "walking2";
    sound.eventSuccess = "eventSuccess";
    sound.eventFailed = "eventFailed";
  }

  int Plays() const {
    int n = 0;
    // Counting Play requests reveals a restart of the same track, which the current clip's name
    // would not show.
    for (const auto& r : bgm->Requests()) n += r.kind == AudioRequestKind::Play ? 1 : 0;
    return n;
  }
  void Run(float seconds, float dt = 0.05f) {
    // dt is real time; the scene applies its own time scale on top.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.Tick(dt);
  }
};

TEST(SoundMgrTest, InitMakesAMusicAndAnEffectsPlayerAtFullVolume) {
  SoundFixture f;
  ASSERT_NE(f.bgm, nullptr);
  ASSERT_NE(f.se, nullptr);
  ASSERT_EQ(f.sound.audioSources.size(), 2u);
  EXPECT_EQ(f.sound.audioSources[SoundMgr::BGM_SOURCE].get(), f.bgm.get());
  EXPECT_EQ(f.sound.audioSources[SoundMgr::SE_SOURCE].get(), f.se.get());
  EXPECT_EQ(SoundMgr::Instance(), &f.sound);
  EXPECT_EQ(f.audio->Players().size(), 2u);  // once, however often it is reached
  EXPECT_EQ(f.sound.BGMVolume(), 1.0f);
  EXPECT_EQ(f.sound.SEVolume(), 1.0f);

  f.sound.SetBGMVolume(0.25f);
  EXPECT_EQ(f.sound.BGMVolume(), 0.25f);
  // Each player keeps its own volume, so setting the music leaves the effects alone.
  EXPECT_EQ(f.sound.SEVolume(), 1.0f);
  f.sound.InitVolume(0.5f, 0.75f);
  EXPECT_EQ(f.bgm->Volume(), 0.5f);
  EXPECT_EQ(f.se->Volume(), 0.75f);
}

TEST(SoundMgrTest, MusicGoesOnSwitchesAndFallsBackToTheTownTrack) {
  SoundFixture f;
  engine::LogCapture capture;
  f.sound.PlayBGM(0);
  EXPECT_EQ(f.bgm->CurrentClip(), "town");
  EXPECT_TRUE(f.bgm->IsLooping());
  f.sound.PlayBGM(0);
  EXPECT_EQ(f.Plays(), 1) << "the same track must not restart";

  f.sound.PlayBGM(1);
  EXPECT_EQ(f.bgm->CurrentClip(), "forest");
  EXPECT_EQ(f.Plays(), 2);

  // Two tracks are set, so index 2 is out of range: the manager logs it and turns to the first
  // track. That is the third Play, after town and forest.
  f.sound.PlayBGM(2);
  EXPECT_TRUE(capture.Contains("Not found Audio:2"));
  EXPECT_EQ(f.bgm->CurrentClip(), "town");
  EXPECT_EQ(f.Plays(), 3);
  // Out of range while the town track plays: it goes on.
  f.sound.PlayBGM(-1);
  EXPECT_TRUE(capture.Contains("Not found Audio:-1"));
  EXPECT_EQ(f.Plays(), 3);

  f.sound.StopBGM();
  EXPECT_FALSE(f.bgm->IsPlaying());
  f.sound.PlayBGM(0);
  EXPECT_TRUE(f.bgm->IsPlaying());
  // The rule against restarting holds for a track that is playing; after a stop the same index
  // plays again.
  EXPECT_EQ(f.Plays(), 4);
  EXPECT_TRUE(f.se->Requests().empty());
}

TEST(SoundMgrTest, EachEffectPlaysItsOwnClip) {
  struct Case {
    std::function<void(SoundMgr&)> play;
    std::vector<std::string> clips;
  };
  // An empty list of clips stands for a call that plays nothing. The level-up effect is such a
  // case, and it must not log a missing clip either. Status effects share the heal clip.
  const Case cases[] = {
      {[](SoundMgr& s) { s.PlayButtonSE(); }, {"button"}},
      {[](SoundMgr& s) { s.PlayAttackSE(); }, {"slash"}},
      {[](SoundMgr& s) { s.PlayHealSE(); }, {"heal"}},
      {[](SoundMgr& s) { s.PlayStatusEffectSE(); }, {"heal"}},
      {[](SoundMgr& s) { s.PlayGuardSE(); }, {"guard"}},
      {[](SoundMgr& s) { s.PlayEvadeSE(); }, {"evade"}},
      {[](SoundMgr& s) { s.PlayCliticalAttackSE(); }, {"crit"}},
      {[](SoundMgr& s) { s.PlayEventSE(true); }, {"eventSuccess"}},
      {[](SoundMgr& s) { s.PlayEventSE(false); }, {"eventFailed"}},
      {[](SoundMgr& s) { s.PlayWalkSE(); }, {"walking2"}},
      {[](SoundMgr& s) { s.PlayLevelupSE(); }, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // A new fixture for each case, so that one-shots from earlier cases are not counted.
    SoundFixture f;
    engine::LogCapture capture;
    cases[i].play(f.sound);
    EXPECT_EQ(f.se->OneShots(), cases[i].clips);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(f.bgm->Requests().empty());
  }
}

TEST(SoundMgrTest, DelayedEffectsWaitOnScaledGameTime) {
  SoundFixture f;
  // Started first but heard second: this one waits a second of game time, the other the half
  // second it is given.
  f.sound.PlayDeadSE();
  f.sound.PlayRareGetSE(0.5f);
  f.Run(0.45f);
  EXPECT_TRUE(f.se->OneShots().empty());
  f.Run(0.1f);
  EXPECT_EQ(f.se->OneShots(), (std::vector<std::string>{"rareGet"}));
  f.Run(0.4f);
  EXPECT_EQ(f.se->OneShots().size(), 1u);
  f.Run(0.1f);
  ASSERT_EQ(f.se->OneShots(), (std::vector<std::string>{"rareGet", "dead"}));
  // The wait ends on a tick, so the time may be off by one step of 0.05 plus a little rounding.
  EXPECT_NEAR(f.se->Requests().back().time, 1.0, 0.051);

  // Three times as fast: the second of game time passes in a third of a real one.
  f.se->ClearRequests();
  f.scene.SetTimeScale(3.0f);
  f.sound.PlayDeadSE();
  // 0.3 s at triple speed is 0.9 s of game time, still short of the second; another 0.1 s brings
  // it to 1.2.
  f.Run(0.3f);
  EXPECT_TRUE(f.se->OneShots().empty());
  f.Run(0.1f);
  EXPECT_EQ(f.se->OneShots(), (std::vector<std::string>{"dead"}));
}

TEST(SoundMgrTest, WalkingStepsThreeTimesHalfASecondApart) {
  SoundFixture f;
  const double start = f.scene.GetTime().time;
  f.sound.PlayWalkSE2();
  // The steps fall at 0, 0.5 and 1 s. Running on to 2 s would catch a fourth at 1.5.
  f.Run(2.0f);
  ASSERT_EQ(f.se->OneShots(), (std::vector<std::string>(3, "walking2")));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(f.se->Requests()[i].time - start, 0.5 * static_cast<double>(i), 0.051);
  }
}

TEST(SoundMgrTest, AMissingClipOnlyWritesTheLogLine) {
  SoundFixture f;
  // Cleared after the fixture has set them; an empty clip name and an empty list of attacks are
  // both treated as missing.
  f.sound.dead.clear();
  f.sound.attacks.clear();
  f.sound.button.clear();
  engine::LogCapture capture;
  f.sound.PlayDeadSE();
  f.sound.PlayAttackSE();
  f.sound.PlayButtonSE();
  // The dead effect looks for its clip after its delay, so the time must pass before its log line
  // can be counted with the other two.
  f.Run(1.5f);
  EXPECT_EQ(capture.Count("Missing Audio"), 3);
  EXPECT_TRUE(f.se->Requests().empty());
  EXPECT_FALSE(f.sound.HasRunningRoutines());
}

}  // namespace
}  // namespace tabiji
