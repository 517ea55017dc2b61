/*
 * Keeps equipment and material stacks in one list and answers questions about it by casting
 * entries to their concrete type. Adding, counting and using a material share FindStack, so they
 * act on the same first stack of a kind. Removal and the worn check go by object identity, while
 * FindNotEquipped compares content, which lets a copy be traced back to an owned piece. What is
 * worn is worked out afresh from the roster's slots at each query, so nothing here needs updating
 * when a player changes equipment.
 */
#include "items/InventoryMgr.h"

#include <algorithm>
#include <unordered_set>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "items";

// Sorting takes the order out of the comparison: affixes 7, 4 and 4, 7 both give {4, 7}. Each
// affix pointer must be non-null.
std::vector<int32_t> SortedAffixIds(const Equip& e) {
  std::vector<int32_t> ids;
  ids.reserve(e.affixes.size());
  for (const Affix* a : e.affixes) ids.push_back(a->id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Two pieces without a template count as the same, and one without never matches one with.
// Otherwise the ids decide, so the template objects may differ.
bool SameTemplate(const Equip& a, const Equip& b) {
  if (a.equipBase == nullptr || b.equipBase == nullptr) return a.equipBase == b.equipBase;
  return a.equipBase->id == b.equipBase->id;
}

}  // namespace

void InventoryMgr::Add(std::shared_ptr<Item> e) {
  if (e == nullptr) return;
  if (auto ing = std::dynamic_pointer_cast<Ingredient>(e)) {
    if (auto stack = FindStack(*ing)) {
      // Added in 64 bits so that the sum cannot overflow before it is capped: 990 + 20 gives 1010,
      // stored as 999.
      const int64_t merged = static_cast<int64_t>(stack->num) + ing->num;
      stack->num = static_cast<int32_t>(std::min<int64_t>(merged, MAX_INGREDIENT_NUM));
      return;
    }
  }
  // A new stack keeps its count, even above the ceiling.
  items.push_back(std::move(e));
}

// Compares addresses, so an equal piece elsewhere in the list stays. If the list held the last
// owner, `e` is destroyed by the erase and must not be used afterwards.
void InventoryMgr::Remove(const Item& e) {
  auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.get() == &e; });
  if (it != items.end()) items.erase(it);
}

std::vector<std::shared_ptr<Item>> InventoryMgr::Search(
    const std::vector<Item::Category>& cats) const {
  std::vector<std::shared_ptr<Item>> found;
  for (const auto& item : items) {
    if (item == nullptr) continue;
    if (std::find(cats.begin(), cats.end(), item->category()) != cats.end()) found.push_back(item);
  }
  return found;
}

std::vector<std::shared_ptr<Item>> InventoryMgr::Search(Bodypart bp, const Player& player) const {
  std::vector<std::shared_ptr<Item>> found;
  for (const auto& item : items) {
    auto* eq = dynamic_cast<const Equip*>(item.get());
    if (eq != nullptr && eq->CanEquip(bp) && player.CanEquip(eq->category())) found.push_back(item);
  }
  return found;
}

std::vector<std::shared_ptr<Equip>> InventoryMgr::SearchNotEquipped() const {
  const PartyMgr* party = FindPartyMgr();
  if (party == nullptr) {
    engine::Log::Error(CHANNEL, "No roster for the inventory: no equipment counts as free");
    return {};
  }
  return SearchNotEquipped(*party);
}

std::vector<std::shared_ptr<Equip>> InventoryMgr::SearchNotEquipped(const PartyMgr& party) const {
  std::unordered_set<const Equip*> worn;
  for (const auto& p : party.players) {
    if (p == nullptr) continue;
    // An empty slot may put a null in the set, which does no harm because only non-null pieces are
    // looked up.
    for (const auto& [bp, eq] : p->equipDict) worn.insert(eq.get());
  }
  std::vector<std::shared_ptr<Equip>> free;
  for (const auto& item : items) {
    auto eq = std::dynamic_pointer_cast<Equip>(item);
    if (eq != nullptr && !worn.contains(eq.get())) free.push_back(std::move(eq));
  }
  return free;
}

// The worn set is rebuilt at each call, so a piece put on after one call is not offered by the
// next, and two players with equal items get separate pieces.
std::shared_ptr<Equip> InventoryMgr::FindNotEquipped(const Equip& equip) const {
  const std::vector<int32_t> wanted = SortedAffixIds(equip);
  for (const auto& eq : SearchNotEquipped()) {
    // A multiset match: affixes may repeat, and {4, 4} is not the item {4, 7}.
    if (SameTemplate(*eq, equip) && SortedAffixIds(*eq) == wanted) return eq;
  }
  return nullptr;
}

int32_t InventoryMgr::FindIngredientNum(const Ingredient& ing) const {
  auto stack = FindStack(ing);
  return stack != nullptr ? stack->num : 0;
}

void InventoryMgr::UseIngredient(const Ingredient& ingredient) {
  auto stack = FindStack(ingredient);
  if (stack == nullptr) {
    engine::Log::Error(CHANNEL, "Not found ingredient to use: " + ingredient.Name());
    return;
  }
  // 5 owned less 3 leaves 2; 2 less 5 gives -3, which is logged and empties the stack.
  const int64_t left = static_cast<int64_t>(stack->num) - ingredient.num;
  if (left < 0) {
    engine::Log::Error(CHANNEL, "Not enough ingredient: " + ingredient.Name());
    stack->num = 0;
    return;
  }
  stack->num = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

int32_t InventoryMgr::EquipNum() const {
  return static_cast<int32_t>(std::count_if(items.begin(), items.end(), [](const auto& i) {
    return dynamic_cast<const Equip*>(i.get()) != nullptr;
  }));
}

void InventoryMgr::AllRemoveNotFavAndNotEquipedEquips() {
  std::vector<std::shared_ptr<Equip>> discard;
  for (auto& eq : SearchNotEquipped()) {
    if (!eq->favorite) discard.push_back(std::move(eq));
  }
  // The pointers in `discard` keep each piece alive while Remove drops the list's own.
  for (const auto& eq : discard) Remove(*eq);
}

const PartyMgr* InventoryMgr::FindPartyMgr() const {
  if (const PartyMgr* set = partyMgr_.Get()) return set;
  if (HasGameObject()) return GetComponent<PartyMgr>();
  return nullptr;
}

// Compares template pointers, not ids, so both sides must take their templates from the same
// database.
std::shared_ptr<Ingredient> InventoryMgr::FindStack(const Ingredient& ing) const {
  for (const auto& item : items) {
    auto stack = std::dynamic_pointer_cast<Ingredient>(item);
    if (stack != nullptr && stack->ingredientBase == ing.ingredientBase) return stack;
  }
  return nullptr;
}

}  // namespace tabiji
