#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// The platform of the whole program: a HeadlessPlatform until one is set;
// Set(nullptr) and Reset() go back to a fresh default.
class Platform {
 public:
  // A shared handle, so it outlives a Set() made while in use.
  static std::shared_ptr<IPlatform> Get();
  static void Set(std::shared_ptr<IPlatform> platform);
  static void Reset() { Set(nullptr); }
};

// Installs a platform for its own lifetime and then puts back the previous one.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(std::shared_ptr<IPlatform> platform);
  ~ScopedPlatform();
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  std::shared_ptr<IPlatform> previous_;
};

}  // namespace engine
