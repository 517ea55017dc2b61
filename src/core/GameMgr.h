#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "adventure/AdventureData.h"
#include "adventure/ClearData.h"
#include "core/SingletonComponent.h"
#include "engine/AdService.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

namespace tabiji {

class InventoryMgr;
class PartyMgr;
class Player;

// The game manager: the player's currencies and rebirth levels, the record of
// cleared place difficulties, the owner of the party and inventory components on
// its own object, the review prompt and the adverts (a banner at the top and a
// rewarded video that grants stones at most every 120 minutes). Its start decides
// between a new game and a resumed one.
class GameMgr : public SingletonComponent<GameMgr> {
 public:
  static constexpr int32_t TARGET_FRAME_RATE = 30;
  static constexpr int32_t NEW_GAME_STONE = 100;
  static constexpr int32_t VIDEO_REWARD_STONE = 10;
  static constexpr float VIDEO_REWARD_DELAY = 0.5f;
  // Real seconds after the start at which the save's good copy is kept.
  static constexpr float GOOD_COPY_DELAY = 1.0f;
  // Rebirth points earned by one rebirth.
  static constexpr int32_t REBIRTH_POINT = 5;

  PartyMgr* partyMgr = nullptr;
  InventoryMgr* inventoryMgr = nullptr;
  std::vector<ClearData> cleardDataList;
  // When the player last chose to watch the rewarded video (corrected clock).
  engine::DateTime cmLastWatchTime = engine::DateTime::MinValue();
  int32_t stone = 0;
  int32_t money = 0;
  // Each level adds 10 percentage points to its bonus.
  int32_t expLv = 0;
  int32_t moneyLv = 0;
  int32_t advTimeLv = 0;
  int32_t rebirthPoint = 0;
  // The advertising service that holds the banner and the rewarded video.
  std::shared_ptr<engine::IAdService> rewardBasedVideo;
  bool bannerView = false;

  // Spend only when enough is held; neither saves nor reports, so a caller that
  // drops the answer would grant what was never paid for.
  [[nodiscard]] bool UseStone(int32_t num);
  [[nodiscard]] bool UseMoney(int32_t v);
  // Records a cleared difficulty; true when new (then saved, and the first
  // clear of difficulty 1 at place 5 offers the review prompt).
  bool Clear(int32_t placeId, int32_t difficultyId);
  void Rate();
  void UserChoseToWatchAd();
  void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  // A fresh roster of the five first adventurers, their starting equipment in
  // the inventory, and money 0. Saves nothing.
  void GenFirstParty();
  // The rebirth once confirmed: 5 more rebirth points, only the materials kept
  // in the inventory, the first party again, saved as one action. When saving
  // fails, the game is put back as it was, the player is told (with a retry)
  // and the answer is false. Removing a running adventure is the caller's:
  // `done` runs once the rebirth is saved, also when it is by the retry.
  bool Rebirth(std::function<void()> done = nullptr);

  // The running adventure found in the save at start-up, for the quest screen to
  // resume; empty when none was saved.
  std::optional<AdventureData> resumedAdventure;

 protected:
  void Init() override;
  void Start() override;
  void Update() override;

 private:
  // The five first adventurers in party order, without equipment.
  static std::vector<std::shared_ptr<Player>> FirstPartyPlayers();
  void NewGame();
  void Resume();
  // Tells the player when the start found damage; otherwise keeps a good copy.
  void TellAboutDamage();
  // The good copy of a save that loaded whole, kept once the start screen is up:
  // the copy writes and syncs a file of its own, which the first frame need not
  // wait for.
  engine::Routine KeepGoodCopy();
  // Writes the game as loaded over the damaged entries, once they are kept aside.
  void RepairDamage();
  void RelinkWornEquipment();
  void InitAds();
  void RequestBanner();
  void RequestRewardAd();

  engine::AdSubscription rewardedSubscription_;
  engine::AdSubscription closedSubscription_;
};

}  // namespace tabiji
