#include "engine/Platform.h"

#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

// Empty means "the default", made on first use.
std::shared_ptr<IPlatform>& Slot() {
  static std::shared_ptr<IPlatform> platform;
  return platform;
}

}  // namespace

void HeadlessPlatform::OpenURL(const std::string& url) {
  Log::Info("platform", "OpenURL: " + url);
  openedURLs_.push_back(url);
}

void HeadlessPlatform::Quit() {
  Log::Info("platform", "Quit requested");
  ++quitRequests_;
}

std::shared_ptr<IPlatform> Platform::Get() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<HeadlessPlatform>();
  return slot;
}

void Platform::Set(std::shared_ptr<IPlatform> platform) {
  Slot() = std::move(platform);
}

ScopedPlatform::ScopedPlatform(std::shared_ptr<IPlatform> platform) : previous_(Slot()) {
  Platform::Set(std::move(platform));
}

ScopedPlatform::~ScopedPlatform() {
  Platform::Set(std::move(previous_));
}

}  // namespace engine
