#pragma once

#include <QUrl>
#include <functional>
#include <string>

#include "engine/Platform.h"

namespace tabiji::app {

// The platform on a desktop: web pages open in the user's browser and a quit
// ends the program once the current frame is over. Only http and https
// addresses are opened; anything else (a file, another program's scheme) is
// refused and logged, since the address comes from game data.
class QtPlatform : public engine::IPlatform {
 public:
  using Opener = std::function<bool(const QUrl&)>;

  // `opener` opens a checked address (QDesktopServices by default; tests pass their own).
  explicit QtPlatform(Opener opener = {});

  void OpenURL(const std::string& url) override;
  void Quit() override;

  // Whether `url` is an address this platform would open.
  static bool Openable(const QUrl& url);

 private:
  Opener opener_;
};

}  // namespace tabiji::app
