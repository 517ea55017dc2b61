/*
 * Creates the game's long-lived service objects in a scene: game state, data tables, saving, sound
 * and images, each on a named object of its own. Paths and the save store come from the options,
 * and the rest is fixed here.
 */
#include <memory>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/sheet/SheetLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "scene/SceneParts.h"
#include "scene/SoundClips.h"
#include "ui/ImageMgr.h"
#include "ui/SoundMgr.h"
#include "ui/SpriteMap.h"

namespace tabiji {

void BuildManagers(engine::Scene& scene, const GameSceneOptions& options) {
  engine::GameObject& game = scene.CreateObject("GameMgr");
  game.AddComponent<GameMgr>();
  game.AddComponent<PartyMgr>();
  game.AddComponent<InventoryMgr>();

  engine::GameObject& db = scene.CreateObject("DB");
  // The sheets are loaded onto the object before DB is added to it, so DB joins an object that the
  // loader has already filled.
  SheetLoader::LoadAll(db, options.contentDir);
  db.AddComponent<DB>();

  engine::GameObject& save = scene.CreateObject("SaveMgr");
  auto store = options.store;
  // Without a store from the caller, saves go to an in-memory SQLite database: saving works during
  // the run, but nothing reaches the disk and the data ends with the connection.
  if (!store) store = std::make_shared<engine::SqliteSaveStore>(":memory:");
  save.AddComponent<SaveMgr>().SetStore(std::move(store));

  engine::GameObject& sound = scene.CreateObject("SoundMgr");
  auto& soundMgr = sound.AddComponent<SoundMgr>();
  soundMgr.bgms.assign(std::begin(SoundClips::BGMS), std::end(SoundClips::BGMS));
  // A list with a single clip, unlike the one-clip fields below.
  soundMgr.attacks = {std::string(SoundClips::ATTACK)};
  soundMgr.button = SoundClips::BUTTON;
  soundMgr.heal = SoundClips::HEAL;
  soundMgr.dead = SoundClips::DEAD;
  soundMgr.crit = SoundClips::CRIT;
  soundMgr.guard = SoundClips::GUARD;
  soundMgr.evade = SoundClips::EVADE;
  soundMgr.rareGet = SoundClips::RARE_GET;
  soundMgr.walking2 = SoundClips::WALKING2;
  soundMgr.eventSuccess = SoundClips::EVENT_SUCCESS;
  soundMgr.eventFailed = SoundClips::EVENT_FAILED;

  engine::GameObject& images = scene.CreateObject("ImageMgr");
  images.AddComponent<ImageMgr>().LoadSprites(SpriteMap::Load(options.spriteMapPath));
}

}  // namespace tabiji
