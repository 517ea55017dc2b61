/*
 * Turns the offline ad service's state into the values QML binds to. Poll() works out a full new
 * set in locals, compares it with the stored one and, only if they differ, stores it all before
 * raising changed(), so a handler never reads a half-updated state.
 */
#include "bridge/AdvertState.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/AdService.h"

namespace tabiji::app {

void AdvertState::Poll() {
  std::shared_ptr<engine::IAdService> service = engine::AdService::Get();
  auto* offline = dynamic_cast<engine::OfflineAdService*>(service.get());

  const bool banner = offline != nullptr && offline->HasBanner() && offline->IsBannerLoaded();
  const bool showing = offline != nullptr && offline->IsShowing();
  const qreal seconds = offline != nullptr ? offline->VideoSeconds() : 0.0;
  int left = 0;
  qreal progress = 0;
  if (showing) {
    // The service counts the video on real time; at least one while it shows.
    const double elapsed = std::max(0.0, static_cast<double>(offline->Elapsed()));
    // Rounded up, less 1e-6 so that float error just above a whole second adds no extra one: 30 s
    // with 12.4 played gives 18.
    left = std::max(1, static_cast<int>(std::ceil(seconds - elapsed - 1e-6)));
    progress = seconds > 0 ? std::min(1.0, elapsed / seconds) : 1.0;
  }

  if (banner == bannerShown_ && showing == videoShowing_ && seconds == videoSeconds_ &&
      left == secondsLeft_ && progress == progress_) {
    return;
  }
  bannerShown_ = banner;
  videoShowing_ = showing;
  videoSeconds_ = seconds;
  secondsLeft_ = left;
  progress_ = progress;
  emit changed();
}

}  // namespace tabiji::app
