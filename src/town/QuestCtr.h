#pragma once

#include <cstdint>
#include <vector>

#include "adventure/IQuestScreen.h"
#include "battle/IBattleHost.h"
#include "core/SingletonComponent.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/TimeSpan.h"
#include "town/IQuestMap.h"
#include "town/QuestLink.h"

namespace engine {
class Button;
class ClipEffect;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace tabiji {

class AdventureCtr;
class AdventureData;
class BattleWatch;
class IPlaceScreen;
class Place;
class PlaceBtn;
class QuestAdventure;

// The quest map: the money and stone counters, one button per open place, the
// one running adventure (its view sits on its place's button), the skip for
// stones, the hand-over of a finished adventure to the adventure run, and the
// offer of a rewarded video once the advert cool-down has passed.
class QuestCtr : public SingletonComponent<QuestCtr>,
                 public IQuestScreen,
                 public IBattleHost,
                 public QuestLink,
                 public IQuestMap {
 public:
  // The advert offer returns after this long on the corrected clock (or when
  // the clock went back as far), checked every this many frames.
  static constexpr int32_t AD_INTERVAL_MIN = 120;
  static constexpr int32_t AD_CHECK_FRAMES = 100;
  // One more stone per this many whole minutes left.
  static constexpr int32_t SKIP_MINUTES_PER_STONE = 5;
  static constexpr float FINISH_DELAY = 0.8f;
  static constexpr float REVEAL_SECONDS = 0.5f;
  static constexpr float REVEAL_BOTTOM = 0.5f;
  static constexpr float REVEAL_LEFT = 0.35f;
  static constexpr const char* AD_QUESTION = "動画広告を閲覧して<sprite=1>を入手しますか?";
  static constexpr const char* NOT_ENOUGH_STONE = "<sprite=1>が足りません";

  // Wired by the scene.
  engine::Ref<engine::Label> moneyTxt;
  engine::Ref<engine::Label> stoneTxt;
  engine::Template questPrefab;
  engine::Ref<AdventureCtr> adventureCtr;
  // The battle the adventure run closes with; this screen hosts it.
  engine::Ref<BattleWatch> battleWatch;
  // One per place, made at start from placeBtnPrefab under placeParent.
  std::vector<engine::Ref<PlaceBtn>> placeBtns;
  engine::Template placeBtnPrefab;
  engine::Ref<engine::GameObject> placeParent;
  // The place screen, found at start on placeDetailPanel; none without one.
  IPlaceScreen* placeInfoCtr = nullptr;
  engine::Ref<engine::GameObject> placeDetailPanel;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::ClipEffect> bgClip;
  engine::Ref<QuestAdventure> currentAdv;
  int32_t updateFreq = 0;

  void ShowMoney() override;
  void ShowStone();
  void Open();
  // Shows the buttons of the places the bought unlocks opened (all of 0..99
  // in the debug mode); never hides one.
  void ShowOpenPlaces(bool allOpenDebugMode) override;
  void LoadAdventure(const AdventureData& advData);
  void InstantiateAdventure(const AdventureData& advData) override;
  bool IsAdventureRunning() const override { return currentAdv.Alive(); }
  bool HasAdventure() const override { return IsAdventureRunning(); }
  // Debug: every trap and chest of the running adventure counts as passed.
  void SucceedAllEvents() override;
  // The place of the open place screen; none while it is closed.
  const Place* SelectedPlace() const override;
  void TapRetry();
  void FinishQuest() override;
  void DoAdventure() override;
  void BattleEnd(bool isWin) override;
  void DestroyAdventure() override;
  void SkipQuest() override;
  void TapEscapeBtn() override;
  void TapPlaceBtn(const PlaceBtn& btn);
  void TapAdBtn();

  // The stones a skip costs with `remain` left.
  static int32_t SkipCost(engine::TimeSpan remain);
  // Whether the offer is due, `lastWatch` and `now` on the corrected clock.
  static bool IsAdvertDue(engine::DateTime lastWatch, engine::DateTime now);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Once: a button per place of the database, only the first one shown.
  void GenPlaceBtns();
  PlaceBtn* FindPlaceBtn(int32_t placeId) const;
  engine::Routine FinishRoutine();

  engine::RoutineHandle finishRoutine_;
  const Place* tappedPlace_ = nullptr;
};

}  // namespace tabiji
