/*
 * Drives the crafting screen through toggle events: a tab turning on rebuilds the recipe list, the
 * first entry is then turned on, and that event selects its recipe and draws its materials and
 * description. A craft checks everything before it changes anything, takes a snapshot, uses the
 * materials, adds the item, counts the craft and saves. If the save fails, the snapshot is put
 * back and the screen redrawn. The selected recipe is the state that links the list to the craft
 * button.
 */
#include "items/GenerateCtr.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "core/ProbCalc.h"
#include "data/DB.h"
#include "data/Recipe.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/reactive/Observables.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/IngredientBtn.h"
#include "items/InventoryMgr.h"
#include "items/InventorySnapshot.h"
#include "items/ItemKindTgl.h"
#include "save/SaveMgr.h"
#include "ui/DestroyEntriesNow.h"
#include "ui/ItemIcon.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "items";

// What a craft changes in memory besides the inventory, taken before it, so
// that a craft whose save fails can be taken back.
struct CraftUndo {
  InventorySnapshot inventory;
  int32_t generateNum = 0;
  int32_t stone = 0;

  CraftUndo(const InventoryMgr& inv, const Recipe& recipe, const GameMgr& game)
      : inventory(inv), generateNum(recipe.generateNum), stone(game.stone) {}

  void Restore(InventoryMgr& inv, Recipe& recipe, GameMgr& game) const {
    inventory.Restore(inv);
    recipe.generateNum = generateNum;
    game.stone = stone;
  }
};

// Everything one craft writes, as one action.
void SaveCraft(SaveMgr& save, bool stonePaid) {
  // The action is opened before the first write so that all the writes below belong to it.
  SaveMgr::Action action = save.BeginAction(false);  // the caller undoes and tells
  if (stonePaid) save.SaveStone();
  save.SaveIngredient();
  save.SaveEquips();
  save.SaveRecipe();
}

void Toast(std::string text, std::shared_ptr<const Item> item = nullptr) {
  // Without a notice manager the message is dropped and the caller carries on.
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(std::move(text), std::move(item));
}

}  // namespace

const std::array<float, 4>& GenerateCtr::AffixThresholds(int32_t boost) {
  // The chance of no affix falls from 50 % to 20 % as the recipe is made more often.
  static constexpr std::array<std::array<float, 4>, 4> THRESHOLDS = {{
      {0.5f, 0.2f, 0.05f, 0.01f},
      {0.6f, 0.25f, 0.06f, 0.015f},
      {0.7f, 0.3f, 0.07f, 0.02f},
      {0.8f, 0.35f, 0.08f, 0.025f},
  }};
  // A boost outside the range takes the nearest row: 0 reads the first and 9 the last. The table
  // is static, so the returned reference stays valid after the call.
  return THRESHOLDS[static_cast<size_t>(std::clamp(boost, 1, 4) - 1)];
}

// Only exact counts pay, so as the count rises by one per craft each milestone pays once: craft 20
// gives 10 and craft 21 nothing. By craft 50 a recipe has paid 5 + 10 + 10 + 20 = 45 stones.
int32_t GenerateCtr::StoneAward(int32_t count) {
  switch (count) {
    case 1:
      return 5;
    case 5:
    case 20:
      return 10;
    case 50:
      return 20;
    default:
      return 0;
  }
}

void GenerateCtr::Start() {
  for (const auto& tab : itemKindTgls) {
    ItemKindTgl* kind = tab.Get();
    engine::Toggle* toggle = kind != nullptr ? kind->toggle.Get() : nullptr;
    if (toggle == nullptr) continue;
    // The subscription is tied to this screen, which lets it capture `this` directly, while the
    // tab is held by a Ref and checked because it may go first.
    engine::Observables::ToggleValue(*toggle)
        .Subscribe([this, k = engine::Ref<ItemKindTgl>(kind)](bool isOn) {
          if (isOn && k) TapItemKindTgl(*k);
        })
        .AddTo(*this);
  }
  // The first tab is turned on after the loop so that its event finds the subscription in place
  // and fills the list.
  if (!itemKindTgls.empty() && itemKindTgls[0] && itemKindTgls[0]->toggle) {
    itemKindTgls[0]->toggle->SetIsOn(true);
  }
}

void GenerateCtr::Open() {
  if (itemKindTgls.empty() || !itemKindTgls[0]) {
    engine::Log::Error(CHANNEL, "The crafting screen has no category tab");
    return;
  }
  ItemKindTgl& first = *itemKindTgls[0];
  if (engine::Toggle* toggle = first.toggle.Get()) toggle->SetIsOn(true);
  // Turning on a tab that is already on raises no event, so the list is rebuilt by a direct call.
  TapItemKindTgl(first);
}

void GenerateCtr::TapItemKindTgl(const ItemKindTgl& kindTgl) {
  ShowGeneratablesByCategory(kindTgl.categories);
}

void GenerateCtr::Clear(engine::GameObject* parent) {
  DestroyEntriesNow(parent);
}

void GenerateCtr::ShowGeneratablesByCategory(const std::vector<Item::Category>& cats) {
  DB* db = DB::Instance();
  engine::GameObject* parent = generatableParent.Get();
  if (db == nullptr || parent == nullptr) return;
  const std::vector<Recipe*> recipes = db->SearchUnlockedRecipes();
  // Old entries must be gone before new ones join the group, or an old toggle that is still on
  // would take part in the exclusion.
  Clear(parent);
  auto* group = parent->GetComponent<engine::ToggleGroup>();
  engine::Toggle* first = nullptr;
  for (Recipe* recipe : recipes) {
    if (recipe->equip == nullptr ||
        std::find(cats.begin(), cats.end(), recipe->equip->category()) == cats.end()) {
      continue;
    }
    engine::GameObject& entry = GetScene().Instantiate(generatablePrefab, parent);
    if (auto* icon = entry.GetComponentInChildren<ItemIcon>(true)) icon->Init(recipe->equip);
    auto* toggle = entry.GetComponent<engine::Toggle>();
    if (toggle == nullptr) {
      engine::Log::Error(CHANNEL, "The recipe entry template has no toggle");
      // The entry stays visible in the list but cannot be selected.
      continue;
    }
    toggle->SetGroup(group);
    // This subscription lives as long as the entry, so clearing the list ends it. The screen is
    // reached through a Ref because the entry does not own it.
    engine::Observables::ToggleValue(*toggle)
        .Subscribe([self = engine::Ref<GenerateCtr>(this), recipe](bool isOn) {
          if (isOn && self) self->ShowMaterials(*recipe);
        })
        .AddTo(*toggle);
    if (first == nullptr) first = toggle;
  }
  // Selecting waits until every entry has joined the group. The event runs ShowMaterials, which
  // sets selectRecipe; with no matching recipe nothing fires and the old materials and description
  // stay.
  if (first != nullptr) first->SetIsOn(true);
}

void GenerateCtr::ShowMaterials(Recipe& recipe) {
  // The selection is set before the check of the parent, so the craft button works even where no
  // material list is attached.
  selectRecipe = &recipe;
  ShowDescription(recipe);
  engine::GameObject* parent = ingredientParent.Get();
  if (parent == nullptr) return;
  Clear(parent);
  for (const Ingredient& ing : recipe.ingredients) {
    engine::GameObject& line = GetScene().Instantiate(ingredientPrefab, parent);
    if (auto* icon = line.GetComponentInChildren<ItemIcon>(true)) {
      // The icon gets a copy of the line, so it never shares ownership of the recipe's own
      // ingredient.
      icon->Init(std::make_shared<Ingredient>(ing));
    }
    if (auto* btn = line.GetComponent<IngredientBtn>()) btn->Init(ing);
  }
}

void GenerateCtr::ShowDescription(const Recipe& recipe) {
  if (recipe.equip == nullptr) return;
  if (engine::Label* desc = descTxt.Get()) desc->SetText(recipe.equip->TotalStatus().ToString());
  if (engine::Label* kaisu = kaisuTxt.Get()) {
    std::string text = recipe.ToStringBooostByGenerateNum();
    // A smithId of 0 means that the recipe has no unlock place to show.
    if (recipe.smithId != 0) {
      const DB* db = DB::Instance();
      text += "\n開放条件:" + (db != nullptr ? db->SearchRecipePlace(recipe.smithId) : "");
    }
    text += "\n製造回数:" + std::to_string(recipe.generateNum);
    kaisu->SetText(std::move(text));
  }
  if (engine::Label* title = titleTxt.Get()) title->SetText(recipe.equip->ToStringName());
}

bool GenerateCtr::Craftable(const Recipe& recipe) {
  // A recipe that takes nothing would make equipment out of thin air, and a
  // negative count would add materials: the table is damaged, not the player.
  if (recipe.equip == nullptr || recipe.equip->equipBase == nullptr) {
    engine::Log::Error(CHANNEL, "Recipe " + std::to_string(recipe.id) + " has no item to craft");
    return false;
  }
  if (recipe.ingredients.empty()) {
    engine::Log::Error(CHANNEL, "Recipe " + std::to_string(recipe.id) + " needs no material");
    return false;
  }
  for (const Ingredient& ing : recipe.ingredients) {
    if (ing.num < 1 || ing.ingredientBase == nullptr) {
      engine::Log::Error(CHANNEL, "Recipe " + std::to_string(recipe.id) + " needs " +
                                      std::to_string(ing.num) + " of " + ing.Name());
      return false;
    }
  }
  return true;
}

void GenerateCtr::TapGenerateBtn() {
  if (selectRecipe == nullptr) return;
  Craft(*selectRecipe);
}

// Also runs as the retry after a failed save, so it looks up the managers and checks the recipe
// and materials afresh instead of relying on an earlier pass.
void GenerateCtr::Craft(Recipe& recipe) {
  GameMgr* game = GameMgr::Instance();
  InventoryMgr* inventory = game != nullptr ? game->inventoryMgr : nullptr;
  DB* db = DB::Instance();
  SaveMgr* save = SaveMgr::Instance();
  if (inventory == nullptr || db == nullptr || save == nullptr) {
    engine::Log::Error(CHANNEL, "Crafting needs the game manager, the database and the save");
    return;
  }
  if (!Craftable(recipe)) {
    Toast(std::string(BROKEN_RECIPE));
    return;
  }
  // A material named on two lines must be owned for both.
  std::map<const IngredientBase*, int64_t> needed;
  for (const Ingredient& ing : recipe.ingredients) {
    // The running sum is compared at each line: with 4 owned and two lines of 3 and 2, the first
    // passes (4 against 3) and the second fails (4 against 5). The 64-bit sum keeps large counts
    // from overflowing.
    needed[ing.ingredientBase] += ing.num;
    if (inventory->FindIngredientNum(ing) < needed[ing.ingredientBase]) {
      Toast(std::string(NOT_ENOUGH));
      return;
    }
  }

  // This must come before the first material is used, or a failed save would restore an inventory
  // that is already short.
  const CraftUndo undo(*inventory, recipe, *game);
  // All lines have passed by now, so a shortage never leaves a craft with part of its materials
  // spent.
  for (const Ingredient& ing : recipe.ingredients) inventory->UseIngredient(ing);
  ShowMaterials(recipe);

  // The boost is that of the count before this craft.
  const std::array<float, 4>& thresholds = AffixThresholds(recipe.BoostByGenerateNum());
  const int32_t affixNum =
      ProbCalc::WeightedVal(std::vector<float>(thresholds.begin(), thresholds.end()), 0);
  // Only the template is taken from the recipe's item; the affixes are drawn anew, and each craft
  // makes a separate object.
  auto equip = std::make_shared<Equip>(recipe.equip->equipBase, db->SearchRandomAffixes(affixNum));
  inventory->Add(equip);

  // Counting comes before the award, so the very first craft is looked up as 1 and pays 5 stones.
  ++recipe.generateNum;
  const int32_t award = StoneAward(recipe.generateNum);
  game->stone += award;

  try {
    SaveCraft(*save, award > 0);
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(CHANNEL, std::string("The craft was not saved and is undone: ") + e.what());
    undo.Restore(*inventory, recipe, *game);
    // The lines were redrawn with the reduced counts, so they are drawn again once the materials
    // are back.
    ShowMaterials(recipe);
    // The notice's retry is the same craft again, from the game as it then is.
    save->ReportFailure(e, [self = engine::Ref<GenerateCtr>(this), &recipe] {
      if (self) self->Craft(recipe);
    });
    return;
  }

  // Said only once the craft is kept.
  Toast("入手:" + equip->ToStringName(), equip);
  if (award > 0) {
    Toast("製造回数実績:" + std::to_string(recipe.generateNum) +
          "回\n入手:" + std::to_string(award) + "<sprite=1>");
  }
  // The earlier ShowMaterials call ran before the count went up, so the text is refreshed to show
  // the new count and bonus.
  ShowDescription(recipe);
}

}  // namespace tabiji
