#pragma once

#include <vector>

#include "engine/Template.h"
#include "items/Item.h"
#include "scene/GameScene.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tabiji {

class AdventureCtr;
class AdventureEventCtr;
class ItemView;

// One category tab of an item screen (crafting, inventory): the tab's object
// name, its caption and the categories it lists.
struct KindTab {
  const char* name;
  const char* label;
  std::vector<Item::Category> categories;
};

// The pieces BuildGameScene puts together, one file each.

// The managers without a screen of their own: game manager (with party and
// inventory), game database (with its fourteen tables), save, sound and sprites.
void BuildManagers(engine::Scene& scene, const GameSceneOptions& options);

// The canvas every screen hangs from, with the toast stack and the confirm dialog.
engine::GameObject& BuildCanvas(engine::Scene& scene);
void BuildNortify(engine::GameObject& canvas);
// The five main panels and the bottom menu that switches between them.
void BuildMenu(engine::GameObject& canvas);
// The crafting screen on the menu's panel "generate".
void BuildGenerate(engine::GameObject& canvas);
// The battle screen over the panels and the menu, and its practice host.
void BuildBattle(engine::Scene& scene, engine::GameObject& canvas);

// The place screen on the quest panel: its menu, the adventure set-up, the
// development list and the three facilities.
void BuildPlace(engine::GameObject& canvas);

// One drawing of an item: rarity frame, sprite, name, stats, wearer, count, star.
engine::Template ItemIconTemplate();

// The item list with its sorts, multi-selection, details and favourite mark,
// as object "itemView" of `screen`.
ItemView& BuildItemView(engine::GameObject& screen);

// The status screen on its main panel: roster, details, slots, skills, party.
void BuildStatus(engine::GameObject& panel);
// The running adventure's small view on the quest map: the time left, stop and
// skip while running, finish once complete.
engine::Template QuestAdventureTemplate();
// The event panel of the adventure run's screen and the player of its events.
AdventureEventCtr& BuildAdventureEvents(engine::GameObject& parent);
// The adventure run over `canvas`: on the battle screen (built before it) the
// place's backdrop and the event panel, and the result panel with its entry
// templates. The quest map and its panel are wired by whoever holds them.
AdventureCtr& BuildAdventureRun(engine::GameObject& canvas);

// The quest map on the menu's panel "quest", the money and stone counters over
// every main panel, and the adventure run's screen over the canvas.
void BuildQuest(engine::GameObject& canvas);

// The inventory screen on its main panel: category tabs, the item list and discard.
void BuildInventory(engine::GameObject& panel);

// The settings screen on its main panel: volumes, help, quit, bulk discard,
// export and import of the save, and the rebirth panel.
void BuildSetting(engine::GameObject& panel);
// The developer panel over the screens, opened from the settings screen.
void BuildDebug(engine::GameObject& canvas);

}  // namespace tabiji
