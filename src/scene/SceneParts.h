#pragma once

#include "engine/Template.h"
#include "scene/GameScene.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tabiji {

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

// The inventory screen on its main panel: category tabs, the item list and discard.
void BuildInventory(engine::GameObject& panel);

}  // namespace tabiji
