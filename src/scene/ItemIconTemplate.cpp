#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/ItemIcon.h"

namespace tabiji {

// The icon's size is its slot wherever a screen puts one; its parts are laid out
// and drawn by the item icon's skin.
engine::Template ItemIconTemplate() {
  return {"ItemIcon", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize({88.0f, 120.0f});
            auto& icon = root.AddComponent<ItemIcon>();
            icon.bg = &scene::SkinnedPicture(root, "bg");
            icon.image = &scene::SkinnedPicture(root, "image");
            icon.equipNameTxt = &scene::SkinnedText(root, "equipNameTxt");
            icon.equippedPlayer = &scene::SkinnedText(root, "equippedPlayer");
            icon.equipStatsTxt = &scene::SkinnedText(root, "equipStatsTxt");
            icon.num = &scene::SkinnedText(root, "num");
            icon.star = &scene::SkinnedText(root, "star", "★").GetGameObject();
            // Shown by the fill only where the item calls for them.
            icon.equippedPlayer->GetGameObject().SetActive(false);
            icon.num->GetGameObject().SetActive(false);
            icon.star->SetActive(false);
          }};
}

}  // namespace tabiji
