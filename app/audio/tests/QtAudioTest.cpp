/*
 * Tests the Qt sound system and its players on WAV files written to a temporary folder. AudioTest
 * writes the files, and most of its tests use the silent output, where state and log lines can be
 * checked without a sound device. PlaybackTest opens the default output instead. Its tests wait by
 * running Qt's events, because the end of a clip and a playback error reach the player through
 * signals.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "audio/QtAudioPlayer.h"
#include "audio/QtAudioSystem.h"
#include "engine/Log.h"
#include "scene/SoundClips.h"

namespace tabiji::app {
namespace {

using engine::LogCapture;

// A 16-bit mono sine of `seconds`, as a WAV file (of another format code when asked).
void WriteWav(const QString& path, double seconds, std::uint16_t format = 1) {
  const std::uint32_t rate = 22050;
  // 0.4 seconds make 8820 frames, and at two bytes a frame 17640 bytes of data.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  QByteArray data;
  for (std::uint32_t i = 0; i < frames; ++i) {
    auto sample = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440.0 / rate));
    // WAV samples are stored low byte first.
    data.append(static_cast<char>(sample & 0xff));
    data.append(static_cast<char>((sample >> 8) & 0xff));
  }
  auto u32 = [](QByteArray& b, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xff));
  };
  auto u16 = [](QByteArray& b, std::uint16_t v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>(v >> 8));
  };
  QByteArray file("RIFF");
  // The RIFF length leaves out its own first 8 bytes: the headers take 44 bytes, so 36 of them
  // count, plus the data. For 4410 bytes of data it is 4446.
  u32(file, 36 + data.size());
  file.append("WAVEfmt ");
  u32(file, 16);
  u16(file, format);
  u16(file, 1);
  u32(file, rate);
  // Bytes per second: one channel of 16 bits takes 2 bytes a frame, which the next field states as
  // well.
  u32(file, rate * 2);
  u16(file, 2);
  u16(file, 16);
  file.append("data");
  u32(file, data.size());
  file.append(data);
  QFile out(path);
  // A failed ASSERT leaves only this helper; the test that called it goes on, already marked as
  // failed.
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(file);
}

// Runs Qt's events until `done` holds or `ms` pass.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  // The condition is tried before the clock, so one that holds already succeeds without running
  // any events.
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    // At most 20 ms of events at a time, so that the condition and the time limit are looked at
    // often.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A sounds folder with a short music loop, a short effect and a long one.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test's body from running on a folder that is not there.
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QDir(root_.path()).mkdir("sounds"));
    // The sounds lie one level below the temporary folder, which leaves room for a file outside
    // the sounds folder that no clip id may reach.
    folder_ = QDir(root_.path()).filePath("sounds");
    WriteWav(Path("bgm_town"), 0.4);
    WriteWav(Path("se_button"), 0.1);
    // Long enough for several copies started one after another to sound together.
    WriteWav(Path("se_long"), 1.5);
  }

  QString Path(const std::string& id) const {
    return QDir(folder_).filePath(QString::fromStdString(id) + ".wav");
  }

  // Removes the folder and the files in it when the fixture is destroyed.
  QTemporaryDir root_;
  QString folder_;
};

TEST_F(AudioTest, SilentPlayerKeepsTheStateOfTheHeadlessOne) {
  auto system = QtAudioSystem::Create(folder_, QtAudioSystem::Output::Silent);
  auto player = system->CreatePlayer("BGM");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentClip(), "");

  player->Play("bgm_town", true);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->CurrentClip(), "bgm_town");
  // An effect leaves the current clip alone; only Play changes it.
  player->PlayOneShot("se_button");
  EXPECT_EQ(player->CurrentClip(), "bgm_town");

  player->Play("se_button", false);
  EXPECT_EQ(player->CurrentClip(), "se_button");
  EXPECT_TRUE(player->IsPlaying());

  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  // Stop ends the playing but does not forget the clip.
  EXPECT_EQ(player->CurrentClip(), "se_button");
  EXPECT_FALSE(system->HasOutput());
}

TEST_F(AudioTest, VolumeIsClamped) {
  auto system = QtAudioSystem::Create(folder_, QtAudioSystem::Output::Silent);
  auto player = system->CreatePlayer("SE");
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
  struct Case {
    float in;
    float out;
  };
  // All rows go to the same player in turn, so the last one also shows that full volume comes back
  // after the zeros.
  for (Case c : {Case{0.25f, 0.25f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f},
                 Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{1.0f, 1.0f}}) {
    player->SetVolume(c.in);
    EXPECT_FLOAT_EQ(player->Volume(), c.out) << c.in;
  }
}

TEST_F(AudioTest, MissingFileIsLoggedOnceAndDoesNotPlay) {
  LogCapture capture;
  auto system = QtAudioSystem::Create(folder_, QtAudioSystem::Output::Silent);
  auto bgm = system->CreatePlayer("BGM");
  auto se = system->CreatePlayer("SE");

  bgm->Play("bgm_lake", true);
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_EQ(bgm->CurrentClip(), "bgm_lake");
  bgm->Play("bgm_lake", true);
  // The key of a missing clip holds its id and not the player's name, so two calls on one player
  // and one on another still make a single line.
  se->PlayOneShot("bgm_lake");
  se->PlayOneShot("se_heal");
  se->PlayOneShot("se_heal");

  EXPECT_EQ(capture.Count("Missing sound file for \"bgm_lake\""), 1);
  EXPECT_TRUE(capture.Contains(Path("bgm_lake").toStdString()));
  EXPECT_EQ(capture.Count("Missing sound file for \"se_heal\""), 1);

  // A clip that cannot play still replaces the one before.
  bgm->Play("bgm_town", true);
  EXPECT_TRUE(bgm->IsPlaying());
  bgm->Play("bgm_lake", true);
  EXPECT_FALSE(bgm->IsPlaying());
}

TEST_F(AudioTest, DamagedFileIsLoggedOnceAndDoesNotPlay) {
  auto write = [&](const std::string& id, const QByteArray& bytes) {
    QFile file(Path(id));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // This file and the next, of 11 bytes, are both shorter than the 12 bytes that the RIFF header
  // takes.
  write("se_empty", {});
  write("se_text", "not a sound");
  QFile whole(Path("se_button"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  // The data chunk claims 4410 bytes from offset 44 and so would end at 4454, far past the 100
  // bytes kept.
  write("se_cut", whole.read(100));  // the header promises far more
  whole.seek(0);
  // 36 bytes are the 12 of the RIFF header and the 24 of the format chunk. The walk over the
  // chunks then has no room for another header and ends without data.
  write("se_nodata", whole.read(36));  // the format, and no data

  LogCapture capture;
  auto system = QtAudioSystem::Create(folder_, QtAudioSystem::Output::Silent);
  auto player = system->CreatePlayer("SE");
  for (std::string id : {"se_empty", "se_text", "se_cut", "se_nodata"}) {
    player->Play(id, true);
    EXPECT_FALSE(player->IsPlaying()) << id;
    // Play and PlayOneShot both go through Resolve and report under the same key, so the count
    // stays at one.
    player->PlayOneShot(id);
    EXPECT_EQ(capture.Count("Sound file for \"" + id + "\" cannot be read"), 1) << id;
  }
  player->Play("se_button", false);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(AudioTest, ClipIdsNameFilesInTheSoundsFolderOnly) {
  // Files that a path in a clip id would reach.
  WriteWav(QDir(root_.path()).filePath("secret.wav"), 0.1);
  ASSERT_TRUE(QDir(folder_).mkdir("sub"));
  WriteWav(QDir(folder_).filePath("sub/se.wav"), 0.1);

  LogCapture capture;
  auto system = QtAudioSystem::Create(folder_, QtAudioSystem::Output::Silent);
  auto player = system->CreatePlayer("SE");
  // Paths upwards, downwards and from the root, and ids that only hold a character outside the
  // permitted set. The last id is given its length of 11 so that the zero byte and the x after it
  // are kept; as a plain literal it would end at the zero and be a valid id.
  const std::vector<std::string> ids = {
      "../secret",     "sub/se",      "",
      "se_button.wav", "se button",   "..",
      "sub\\se",       "/etc/passwd", std::string("se_button\0x", 11)};
  for (const std::string& id : ids) {
    player->Play(id, false);
    EXPECT_FALSE(player->IsPlaying()) << id;
    // Resolves the id a second time, which must be refused again without another log line.
    EXPECT_FALSE(system->Resolve(id).has_value()) << id;
    EXPECT_EQ(capture.Count("Refused sound clip id \"" + id + "\""), 1) << id;
  }
  EXPECT_TRUE(system->Resolve("se_button").has_value());
}

// Needs no folder or files: only the length and the characters of each id are checked.
TEST(QtAudioSystemIds, AcceptsEveryClipOfTheGame) {
  std::vector<std::string_view> ids(std::begin(SoundClips::BGMS), std::end(SoundClips::BGMS));
  ids.insert(ids.end(),
             {SoundClips::ATTACK, SoundClips::BUTTON, SoundClips::HEAL, SoundClips::DEAD,
              SoundClips::CRIT, SoundClips::GUARD, SoundClips::EVADE, SoundClips::RARE_GET,
              SoundClips::WALKING2, SoundClips::EVENT_SUCCESS, SoundClips::EVENT_FAILED});
  for (std::string_view id : ids) EXPECT_TRUE(QtAudioSystem::IsValidClipId(id)) << id;
}

TEST_F(AudioTest, InstalledAsTheProgramsAudioSystem) {
  engine::ScopedAudioSystem scoped(QtAudioSystem::Create(folder_, QtAudioSystem::Output::Silent));
  auto player = engine::AudioSystem::CreatePlayer("BGM");
  // Stops the test on a null result, since the next line dereferences the same cast.
  ASSERT_NE(dynamic_cast<QtAudioPlayer*>(player.get()), nullptr);
  EXPECT_EQ(dynamic_cast<QtAudioPlayer*>(player.get())->Name(), "BGM");
}

// Without a sound card (a headless machine) the default output mode must not
// crash, must say so once, and the players must keep their state.
TEST_F(AudioTest, WithoutAnOutputSaysSoOnceAndKeepsState) {
  LogCapture capture;
  auto system = QtAudioSystem::Create(folder_);
  // This question already logs the warning on a machine without an output. The answer is kept, so
  // the plays below must not add a second line.
  if (system->HasOutput()) GTEST_SKIP() << "this machine has an audio output";
  auto bgm = system->CreatePlayer("BGM");
  auto se = system->CreatePlayer("SE");
  bgm->Play("bgm_town", true);
  se->PlayOneShot("se_button");
  se->PlayOneShot("se_button");
  EXPECT_TRUE(bgm->IsPlaying());
  EXPECT_EQ(bgm->CurrentClip(), "bgm_town");
  auto* qt = dynamic_cast<QtAudioPlayer*>(se.get());
  // PlayOneShot returns before it makes a voice when there is no output.
  EXPECT_EQ(qt->SoundingOneShots(), 0);
  EXPECT_EQ(capture.Count("No audio output found"), 1);
  bgm->Stop();
  EXPECT_FALSE(bgm->IsPlaying());
}

// Real playback; these need an audio output and skip themselves without one.
class PlaybackTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    system_ = QtAudioSystem::Create(folder_);
    // A skip in SetUp passes over the test's body as well, so the tests below can count on an
    // output.
    if (!system_->HasOutput()) GTEST_SKIP() << "no audio output on this machine";
  }

  // Gives the concrete type, because MusicSounding and SoundingOneShots are not part of
  // IAudioPlayer.
  std::unique_ptr<QtAudioPlayer> MakePlayer(const std::string& name) {
    return std::make_unique<QtAudioPlayer>(system_, name);
  }

  std::shared_ptr<QtAudioSystem> system_;
};

TEST_F(PlaybackTest, LoopKeepsPlayingUntilStopped) {
  auto player = MakePlayer("BGM");
  player->Play("bgm_town", true);
  ASSERT_TRUE(WaitFor([&] { return player->MusicSounding(); }));
  // Past the clip's end (0.4 s) it is still on.
  QElapsedTimer timer;
  timer.start();
  // Used as a pause that keeps Qt's events running: the condition holds after 1000 ms, within the
  // limit of 1500, by which time a clip of 0.4 s has come to its end twice.
  WaitFor([&] { return timer.elapsed() > 1000; }, 1500);
  EXPECT_TRUE(player->MusicSounding());
  EXPECT_TRUE(player->IsPlaying());
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  // IsPlaying drops at once, while Qt's own playback state is given time to follow.
  EXPECT_TRUE(WaitFor([&] { return !player->MusicSounding(); }));
}

TEST_F(PlaybackTest, ClipPlayedOnceEndsOnItsOwn) {
  auto player = MakePlayer("BGM");
  player->Play("se_button", false);
  EXPECT_TRUE(player->IsPlaying());
  // Nothing calls Stop here; the end-of-media handler clears the flag while WaitFor runs the
  // events.
  EXPECT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
  EXPECT_EQ(player->CurrentClip(), "se_button");
}

TEST_F(PlaybackTest, ReplayingTheSameClipStartsItAgain) {
  auto player = MakePlayer("BGM");
  player->Play("se_button", false);
  ASSERT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
  // The source is the same as before, so this takes the path in Play that does not set it again.
  player->Play("se_button", false);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(WaitFor([&] { return player->MusicSounding(); }));
}

TEST_F(PlaybackTest, OneShotsOverlapUpToTheVoiceLimit) {
  auto player = MakePlayer("SE");
  player->Play("bgm_town", true);
  // With a limit of 4 this makes seven requests, three more than the clip has voices.
  for (int i = 0; i < QtAudioPlayer::VOICES_PER_CLIP + 3; ++i) player->PlayOneShot("se_long");
  // Another clip has voices of its own, which is why the expected total is the limit plus one.
  player->PlayOneShot("se_button");
  EXPECT_EQ(player->CurrentClip(), "bgm_town");
  EXPECT_TRUE(
      WaitFor([&] { return player->SoundingOneShots() == QtAudioPlayer::VOICES_PER_CLIP + 1; }));
  // Not an exact count, since the effect of 0.1 s may be over by now.
  EXPECT_LE(player->SoundingOneShots(), QtAudioPlayer::VOICES_PER_CLIP + 1);
  player->Stop();
  EXPECT_EQ(player->SoundingOneShots(), 0);
}

TEST_F(PlaybackTest, UndecodableFileIsLoggedOnceAndStopsCounting) {
  // Shaped like a WAV file, in a format no one decodes.
  WriteWav(Path("se_odd"), 0.2, 0x7777);
  LogCapture capture;
  auto player = MakePlayer("SE");
  player->Play("se_odd", false);
  EXPECT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
  player->PlayOneShot("se_odd");
  player->PlayOneShot("se_odd");
  EXPECT_TRUE(WaitFor([&] { return capture.Count("cannot be read") > 0; }));
  // The condition never holds, so this runs events for 300 ms and lets any repeated error arrive
  // before the lines are counted.
  WaitFor([] { return false; }, 300);
  // One-shots report under the file's name and Play under the clip's id, so the two failures have
  // separate keys and each is logged once.
  EXPECT_EQ(capture.Count("se_odd.wav on SE cannot be read"), 1);
  EXPECT_EQ(capture.Count("Sound \"se_odd\" on SE cannot play"), 1);
  EXPECT_EQ(player->SoundingOneShots(), 0);
}

}  // namespace
}  // namespace tabiji::app
