#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ServiceSlot.h"

namespace engine {

// What the game asks of the operating system: open a web page (help, the store
// page) and end the application. The app plugs in the real one.
class IPlatform {
 public:
  virtual ~IPlatform() = default;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void Quit() = 0;
};

// The headless default: does nothing but log each request and remember it, so
// tests can see that the help page was opened or a quit was asked for.
class HeadlessPlatform : public IPlatform {
 public:
  void OpenURL(const std::string& url) override;
  void Quit() override;

  const std::vector<std::string>& OpenedURLs() const { return openedURLs_; }
  int32_t QuitRequests() const { return quitRequests_; }

 private:
  std::vector<std::string> openedURLs_;
  int32_t quitRequests_ = 0;
};

// The Platform of the whole program (see ServiceSlot): a HeadlessPlatform until one is set.
class Platform : public ServiceSlot<IPlatform, HeadlessPlatform> {};
using ScopedPlatform = Platform::Scoped;

}  // namespace engine
