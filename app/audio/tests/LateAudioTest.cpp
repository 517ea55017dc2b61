#include <gtest/gtest.h>

#include <memory>

#include "audio/LateAudioSystem.h"
#include "engine/AudioPlayer.h"

namespace tabiji::app {
namespace {

// What the game asked for before the back end arrived carries over to it: the
// volume and the music (from its beginning), but not the effects of the past.
TEST(LateAudioTest, AttachCarriesStateOverAndThenForwards) {
  LateAudioSystem late;
  auto bgm = late.CreatePlayer("BGM");
  auto se = late.CreatePlayer("SE");
  bgm->SetVolume(0.4f);
  bgm->Play("town", true);
  se->PlayOneShot("click");
  EXPECT_TRUE(bgm->IsPlaying());
  EXPECT_EQ(bgm->CurrentClip(), "town");

  auto real = std::make_shared<engine::RecordingAudioSystem>();
  late.Attach(real);
  auto realBgm = real->Player("BGM");
  auto realSe = real->Player("SE");
  ASSERT_NE(realBgm, nullptr);
  ASSERT_NE(realSe, nullptr);
  EXPECT_FLOAT_EQ(realBgm->Volume(), 0.4f);
  EXPECT_EQ(realBgm->CurrentClip(), "town");
  EXPECT_TRUE(realBgm->IsLooping());
  EXPECT_TRUE(realSe->OneShots().empty());
  EXPECT_FALSE(realSe->IsPlaying());

  se->PlayOneShot("click");
  bgm->Stop();
  EXPECT_EQ(realSe->OneShots(), std::vector<std::string>{"click"});
  EXPECT_FALSE(realBgm->IsPlaying());
  EXPECT_FALSE(bgm->IsPlaying());

  // Players made afterwards go straight to the back end.
  late.CreatePlayer("extra")->Play("battle", false);
  EXPECT_EQ(real->Player("extra")->CurrentClip(), "battle");
}

}  // namespace
}  // namespace tabiji::app
