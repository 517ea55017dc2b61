#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class SaveStore;
class Scene;
}  // namespace engine

namespace tabiji {

struct GameSceneOptions {
  // The fourteen tables (content/<TableName>.tsv) and the sprite map.
  std::filesystem::path contentDir = TABIJI_CONTENT_DIR;
  std::filesystem::path spriteMapPath = std::filesystem::path(TABIJI_ASSETS_DIR) / "sprites.json";
  // The player's save; an in-memory store when empty.
  std::shared_ptr<engine::SaveStore> store;
  // The developer panel (a debug build, or asked for on the command line).
  bool debugPanel = false;
};

// Builds the whole game into `scene`, as one batch: the singletons' objects,
// every screen with its widgets, templates and bindings. Objects are named after
// the fields that hold them ("NortifyMgr/confirmPanel/ok"), so a path names a
// widget for tests and for the skin alike. The game starts at the scene's first
// frame (the game manager starts before every screen).
void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace tabiji
