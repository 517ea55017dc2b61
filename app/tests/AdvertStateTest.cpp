#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "bridge/SceneBridge.h"
#include "engine/AdService.h"
#include "engine/Scene.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

// The advert state over the offline ad service, driven as the game drives it:
// the service's Update once a frame with the frame's real seconds, then a sync.
class AdvertStateTest : public testing::Test {
 protected:
  AdvertStateTest()
      : ads_(std::make_shared<engine::OfflineAdService>()),
        scoped_(ads_),
        bridge_(scene_, sprites_),
        spy_(bridge_.Adverts(), &AdvertState::changed) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene_.Tick(1.0f / 30.0f);
      ads_->Update(scene_.GetTime().unscaledDeltaTime);
      bridge_.Sync();
    }
  }
  AdvertState& State() { return *bridge_.Adverts(); }

  std::shared_ptr<engine::OfflineAdService> ads_;
  engine::ScopedAdService scoped_;
  engine::Scene scene_;
  tabiji::SpriteMap sprites_;
  SceneBridge bridge_;
  QSignalSpy spy_;
};

TEST_F(AdvertStateTest, TheBannerShowsOnceLoaded) {
  ads_->CreateBanner("banner", engine::AdPosition::Top);
  Frames(1);
  EXPECT_FALSE(State().BannerShown()) << "created but not loaded";
  ads_->LoadBanner();
  Frames(1);
  EXPECT_TRUE(State().BannerShown());
  EXPECT_EQ(spy_.count(), 1);
  Frames(10);
  EXPECT_EQ(spy_.count(), 1) << "nothing moved, nothing raised";
}

TEST_F(AdvertStateTest, TheVideoCountsDownTheSecondsTheServicePlaysIt) {
  ads_->SetVideoSeconds(3.0f);
  ads_->LoadRewardedVideo("video");
  bridge_.Sync();
  EXPECT_FALSE(State().VideoShowing()) << "loaded is not showing";

  ads_->ShowRewardedVideo();
  bridge_.Sync();  // as after the tap that chose to watch
  EXPECT_TRUE(State().VideoShowing());
  EXPECT_EQ(State().SecondsLeft(), 3);
  EXPECT_EQ(State().Progress(), 0.0);
  EXPECT_EQ(State().VideoSeconds(), 3.0);

  Frames(1);
  EXPECT_EQ(State().SecondsLeft(), 3) << "rounded up";
  Frames(29);
  EXPECT_EQ(State().SecondsLeft(), 2);
  EXPECT_NEAR(State().Progress(), 1.0 / 3.0, 1e-3);
  Frames(30);
  EXPECT_EQ(State().SecondsLeft(), 1);

  // The count ends with the video, on the same frame.
  while (ads_->IsShowing()) {
    EXPECT_TRUE(State().VideoShowing());
    EXPECT_GE(State().SecondsLeft(), 1);
    Frames(1);
  }
  EXPECT_FALSE(State().VideoShowing());
  EXPECT_EQ(State().SecondsLeft(), 0);
  EXPECT_EQ(State().Progress(), 0.0);

  // A second video counts from its own start.
  ads_->LoadRewardedVideo("video");
  ads_->ShowRewardedVideo();
  Frames(1);
  EXPECT_EQ(State().SecondsLeft(), 3);
}

TEST_F(AdvertStateTest, AVideoClosedEarlyLeavesTheScreen) {
  ads_->LoadRewardedVideo("video");
  ads_->ShowRewardedVideo();
  Frames(10);
  ASSERT_TRUE(State().VideoShowing());
  ads_->CloseEarly();
  Frames(1);
  EXPECT_FALSE(State().VideoShowing());
}

// An advertising SDK of its own draws its banner and video itself.
class SdkAdService : public engine::IAdService {
 public:
  void Initialize(const std::string&) override {}
  void CreateBanner(const std::string&, engine::AdPosition) override {}
  void LoadBanner() override {}
  void LoadRewardedVideo(const std::string&) override {}
  bool IsRewardedVideoLoaded() const override { return true; }
  void ShowRewardedVideo() override {}
};

TEST(AdvertStateOtherServiceTest, AnotherServiceIsNotDrawn) {
  engine::ScopedAdService scoped(std::make_shared<SdkAdService>());
  AdvertState state;
  state.Poll();
  EXPECT_FALSE(state.BannerShown());
  EXPECT_FALSE(state.VideoShowing());
  EXPECT_EQ(state.SecondsLeft(), 0);
}

}  // namespace
}  // namespace tabiji::app
