#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ServiceSlot.h"

namespace engine {

enum class AdPosition { Top, Bottom };

// What a finished rewarded video reports; the game may ignore the amount.
struct AdReward {
  std::string type;
  double amount = 0.0;
};

struct AdHandlers;

// Keeps one handler registered with an ad service while it lives (or until
// Disconnect). Either side may go first: a subscription outliving its service
// does nothing, and a handler is never called after its subscription is gone,
// so an owner that holds its subscriptions cannot be called once destroyed.
class AdSubscription {
 public:
  AdSubscription() = default;
  ~AdSubscription() { Disconnect(); }
  AdSubscription(AdSubscription&& other) noexcept;
  AdSubscription& operator=(AdSubscription&& other) noexcept;
  AdSubscription(const AdSubscription&) = delete;
  AdSubscription& operator=(const AdSubscription&) = delete;

  void Disconnect();
  bool Connected() const;

 private:
  friend class IAdService;
  AdSubscription(std::weak_ptr<AdHandlers> handlers, int64_t id)
      : handlers_(std::move(handlers)), id_(id) {}

  std::weak_ptr<AdHandlers> handlers_;
  int64_t id_ = 0;
};

// The advertising SDK as the game sees it: set up once with the app's id, one
// banner, and one rewarded video that is loaded, shown, and then raises
// "rewarded" (if watched to the end) and "closed" (always). Events arrive on the
// game's main thread, from Update; a real back end hands its SDK callbacks over
// the same way. Handlers may load the next video from inside "closed".
class IAdService {
 public:
  IAdService();
  virtual ~IAdService();
  IAdService(const IAdService&) = delete;
  IAdService& operator=(const IAdService&) = delete;

  virtual void Initialize(const std::string& appId) = 0;
  // A banner of the standard size for `unitId`; shown once loaded.
  virtual void CreateBanner(const std::string& unitId, AdPosition position) = 0;
  virtual void LoadBanner() = 0;
  virtual void LoadRewardedVideo(const std::string& unitId) = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  // Does nothing unless a video is loaded; the loaded video is used up.
  virtual void ShowRewardedVideo() = 0;
  // Called once a frame with the real (unscaled) seconds since the last frame.
  virtual void Update(float /*unscaledDeltaTime*/) {}

  [[nodiscard]] AdSubscription OnRewarded(std::function<void(const AdReward&)> handler);
  [[nodiscard]] AdSubscription OnClosed(std::function<void()> handler);

 protected:
  // Calls every handler registered when the raise began and still registered
  // when its turn comes. A handler that throws is logged; the others still run.
  void RaiseRewarded(const AdReward& reward);
  void RaiseClosed();

 private:
  std::shared_ptr<AdHandlers> handlers_;
};

// The headless default. The banner is a flag; a requested video is loaded at
// once unless no-fill is set; a shown video plays for VideoSeconds() of real time
// (counted by Update) and then raises "rewarded" and "closed". Tests can end it
// at once with Finish(), or as a player who closes it early with CloseEarly().
class OfflineAdService : public IAdService {
 public:
  static constexpr float DEFAULT_VIDEO_SECONDS = 5.0f;

  void Initialize(const std::string& appId) override;
  void CreateBanner(const std::string& unitId, AdPosition position) override;
  void LoadBanner() override;
  void LoadRewardedVideo(const std::string& unitId) override;
  bool IsRewardedVideoLoaded() const override { return videoLoaded_; }
  void ShowRewardedVideo() override;
  void Update(float unscaledDeltaTime) override;

  // Ends the video now as watched: "rewarded", then "closed".
  void Finish();
  // Ends the video now as abandoned: "closed" only.
  void CloseEarly();

  void SetNoFill(bool noFill) { noFill_ = noFill; }
  // Negative or NaN counts as 0 (the video ends at the next Update).
  void SetVideoSeconds(float seconds);
  float VideoSeconds() const { return videoSeconds_; }
  // Real seconds the showing video has played.
  float Elapsed() const { return elapsed_; }
  void SetReward(AdReward reward) { reward_ = std::move(reward); }

  bool IsInitialized() const { return initialized_; }
  const std::string& AppId() const { return appId_; }
  bool HasBanner() const { return bannerCreated_; }
  bool IsBannerLoaded() const { return bannerLoaded_; }
  const std::string& BannerUnitId() const { return bannerUnitId_; }
  AdPosition BannerPosition() const { return bannerPosition_; }
  const std::string& RewardedVideoUnitId() const { return videoUnitId_; }
  int32_t RewardedVideoRequests() const { return videoRequests_; }
  bool IsShowing() const { return showing_; }

 private:
  bool initialized_ = false;
  std::string appId_;
  bool bannerCreated_ = false;
  bool bannerLoaded_ = false;
  std::string bannerUnitId_;
  AdPosition bannerPosition_ = AdPosition::Top;
  std::string videoUnitId_;
  int32_t videoRequests_ = 0;
  bool videoLoaded_ = false;
  bool noFill_ = false;
  bool showing_ = false;
  float elapsed_ = 0.0f;
  float videoSeconds_ = DEFAULT_VIDEO_SECONDS;
  AdReward reward_{"Reward", 1.0};
};

// The AdService of the whole program (see ServiceSlot): a OfflineAdService until one is set.
class AdService : public ServiceSlot<IAdService, OfflineAdService> {};
using ScopedAdService = AdService::Scoped;

}  // namespace engine
