/*
 * Plays the real game without a player, as the process that is to be killed. It builds the scene
 * on the save file, runs one frame to start it, and then loops over random actions, each of which
 * changes the game's data and saves it inside one SaveMgr action. A fingerprint goes to the parent
 * just before and just after each commit, so the parent knows the two states that the file may be
 * in at any moment.
 */
#include "CrashChild.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "SaveState.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "scene/GameScene.h"
#include "town/Place.h"
#include "ui/SoundMgr.h"

namespace tabiji::crash {
namespace {

// Sends the line in a single write, so that a kill does not leave half of it in the pipe. A failed
// or short write ends the process with status 3, which the parent counts as a crash because it was
// not its own kill.
void Report(int fd, const char* what, engine::SaveStore& store) {
  std::string line = std::string(what) + " " + std::to_string(Fingerprint(ReadAll(store))) + "\n";
  if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(3);
}

}  // namespace

void RunChild(const std::string& path, uint32_t seed, int reportFd) {
  engine::LogCapture quiet;
  auto store = std::make_shared<engine::SqliteSaveStore>(path);
  engine::Scene scene;
  GameSceneOptions options;
  options.store = store;
  BuildGameScene(scene, options);
  scene.Tick(1.0f / 30.0f);  // the game starts: a new game or the saved one
  // Gives the parent a first state to compare with; a child killed before this line is not
  // checked.
  Report(reportFd, "done", *store);

  GameMgr& game = *GameMgr::Instance();
  SaveMgr& save = *SaveMgr::Instance();
  DB& db = *DB::Instance();
  std::mt19937 random(seed);
  // Gives 0 to n - 1, so n must not be 0. The same seed on the same save gives the same series of
  // rolls.
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  for (;;) {
    {
      // Lives until the inner block closes, and the commit happens there. That is why "pending" is
      // reported inside the block and "done" after it; moving either across the brace would make
      // the parent compare with the wrong state.
      SaveMgr::Action action = save.BeginAction();
      switch (roll(6)) {
        case 0: {  // a purchase: a piece of equipment for money
          auto& bases = db.equipBases;
          game.inventoryMgr->Add(
              std::make_shared<Equip>(&bases[roll(static_cast<int>(bases.size()))]));
          game.money = std::max(0, game.money - roll(100));
          save.SaveEquips();
          save.SaveMoney();
          break;
        }
        // Writes four entries in one action, so a kill in between must leave all of them or none.
        case 1: {  // the end of an adventure: experience, money, points, a find
          for (auto& p : game.partyMgr->players) p->AddExp(roll(500));
          game.money += roll(1000);
          db.places[roll(static_cast<int>(db.places.size()))].point += roll(10);
          game.inventoryMgr->Add(std::make_shared<Equip>(&db.equipBases[0]));
          save.SavePlayers();
          save.SaveEquips();
          save.SaveMoney();
          save.SavePlacePoint();
          break;
        }
        case 2: {  // gathering
          for (const auto& item : game.inventoryMgr->items) {
            if (auto stack = std::dynamic_pointer_cast<Ingredient>(item)) {
              stack->num = std::min(InventoryMgr::MAX_INGREDIENT_NUM, stack->num + roll(5));
            }
          }
          save.SaveIngredient();
          save.SavePlacePoint();
          break;
        }
        case 3:
          game.stone += 10;
          save.SaveStone();
          break;
        case 4:
          SoundMgr::Instance()->SetBGMVolume(static_cast<float>(roll(100)) / 100.0f);
          save.SaveVol();
          break;
        // Reached only when roll(6) gives 5. Without a rebirth nothing is saved here, and
        // "pending" then carries the same fingerprint as the last "done".
        default:
          // Now and then, and always before the inventory grows too long.
          if (roll(4) == 0 || game.inventoryMgr->EquipNum() > 200) game.Rebirth();
          break;
      }
      Report(reportFd, "pending", *store);
    }
    Report(reportFd, "done", *store);
  }
}

}  // namespace tabiji::crash
