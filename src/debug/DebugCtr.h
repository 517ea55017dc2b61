#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Label.h"
#include "items/Ingredient.h"

namespace tabiji {

class BattleWatch;
class IQuestMap;
class Place;

// The developer panel: commands that shortcut play for testing (adventures
// started or won at once, currencies, experience, materials and equipment
// granted, everything opened), built only in a debug build or when the program
// is asked for it. They use the game's own operations. Two number fields feed
// them: most commands take the typed number and fall back to the button's own
// when it is 0; experience and money fall back when it is 1. A field holding
// anything but a whole number, or a number no adventure or item can have, is
// refused with a log line: a command never builds a broken adventure.
class DebugCtr : public engine::Component {
 public:
  // Materials each stack of AddAllIngs asks for (the inventory's cap holds).
  static constexpr int32_t ALL_INGS_NUM = 2000;
  static constexpr int32_t LAST_INGREDIENT_ID = 98;

  engine::Ref<BattleWatch> watch;
  engine::Ref<engine::Label> commonInputField;
  engine::Ref<engine::Label> difficultInputField;
  // The field the keypad types into.
  engine::Ref<engine::Label> typing;
  // The quest map; none until the scene has one.
  IQuestMap* questMap = nullptr;

  // The field's number: 0 when empty, nothing when it is not a whole number.
  static std::optional<int32_t> ReadField(const engine::Label* field);
  void TypeDigit(int32_t digit);
  void ClearField();

  void Rate();
  void QuickQuestAdv(int32_t placeId);
  void QuickBattle(int32_t placeId);
  void QuickEndQuestAdv();
  void RemoveNotPartyPlayers();
  void InvestAll();
  void OpenPlace();
  void AddPoint(int32_t v);
  void AddExp(int32_t exp);
  void AddRareEquipByRank(int32_t rank);
  void AddMoney(int32_t m);
  void ShowNortify();
  void HireAll(int32_t statsVal);
  void AllKill();
  void AddAllIngs();
  void AddIng1();
  void AddIng2();
  void RemoveAllIngs();

 private:
  // The typed number; nothing (logged) for text.
  static std::optional<int32_t> Read(const engine::Label* field, std::string_view command);
  // The typed number, or `fallback` when it is `when`; nothing (logged) for text.
  std::optional<int32_t> Typed(const engine::Label* field, int32_t fallback, int32_t when,
                               std::string_view command) const;
  // The place with that id, or nothing (logged).
  static const Place* ExistingPlace(int32_t id, std::string_view command);
  bool HasQuestMap(std::string_view command) const;
  // There is a quest map and no adventure runs on it (else logged).
  bool CanStartAdventure(std::string_view command) const;
  // The typed amount (the button's own when the field shows 1); never below 0.
  std::optional<int32_t> Amount(int32_t fallback, std::string_view command) const;
  // Five of the first rank's material of that kind.
  void AddFive(Ingredient::Kind kind);
  void SaveIngredient();
};

}  // namespace tabiji
