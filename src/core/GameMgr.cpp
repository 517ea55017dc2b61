#include "core/GameMgr.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/AppSettings.h"
#include "core/Enhancer.h"
#include "data/DB.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "town/QuestCtr.h"
#include "ui/Confirm.h"
#include "ui/NortifyMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

// The entries of a game's progress; a save holding none of them is a new game.
constexpr std::string_view PROGRESS_KEYS[] = {
    SaveMgr::PLAYERS,     SaveMgr::EQUIP,      SaveMgr::INGREDIENT, SaveMgr::ADVENTURE,
    SaveMgr::CLEARED,     SaveMgr::STONE,      SaveMgr::MONEY,      SaveMgr::RECIPE,
    SaveMgr::PLACEUNLOCK, SaveMgr::PLACEPOINT, SaveMgr::REBIRTH};

}  // namespace

bool GameMgr::UseStone(int32_t num) {
  if (stone < num) return false;
  stone -= num;
  return true;
}

bool GameMgr::UseMoney(int32_t v) {
  if (money < v) return false;
  money -= v;
  return true;
}

bool GameMgr::Clear(int32_t placeId, int32_t difficultyId) {
  auto found = std::find_if(cleardDataList.begin(), cleardDataList.end(),
                            [&](const ClearData& c) { return c.placeId == placeId; });
  if (found == cleardDataList.end()) {
    ClearData data;
    data.placeId = placeId;
    data.difficultyIdSet.insert(difficultyId);
    cleardDataList.push_back(std::move(data));
  } else if (!found->difficultyIdSet.insert(difficultyId).second) {
    return false;
  }
  SaveMgr::Instance()->SaveClearData();
  // The first clear of the first rank's last place is when players know the game.
  if (difficultyId == 1 && placeId == 5) Rate();
  return true;
}

void GameMgr::Rate() {
  engine::Ref<Confirm> confirm = NortifyMgr::Instance()->Confirm(
      "ゲームはお楽しみいただけてますか?"
      "\n開発のはげみになりますので、もしよろしければレビューをお願いし"
      "ます。");
  confirm->ok->onClick.AddListener(
      [] { engine::Platform::Get()->OpenURL(AppSettings::Current().storePageUrl); });
}

void GameMgr::UserChoseToWatchAd() {
  if (rewardBasedVideo && rewardBasedVideo->IsRewardedVideoLoaded()) {
    rewardBasedVideo->ShowRewardedVideo();
  }
}

void GameMgr::HandleRewardBasedVideoRewarded(const engine::AdReward& /*reward*/) {
  // The amount the service reports is ignored: the game's reward is fixed.
  StartRoutine(Enhancer::DelayMethod(this, VIDEO_REWARD_DELAY, [this] {
    stone += VIDEO_REWARD_STONE;
    SaveMgr::Instance()->SaveStone();
    if (QuestCtr* quest = QuestCtr::Instance()) quest->ShowStone();
    NortifyMgr::Instance()->Do("<sprite=1>を" + std::to_string(VIDEO_REWARD_STONE) + "個入手",
                               nullptr);
  }));
}

void GameMgr::HandleRewardBasedVideoClosed() {
  RequestRewardAd();
}

void GameMgr::Init() {
  GetScene().SetTargetFrameRate(TARGET_FRAME_RATE);
  SingletonComponent<GameMgr>::Init();
  partyMgr = GetComponent<PartyMgr>();
  inventoryMgr = GetComponent<InventoryMgr>();
  if (partyMgr == nullptr || inventoryMgr == nullptr) {
    engine::Log::Error("core", "The game manager's object lacks its party or inventory");
  }
  InitAds();
  RequestBanner();
  RequestRewardAd();
}

void GameMgr::InitAds() {
  rewardBasedVideo = engine::AdService::Get();
  rewardBasedVideo->Initialize(AppSettings::Current().adAppId);
  rewardedSubscription_ = rewardBasedVideo->OnRewarded(
      [this](const engine::AdReward& reward) { HandleRewardBasedVideoRewarded(reward); });
  closedSubscription_ = rewardBasedVideo->OnClosed([this] { HandleRewardBasedVideoClosed(); });
}

void GameMgr::RequestBanner() {
  rewardBasedVideo->CreateBanner(AppSettings::Current().bannerUnitId, engine::AdPosition::Top);
  rewardBasedVideo->LoadBanner();
  bannerView = true;
}

void GameMgr::RequestRewardAd() {
  rewardBasedVideo->LoadRewardedVideo(AppSettings::Current().rewardedVideoUnitId);
}

void GameMgr::Start() {
  SoundMgr::Instance()->PlayBGM(0);
  SaveMgr* save = SaveMgr::Instance();
  // Only an empty save is a new game: a roster missing beside other progress
  // is damage, and the rest of the progress is resumed around it.
  bool anyProgress = false;
  for (std::string_view key : PROGRESS_KEYS) anyProgress = anyProgress || save->Exists(key);
  if (!anyProgress) {
    NewGame();
  } else {
    Resume();
  }
  TellAboutDamage();
}

void GameMgr::TellAboutDamage() {
  SaveMgr* save = SaveMgr::Instance();
  bool lost = save->Store().LostRecentCommits();
  if (save->DamagedEntries().empty() && !lost) {
    if (save->Exists(SaveMgr::PLAYERS)) StartRoutine(KeepGoodCopy());  // a game that was saved
    return;
  }
  if (!save->DamagedEntries().empty()) RepairDamage();
  std::string text =
      lost ? "セーブデータの一部が壊れていたため、最後に行った操作が失われた可能性があります。"
           : "セーブデータの一部が壊れていたため、読み込めなかった部分を初期状態に戻しました。";
  text += "\n元のファイルは別に保管してあります。";
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Confirm(text);
}

engine::Routine GameMgr::KeepGoodCopy() {
  co_await engine::WaitForSecondsRealtime{GOOD_COPY_DELAY};
  SaveMgr::Instance()->BackUp();
}

void GameMgr::RepairDamage() {
  SaveMgr* save = SaveMgr::Instance();
  // Only once the damaged save is kept aside may the game as loaded replace it.
  if (!save->DamageKept()) {
    engine::Log::Error("core", "The damaged save could not be kept aside; it is left as it is");
    return;
  }
  try {
    SaveMgr::Action action = save->BeginAction();
    save->SaveAll();
    if (!resumedAdventure) save->DeleteQuestAdventure();
  } catch (const engine::SaveStoreError&) {
    // Told by the action; the damaged entries stay until the next save.
  }
}

std::vector<std::shared_ptr<Player>> GameMgr::FirstPartyPlayers() {
  struct Member {
    const char* name;
    int32_t jobId;
    Attribute attribute;
  };
  static const Member FIRST_PARTY[] = {
      {"セリス", 1, Attribute(1, 1, 2, 0, 1)}, {"アルス", 2, Attribute(2, 0, 1, 2, 1)},
      {"ヒート", 3, Attribute(2, 2, 0, 2, 2)}, {"ターラ", 4, Attribute(1, 1, 2, 1, 1)},
      {"シオン", 5, Attribute(0, 2, 0, 1, 0)},
  };
  std::vector<std::shared_ptr<Player>> players;
  int32_t position = 1;
  for (const Member& m : FIRST_PARTY) {
    auto p = std::make_shared<Player>(m.attribute, m.jobId, m.name);
    p->SetPosition(position++);
    players.push_back(std::move(p));
  }
  return players;
}

void GameMgr::GenFirstParty() {
  partyMgr->players = FirstPartyPlayers();
  DB* db = DB::Instance();
  for (int32_t templateId : {1, 5, 7, 9, 11}) {
    inventoryMgr->Add(std::make_shared<Equip>(db->FindEquipBase(templateId)));
  }
  money = 0;
}

void GameMgr::NewGame() {
  SaveMgr* save = SaveMgr::Instance();
  try {
    // Built and saved as one action; on failure nothing of it stays, in the
    // store or in memory, and the player is asked to try again.
    SaveMgr::Action action = save->BeginAction(false);
    stone = NEW_GAME_STONE;
    GenFirstParty();
    DB* db = DB::Instance();
    const std::pair<Ingredient::Kind, int32_t> STARTING_MATERIALS[] = {
        {Ingredient::Kind::Weapon, 10},   {Ingredient::Kind::LightArmor, 10},
        {Ingredient::Kind::General1, 20}, {Ingredient::Kind::General2, 20},
        {Ingredient::Kind::General3, 20},
    };
    for (const auto& [kind, amount] : STARTING_MATERIALS) {
      const IngredientBase* base = db->FindIngredientBase(1, kind);
      if (base == nullptr) {
        engine::Log::Error("core", "No rank 1 material of kind " +
                                       std::to_string(static_cast<int>(kind)) + " for a new game");
        continue;
      }
      inventoryMgr->Add(std::make_shared<Ingredient>(base, amount));
    }
    save->SaveEquips();
    save->SaveIngredient();
    save->SavePlayers();
    save->SaveMoney();
    save->SaveStone();
    save->SavePlacePoint();
    save->SavePlaceUnlock();
    action.Commit();
  } catch (const engine::SaveStoreError& e) {
    partyMgr->players.clear();
    inventoryMgr->items.clear();
    stone = 0;
    money = 0;
    save->ReportFailure(e, [this] { NewGame(); });
  }
}

bool GameMgr::Rebirth(std::function<void()> done) {
  SaveMgr* save = SaveMgr::Instance();
  // What the rebirth replaces, to put back when its save fails.
  const auto players = partyMgr->players;
  const auto items = inventoryMgr->items;
  std::vector<std::pair<std::shared_ptr<Ingredient>, int32_t>> stacks;
  for (const auto& item : items) {
    if (auto stack = std::dynamic_pointer_cast<Ingredient>(item))
      stacks.emplace_back(stack, stack->num);
  }
  const int32_t oldMoney = money;
  const int32_t oldRebirthPoint = rebirthPoint;
  try {
    SaveMgr::Action action = save->BeginAction(false);
    rebirthPoint += REBIRTH_POINT;
    save->SaveRebirthPoints();
    inventoryMgr->items.clear();
    for (const auto& [stack, num] : stacks) inventoryMgr->Add(stack);
    GenFirstParty();
    save->DoRebirth();
    action.Commit();
    if (done) done();
    return true;
  } catch (const engine::SaveStoreError& e) {
    partyMgr->players = players;
    inventoryMgr->items = items;
    for (const auto& [stack, num] : stacks) stack->num = num;
    money = oldMoney;
    rebirthPoint = oldRebirthPoint;
    save->ReportFailure(e, [this, done] { Rebirth(done); });
    return false;
  }
}

void GameMgr::Resume() {
  SaveMgr* save = SaveMgr::Instance();
  DB* db = DB::Instance();
  // Every saved game has these from its first start on (a rebirth deletes the
  // place entries, so they may be missing).
  for (std::string_view key :
       {SaveMgr::PLAYERS, SaveMgr::EQUIP, SaveMgr::INGREDIENT, SaveMgr::MONEY, SaveMgr::STONE}) {
    if (!save->Exists(key)) save->ReportMissing(key);
  }
  if (auto players = save->LoadPlayers()) {
    partyMgr->players = std::move(*players);
  } else {
    // A roster that is missing or does not decode (the save was copied aside
    // first): the first party takes its place, so the rest stays playable.
    engine::Log::Error("core", "The saved roster could not be read; the first party stands in");
    partyMgr->players = FirstPartyPlayers();
  }
  if (auto equips = save->LoadEquips()) {
    for (auto& e : *equips) inventoryMgr->Add(std::move(e));
  }
  if (auto ingredients = save->LoadIngredient()) {
    for (auto& i : *ingredients) inventoryMgr->Add(std::move(i));
  }
  RelinkWornEquipment();
  if (save->Exists(SaveMgr::ADVENTURE)) resumedAdventure = save->LoadQuestAdventure();
  if (auto recipes = save->LoadRecipe()) SaveMgr::ApplyRecipe(*recipes, *db);
  if (auto rebirth = save->LoadRebirthPoints()) {
    rebirthPoint = (*rebirth)[0];
    expLv = (*rebirth)[1];
    moneyLv = (*rebirth)[2];
    advTimeLv = (*rebirth)[3];
  }
  if (save->Exists(SaveMgr::PLACEPOINT)) {
    if (auto unlocked = save->LoadPlaceUnlock()) SaveMgr::ApplyPlaceUnlock(*unlocked, *db);
    if (auto points = save->LoadPlacePoint()) SaveMgr::ApplyPlacePoint(*points, *db);
  }
  if (auto cleared = save->LoadClearData()) cleardDataList = std::move(*cleared);
  if (auto s = save->LoadStone()) stone = *s;
  if (auto m = save->LoadMoney()) money = *m;
  if (auto watched = save->LoadCMTime()) {
    cmLastWatchTime = *watched;
  } else {
    cmLastWatchTime = engine::Clock::Now().AddHours(-2);
  }
  if (auto volumes = save->LoadVol()) {
    // A short list sets what it holds; the rest keeps its volume.
    if (volumes->size() > 0) SoundMgr::Instance()->SetBGMVolume((*volumes)[0]);
    if (volumes->size() > 1) SoundMgr::Instance()->SetSEVolume((*volumes)[1]);
  }
}

void GameMgr::RelinkWornEquipment() {
  // Saved players carry copies of what they wore; each slot takes the first
  // matching inventory item nobody wears yet, player by player, slot by slot.
  // Two pieces match when they share a template and the same affixes (a
  // multiset: {4, 4} is not {4, 7}). The free pieces are grouped by that once,
  // in inventory order, so the pass takes time in proportion to the save.
  using Match = std::pair<int32_t, std::vector<int32_t>>;  // template id (-1: none), affix ids
  auto matchOf = [](const Equip& e) {
    Match m{e.equipBase != nullptr ? e.equipBase->id : -1, {}};
    m.second.reserve(e.affixes.size());
    for (const Affix* a : e.affixes) m.second.push_back(a != nullptr ? a->id : -1);
    std::sort(m.second.begin(), m.second.end());
    return m;
  };
  std::unordered_set<const Equip*> worn;
  for (const auto& player : partyMgr->players) {
    if (player == nullptr) continue;
    for (const auto& [slot, eq] : player->equipDict) worn.insert(eq.get());
  }
  std::map<Match, std::deque<std::shared_ptr<Equip>>> free;
  for (const auto& item : inventoryMgr->items) {
    auto eq = std::dynamic_pointer_cast<Equip>(item);
    if (eq != nullptr && !worn.contains(eq.get())) free[matchOf(*eq)].push_back(std::move(eq));
  }
  for (auto& player : partyMgr->players) {
    auto saved = std::move(player->equipDict);
    player->equipDict.clear();
    for (const auto& [slot, copy] : saved) {
      if (!copy) continue;
      auto match = free.find(matchOf(*copy));
      if (match == free.end() || match->second.empty()) continue;
      player->equipDict[slot] = std::move(match->second.front());
      match->second.pop_front();
    }
  }
}

void GameMgr::Update() {
  // The advertising service has no thread of its own; its video plays on real time.
  if (rewardBasedVideo) rewardBasedVideo->Update(GetTime().unscaledDeltaTime);
}

}  // namespace tabiji
