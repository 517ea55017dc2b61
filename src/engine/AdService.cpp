/*
 * Keeps the callbacks for rewarded videos in one handler list, shared by a service and its
 * subscriptions, and runs a headless ad service on top of it. Registering adds an entry under a
 * fresh id and returns a subscription holding that id and a weak pointer to the list, so either
 * side can go first. In the offline service a video is loaded, then shown, then timed by Update
 * until Finish raises "rewarded" and "closed"; CloseEarly raises "closed" alone.
 */
#include "engine/AdService.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Log.h"

namespace engine {

// The handler lists, shared between a service and its subscriptions.
struct AdHandlers {
  // Both lists draw on this counter, so an id names one handler across the two. It starts at 1
  // because 0 is the id of an empty or moved-from subscription and must match no entry.
  int64_t nextId = 1;
  std::vector<std::pair<int64_t, std::function<void(const AdReward&)>>> rewarded;
  std::vector<std::pair<int64_t, std::function<void()>>> closed;

  void Remove(int64_t id) {
    std::erase_if(rewarded, [id](const auto& h) { return h.first == id; });
    std::erase_if(closed, [id](const auto& h) { return h.first == id; });
  }
  bool Has(int64_t id) const {
    auto match = [id](const auto& h) { return h.first == id; };
    return std::any_of(rewarded.begin(), rewarded.end(), match) ||
           std::any_of(closed.begin(), closed.end(), match);
  }
};

namespace {

// Calls the handlers of `list` that were registered when the raise began, each
// only if it is still registered when its turn comes (an earlier handler may have
// dropped it, and its owner with it).
template <class List, class Call>
void RaiseAll(const std::shared_ptr<AdHandlers>& handlers, List AdHandlers::*list,
              const char* event, Call call) {
  // Only ids are kept from the start of the raise, since a handler may add or remove entries and
  // so invalidate iterators. With handlers 1, 2 and 3, if 1 drops 2 and adds 4, this raise calls 1
  // and 3.
  std::vector<int64_t> ids;
  for (const auto& h : (*handlers).*list) ids.push_back(h.first);
  for (int64_t id : ids) {
    const auto& current = (*handlers).*list;
    auto it =
        std::find_if(current.begin(), current.end(), [id](const auto& h) { return h.first == id; });
    if (it == current.end()) continue;
    auto handler = it->second;  // a copy: the handler may unsubscribe itself
    try {
      call(handler);
    } catch (const std::exception& e) {
      Log::Error("ads", std::string("Handler of \"") + event + "\" failed: " + e.what());
    } catch (...) {
      Log::Error("ads", std::string("Handler of \"") + event + "\" failed");
    }
  }
}

}  // namespace

AdSubscription::AdSubscription(AdSubscription&& other) noexcept
    : handlers_(std::move(other.handlers_)), id_(std::exchange(other.id_, 0)) {}

AdSubscription& AdSubscription::operator=(AdSubscription&& other) noexcept {
  if (this != &other) {
    // The handler held so far is removed first; overwriting the id would leave it registered with
    // nothing able to remove it.
    Disconnect();
    handlers_ = std::move(other.handlers_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void AdSubscription::Disconnect() {
  if (auto handlers = handlers_.lock()) handlers->Remove(id_);
  handlers_.reset();
  id_ = 0;
}

bool AdSubscription::Connected() const {
  auto handlers = handlers_.lock();
  return handlers && handlers->Has(id_);
}

IAdService::IAdService() : handlers_(std::make_shared<AdHandlers>()) {}
IAdService::~IAdService() = default;

AdSubscription IAdService::OnRewarded(std::function<void(const AdReward&)> handler) {
  int64_t id = handlers_->nextId++;
  handlers_->rewarded.emplace_back(id, std::move(handler));
  return AdSubscription(handlers_, id);
}

AdSubscription IAdService::OnClosed(std::function<void()> handler) {
  int64_t id = handlers_->nextId++;
  handlers_->closed.emplace_back(id, std::move(handler));
  return AdSubscription(handlers_, id);
}

void IAdService::RaiseRewarded(const AdReward& reward) {
  // RaiseAll goes back to the list after each handler, so this copy holds the list for the whole
  // raise.
  auto handlers = handlers_;
  RaiseAll(handlers, &AdHandlers::rewarded, "rewarded", [&](auto& h) { h(reward); });
}

void IAdService::RaiseClosed() {
  auto handlers = handlers_;
  RaiseAll(handlers, &AdHandlers::closed, "closed", [](auto& h) { h(); });
}

void OfflineAdService::Initialize(const std::string& appId) {
  initialized_ = true;
  appId_ = appId;
}

void OfflineAdService::CreateBanner(const std::string& unitId, AdPosition position) {
  bannerCreated_ = true;
  bannerLoaded_ = false;
  bannerUnitId_ = unitId;
  bannerPosition_ = position;
}

void OfflineAdService::LoadBanner() {
  if (!bannerCreated_) {
    Log::Warning("ads", "LoadBanner before CreateBanner");
    return;
  }
  bannerLoaded_ = true;
}

void OfflineAdService::LoadRewardedVideo(const std::string& unitId) {
  videoUnitId_ = unitId;
  ++videoRequests_;
  // With no fill the request is still counted, and a video loaded earlier stays available.
  if (noFill_) {
    Log::Info("ads", "No rewarded video to load (no fill)");
    return;
  }
  videoLoaded_ = true;
}

void OfflineAdService::ShowRewardedVideo() {
  if (showing_) return;
  if (!videoLoaded_) {
    Log::Warning("ads", "ShowRewardedVideo without a loaded video");
    return;
  }
  videoLoaded_ = false;
  showing_ = true;
  elapsed_ = 0.0f;
}

void OfflineAdService::Update(float unscaledDeltaTime) {
  if (!showing_) return;
  // A negative or NaN step fails this test and adds nothing. With a 5 second video and 2 second
  // steps, the elapsed time reads 2, 4, 6 and the third call finishes it.
  if (unscaledDeltaTime > 0.0f) elapsed_ += unscaledDeltaTime;
  if (elapsed_ >= videoSeconds_) Finish();
}

void OfflineAdService::Finish() {
  if (!showing_) return;
  // Cleared before the raises, so a handler that calls Finish or CloseEarly returns at once, and a
  // video shown from inside "closed" is not marked as ended afterwards.
  showing_ = false;
  RaiseRewarded(reward_);
  RaiseClosed();
}

void OfflineAdService::CloseEarly() {
  if (!showing_) return;
  showing_ = false;
  RaiseClosed();
}

void OfflineAdService::SetVideoSeconds(float seconds) {
  videoSeconds_ = seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace engine
