#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

// Pins `object` to the top centre of its parent, `top` units down.
void Top(engine::GameObject& object, engine::Vec2 size, float top) {
  scene::Anchor(object, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, {0, -top});
}

}  // namespace

engine::Template ItemIconTemplate() {
  return {"ItemIcon", [](engine::GameObject& root) {
            constexpr engine::Vec2 TILE{64.0f, 64.0f};
            constexpr engine::Vec2 LINE{88.0f, 18.0f};
            root.AddComponent<engine::RectTransform>().SetSize({88.0f, 120.0f});
            auto& icon = root.AddComponent<ItemIcon>();
            // The square on top, the lines under it: name, wearer, the screen's own line.
            icon.bg = &scene::Picture(root, "bg", TILE);
            Top(icon.bg->GetGameObject(), TILE, 0);
            icon.image = &scene::Picture(root, "image", TILE);
            Top(icon.image->GetGameObject(), TILE, 0);
            icon.equipNameTxt = &scene::Text(root, "equipNameTxt", LINE, 12.0f);
            Top(icon.equipNameTxt->GetGameObject(), LINE, TILE.y + 2);
            icon.equippedPlayer = &scene::Text(root, "equippedPlayer", {88.0f, 16.0f}, 11.0f);
            Top(icon.equippedPlayer->GetGameObject(), {88.0f, 16.0f}, TILE.y + 2 + LINE.y);
            icon.equipStatsTxt = &scene::Text(root, "equipStatsTxt", LINE, 11.0f);
            Top(icon.equipStatsTxt->GetGameObject(), LINE, TILE.y + 2 + LINE.y + 16.0f);
            for (engine::Label* line :
                 {icon.equipNameTxt.Get(), icon.equippedPlayer.Get(), icon.equipStatsTxt.Get()}) {
              line->SetAlignment(engine::Alignment::Center);
            }
            // A material's count in the square's lower right corner.
            icon.num = &scene::Text(root, "num", {40.0f, 16.0f}, 12.0f);
            scene::Anchor(icon.num->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {1, 0}, {40.0f, 16.0f},
                          {TILE.x / 2 - 2, -TILE.y + 2});
            icon.num->SetAlignment(engine::Alignment::Right);
            // The favourite mark in its upper left corner.
            icon.star = &scene::Text(root, "star", {18.0f, 18.0f}, 14.0f, "★").GetGameObject();
            scene::Anchor(*icon.star, {0.5f, 1}, {0.5f, 1}, {0, 1}, {18.0f, 18.0f},
                          {-TILE.x / 2 + 2, -2});
            // Shown by the fill only where the item calls for them.
            icon.equippedPlayer->GetGameObject().SetActive(false);
            icon.num->GetGameObject().SetActive(false);
            icon.star->SetActive(false);
          }};
}

}  // namespace tabiji
