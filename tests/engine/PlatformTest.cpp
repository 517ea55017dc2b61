#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/AudioPlayer.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// ---- Platform ----

TEST(PlatformTest, HeadlessPlatformRecordsAndLogsRequests) {
  auto platform = std::make_shared<HeadlessPlatform>();
  ScopedPlatform scoped(platform);
  LogCapture capture;
  Platform::Get()->OpenURL("https://example.org/help");
  Platform::Get()->Quit();
  EXPECT_EQ(platform->OpenedURLs(), std::vector<std::string>{"https://example.org/help"});
  EXPECT_EQ(platform->QuitRequests(), 1);
  EXPECT_TRUE(capture.Contains("https://example.org/help"));
  EXPECT_TRUE(capture.Contains("Quit"));
}

// The guard must bring back the earlier platform even when the current one was reset inside its
// scope, as the second block does.
TEST(PlatformTest, ScopedPlatformRestoresThePreviousOne) {
  std::shared_ptr<IPlatform> before = Platform::Get();
  {
    ScopedPlatform scoped(std::make_shared<HeadlessPlatform>());
    EXPECT_NE(Platform::Get(), before);
  }
  EXPECT_EQ(Platform::Get(), before);
  {
    ScopedPlatform scoped(nullptr);
    // After a reset the access point supplies a headless platform, not null.
    Platform::Reset();
    EXPECT_NE(dynamic_cast<HeadlessPlatform*>(Platform::Get().get()), nullptr);
  }
  EXPECT_EQ(Platform::Get(), before);
}

// ---- Advertising ----

// Records the events of one ad service in the order they arrive.
struct AdEventLog {
  std::vector<std::string> events;
  // Declared after the events vector, so the subscriptions are made once it exists and are dropped
  // before it is destroyed. The handlers capture this, so a log must stay where it was
  // constructed.
  AdSubscription rewarded;
  AdSubscription closed;

  explicit AdEventLog(IAdService& ads)
      : rewarded(ads.OnRewarded([this](const AdReward& r) {
          // The cast drops the decimals that to_string would print for a floating-point amount, so
          // 3 reads as "rewarded:stone:3".
          events.push_back("rewarded:" + r.type + ":" + std::to_string(static_cast<int>(r.amount)));
        })),
        closed(ads.OnClosed([this] { events.push_back("closed"); })) {}
};

TEST(PlatformTest, OfflineVideoPlaysInRealTimeThenRewardsAndCloses) {
  OfflineAdService ads;
  ads.SetReward({"stone", 3});
  AdEventLog log(ads);
  ads.Initialize("app-id");
  ads.CreateBanner("banner-unit", AdPosition::Top);
  ads.LoadBanner();
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_TRUE(ads.IsBannerLoaded());
  EXPECT_EQ(ads.BannerPosition(), AdPosition::Top);
  EXPECT_EQ(ads.BannerUnitId(), "banner-unit");

  EXPECT_FALSE(ads.IsRewardedVideoLoaded());
  ads.LoadRewardedVideo("video-unit");
  EXPECT_TRUE(ads.IsRewardedVideoLoaded());

  ads.ShowRewardedVideo();
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsRewardedVideoLoaded()) << "a shown video is used up";
  ads.ShowRewardedVideo();  // a second tap while it plays changes nothing
  // 2.5 + 2.4 gives 4.9 s, just short of the end; the later 0.1 brings it to 5 s.
  ads.Update(2.5f);
  ads.Update(2.4f);
  EXPECT_TRUE(log.events.empty()) << "still playing before 5 s of real time";
  ads.Update(0.1f);
  EXPECT_EQ(log.events, (std::vector<std::string>{"rewarded:stone:3", "closed"}));
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_FALSE(ads.IsRewardedVideoLoaded());
  ads.Update(10.0f);
  EXPECT_EQ(log.events.size(), 2u) << "events come once per video";
}

// The handler loads a new video while the close event is still being raised. The service must have
// finished with the old video by then, or its own cleanup would wipe out the new one.
TEST(PlatformTest, TheNextVideoCanBeRequestedFromTheClosedHandler) {
  OfflineAdService ads;
  ads.SetVideoSeconds(0.0f);
  AdSubscription reload = ads.OnClosed([&ads] { ads.LoadRewardedVideo("video-unit"); });
  ads.LoadRewardedVideo("video-unit");
  ads.ShowRewardedVideo();
  // With a length of zero, an update that passes no time is enough to end the video.
  ads.Update(0.0f);
  EXPECT_TRUE(ads.IsRewardedVideoLoaded());
  // One request came from the test and one from the handler.
  EXPECT_EQ(ads.RewardedVideoRequests(), 2);
}

TEST(PlatformTest, NoFillLeavesTheVideoUnloadedAndShowDoesNothing) {
  OfflineAdService ads;
  AdEventLog log(ads);
  LogCapture capture;
  ads.SetNoFill(true);
  ads.LoadRewardedVideo("video-unit");
  EXPECT_FALSE(ads.IsRewardedVideoLoaded());
  ads.ShowRewardedVideo();
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_TRUE(capture.Contains("without a loaded video"));
  // With nothing showing, neither finishing nor passing time may raise an event.
  ads.Finish();
  ads.Update(10.0f);
  EXPECT_TRUE(log.events.empty());

  ads.SetNoFill(false);
  ads.LoadRewardedVideo("video-unit");
  EXPECT_TRUE(ads.IsRewardedVideoLoaded());
}

TEST(PlatformTest, FinishAndCloseEarlyEndTheVideoAtOnce) {
  OfflineAdService ads;
  AdEventLog log(ads);
  ads.LoadRewardedVideo("u");
  ads.ShowRewardedVideo();
  ads.Finish();
  // No reward was set here, so this is the service's default: type "Reward", amount 1.
  EXPECT_EQ(log.events, (std::vector<std::string>{"rewarded:Reward:1", "closed"}));

  log.events.clear();
  ads.LoadRewardedVideo("u");
  ads.ShowRewardedVideo();
  ads.CloseEarly();
  EXPECT_EQ(log.events, std::vector<std::string>{"closed"}) << "abandoned: no reward";
}

TEST(PlatformTest, DroppedSubscriptionsAreNeverCalled) {
  OfflineAdService ads;
  int rewarded = 0;
  int closed = 0;
  // Declared before the first handler so that its lambda can capture it, but connected after it,
  // so it comes later in the calling order. The first call disconnects it, and the count stays at
  // 1.
  AdSubscription second;
  AdSubscription first = ads.OnRewarded([&](const AdReward&) {
    ++rewarded;
    second.Disconnect();  // an earlier handler may drop a later one mid-raise
  });
  second = ads.OnRewarded([&](const AdReward&) { ++rewarded; });
  {
    // The subscription ends with this block, before any video is shown, so its handler never adds
    // to the count.
    AdSubscription gone = ads.OnClosed([&] { ++closed; });
    EXPECT_TRUE(gone.Connected());
  }
  ads.LoadRewardedVideo("u");
  ads.ShowRewardedVideo();
  ads.Finish();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(second.Connected());
  EXPECT_TRUE(first.Connected());
}

// Destroying the service disconnects what is still subscribed, so the handle reports this and may
// be disconnected again without touching the dead service.
TEST(PlatformTest, SubscriptionOutlivingItsServiceIsHarmless) {
  AdSubscription survivor;
  {
    OfflineAdService ads;
    survivor = ads.OnClosed([] {});
  }
  EXPECT_FALSE(survivor.Connected());
  survivor.Disconnect();
}

TEST(PlatformTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  OfflineAdService ads;
  LogCapture capture;
  bool closed = false;
  // The reward event comes before the close event, so this exception must be caught inside the
  // service for the close handler to run at all.
  AdSubscription bad = ads.OnRewarded([](const AdReward&) { throw std::runtime_error("boom"); });
  AdSubscription good = ads.OnClosed([&] { closed = true; });
  ads.LoadRewardedVideo("u");
  ads.ShowRewardedVideo();
  ads.Finish();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST(PlatformTest, AdServiceDefaultIsOfflineAndReplaceable) {
  // With null installed, the access point falls back to an offline service. The guard also keeps
  // the rest of the test independent of whatever was installed before.
  ScopedAdService guard(nullptr);
  EXPECT_NE(dynamic_cast<OfflineAdService*>(AdService::Get().get()), nullptr);
  auto mine = std::make_shared<OfflineAdService>();
  {
    ScopedAdService scoped(mine);
    EXPECT_EQ(AdService::Get(), mine);
  }
  EXPECT_NE(AdService::Get(), mine);
}

// ---- Audio ----

TEST(PlatformTest, RecordingPlayerRecordsEveryRequest) {
  double now = 0.0;
  // The player takes its time stamps from this function, so the test sets them exactly by changing
  // the variable.
  RecordingAudioPlayer player("BGM", [&now] { return now; });
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.CurrentClip(), "");
  EXPECT_EQ(player.Volume(), 1.0f);

  player.Play("town", true);
  now = 1.5;
  player.SetVolume(0.25f);
  player.PlayOneShot("button");
  now = 2.0;
  player.Stop();

  EXPECT_FALSE(player.IsPlaying());
  // The one-shot "button" played in between did not replace the current clip either.
  EXPECT_EQ(player.CurrentClip(), "town") << "the clip stays set after Stop";
  EXPECT_TRUE(player.IsLooping());
  const auto& r = player.Requests();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, AudioRequestKind::Play);
  EXPECT_EQ(r[0].clipId, "town");
  EXPECT_TRUE(r[0].loop);
  // Each request keeps the volume in force when it was made: 1 here, although it was lowered to
  // 0.25 later, and 0.25 for the one-shot.
  EXPECT_EQ(r[0].volume, 1.0f);
  EXPECT_EQ(r[0].time, 0.0);
  EXPECT_EQ(r[1].kind, AudioRequestKind::SetVolume);
  EXPECT_EQ(r[2].kind, AudioRequestKind::PlayOneShot);
  EXPECT_EQ(r[2].clipId, "button");
  EXPECT_EQ(r[2].volume, 0.25f);
  EXPECT_EQ(r[2].time, 1.5);
  EXPECT_EQ(r[3].kind, AudioRequestKind::Stop);
  EXPECT_EQ(r[3].time, 2.0);
  EXPECT_EQ(player.OneShots(), std::vector<std::string>{"button"});
}

TEST(PlatformTest, VolumeIsClampedToTheUnitRange) {
  RecordingAudioPlayer player;
  player.SetVolume(1.7f);
  EXPECT_EQ(player.Volume(), 1.0f);
  player.SetVolume(-0.5f);
  EXPECT_EQ(player.Volume(), 0.0f);
  // NaN compares false with both bounds, so ordinary clamping would let it through; it has to come
  // out as 0.
  player.SetVolume(std::nanf(""));
  EXPECT_EQ(player.Volume(), 0.0f);
  player.SetVolume(0.4f);
  EXPECT_EQ(player.Volume(), 0.4f);
}

TEST(PlatformTest, RecordingKeepsOnlyTheMostRecentRequests) {
  RecordingAudioPlayer player;
  // Ten requests over the limit push out the ten oldest, "se0" to "se9", which leaves "se10" in
  // front.
  for (size_t i = 0; i < RecordingAudioPlayer::MAX_REQUESTS + 10; ++i) {
    player.PlayOneShot("se" + std::to_string(i));
  }
  ASSERT_EQ(player.Requests().size(), RecordingAudioPlayer::MAX_REQUESTS);
  EXPECT_EQ(player.Requests().front().clipId, "se10");
}

TEST(PlatformTest, RequestsAreStampedWithTheScenesGameTime) {
  Scene scene;
  scene.SetTimeScale(2.0f);
  // No clock is passed in, so the stamps follow the scene: a 0.25 s tick at scale 2 gives 0.5.
  RecordingAudioPlayer player;
  scene.Tick(0.25f);
  player.PlayOneShot("dead");
  EXPECT_DOUBLE_EQ(player.Requests().back().time, scene.GetTime().time);
  EXPECT_DOUBLE_EQ(player.Requests().back().time, 0.5);
}

TEST(PlatformTest, AudioSystemMakesPlayersThatTestsCanReach) {
  auto audio = std::make_shared<RecordingAudioSystem>();
  // Installed before any player is created, because players are made by the system current at that
  // moment.
  ScopedAudioSystem scoped(audio);
  std::shared_ptr<IAudioPlayer> music = AudioSystem::CreatePlayer("BGM");
  std::shared_ptr<IAudioPlayer> effects = AudioSystem::CreatePlayer("SE");
  music->Play("town", true);
  effects->PlayOneShot("heal");
  ASSERT_EQ(audio->Players().size(), 2u);
  EXPECT_EQ(audio->Player("BGM")->CurrentClip(), "town");
  EXPECT_EQ(audio->Player("SE")->OneShots(), std::vector<std::string>{"heal"});
  // Looking up an unknown name gives null and creates no player.
  EXPECT_EQ(audio->Player("none"), nullptr);

  std::shared_ptr<IAudioPlayer> again = AudioSystem::CreatePlayer("BGM");
  EXPECT_EQ(audio->Player("BGM"), again) << "the latest player under a name";
}

}  // namespace
}  // namespace engine
