#pragma once

#include <string>

namespace tabiji {

// The addresses and identifiers the game hands to the platform: the advertising
// ids, the app's store page (the review prompt opens it) and the help page (the
// settings screen opens it). One place to change them; the app may override them
// at start-up.
struct AppSettings {
  std::string adAppId = "tabiji-offline-app";
  std::string bannerUnitId = "tabiji-offline-banner";
  std::string rewardedVideoUnitId = "tabiji-offline-rewarded";
  std::string storePageUrl = "https://play.google.com/store/apps/details?id=jp.tabiji.game";
  std::string helpPageUrl = "https://tabiji.example.jp/help/";

  static AppSettings& Current();
};

}  // namespace tabiji
