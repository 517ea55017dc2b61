#pragma once

namespace engine {
class Scene;
}

namespace tabiji::app {

// A small scene of our own with one of each widget (labels, buttons, toggles in
// a group, a slider, a dropdown, sprite tiles, a fill bar, a scrolling list and
// toasts that destroy themselves), for testing the bridge and the generic view
// on every widget whatever the game's screens hold so far. Nothing in it moves
// unless the player acts, so it idles like a real screen.
void BuildDemoScene(engine::Scene& scene);

}  // namespace tabiji::app
