#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/ItemIcon.h"

namespace tabiji {

engine::Template ItemIconTemplate() {
  return {"ItemIcon", [](engine::GameObject& root) {
            constexpr engine::Vec2 TILE{64.0f, 64.0f};
            root.AddComponent<engine::RectTransform>().SetSize({88.0f, 104.0f});
            auto& icon = root.AddComponent<ItemIcon>();
            icon.bg = &scene::Picture(root, "bg", TILE);
            icon.image = &scene::Picture(root, "image", TILE);
            icon.equipNameTxt = &scene::Text(root, "equipNameTxt", {88.0f, 18.0f}, 12.0f);
            icon.equipStatsTxt = &scene::Text(root, "equipStatsTxt", {88.0f, 18.0f}, 11.0f);
            icon.equippedPlayer = &scene::Text(root, "equippedPlayer", {88.0f, 16.0f}, 11.0f);
            icon.num = &scene::Text(root, "num", {40.0f, 16.0f}, 12.0f);
            // The favourite mark.
            icon.star = &scene::Text(root, "star", {18.0f, 18.0f}, 14.0f, "★").gameObject();
          }};
}

}  // namespace tabiji
