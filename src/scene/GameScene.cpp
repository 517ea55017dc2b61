#include "scene/GameScene.h"

#include "engine/Scene.h"
#include "scene/SceneParts.h"

namespace tabiji {

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  scene.Build([&](engine::Scene& s) {
    // The managers come first: the game manager must start before any screen,
    // and the scene starts components in the order they were made.
    BuildManagers(s, options);
    engine::GameObject& canvas = BuildCanvas(s);
    BuildMenu(canvas);
    BuildGenerate(canvas);
    BuildBattle(s, canvas);
    BuildQuest(canvas);
    BuildPlace(canvas);  // over the quest map's place background
    if (options.debugPanel) BuildDebug(canvas);
    BuildNortify(canvas);  // last, so toasts and the dialog lie over every panel
  });
}

}  // namespace tabiji
