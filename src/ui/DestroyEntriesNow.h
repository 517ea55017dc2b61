#pragma once

namespace engine {
class GameObject;
}

namespace tabiji {

// Takes a list's entries (the children of `parent`) away now: out of their
// toggle group and hidden, so neither the player nor the group meets them
// again before the end of the frame destroys them.
void DestroyEntriesNow(engine::GameObject* parent);

}  // namespace tabiji
