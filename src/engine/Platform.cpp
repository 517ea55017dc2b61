/*
 * Requests are recorded without contacting the operating system, so Quit returns and the caller
 * keeps running.
 */
#include "engine/Platform.h"

#include <utility>

#include "engine/Log.h"

namespace engine {

void HeadlessPlatform::OpenURL(const std::string& url) {
  Log::Info("platform", "OpenURL: " + url);
  openedURLs_.push_back(url);
}

void HeadlessPlatform::Quit() {
  Log::Info("platform", "Quit requested");
  ++quitRequests_;
}

}  // namespace engine
