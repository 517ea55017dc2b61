#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/Confirm.h"
#include "ui/ItemIcon.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

// A phone screen in portrait; the front end scales it to its window.
constexpr engine::Vec2 SCREEN{390.0f, 844.0f};
// A toast's slot in the stack; the toast's skin lays out its message and item.
constexpr engine::Vec2 TOAST{360.0f, 68.0f};

engine::Template ToastTemplate() {
  return {"nortify", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(TOAST);
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<engine::Image>().SetColor({0.13f, 0.13f, 0.15f, 1.0f});
            // Its x is the game's slide alone (from 0), which the skin follows.
            scene::SkinnedText(root, std::string(NortifyMgr::MESSAGE));
            engine::GameObject& icon = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            // The toast shows the icon's frame only when it carries an item.
            if (auto* view = icon.GetComponent<ItemIcon>(); view != nullptr && view->bg) {
              view->bg->GetGameObject().SetActive(false);
            }
          }};
}

}  // namespace

engine::GameObject& BuildCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>().SetSize(SCREEN);
  return canvas;
}

void BuildNortify(engine::GameObject& canvas) {
  engine::GameObject& root = scene::Panel(canvas, "NortifyMgr", SCREEN);
  scene::Stretch(root);
  auto& nortify = root.AddComponent<NortifyMgr>();

  // Toasts stack under the advert banner, newest first.
  engine::GameObject& stack = scene::Panel(root, "parent", {TOAST.x, SCREEN.y / 2});
  scene::Anchor(stack, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {TOAST.x, SCREEN.y / 2}, {0, -60});
  auto& layout = stack.AddComponent<engine::LayoutGroup>();
  layout.SetKind(engine::LayoutKind::Vertical);
  layout.SetSpacing({0.0f, 6.0f});
  nortify.parent = &stack;
  nortify.nortifyPrefab = ToastTemplate();

  engine::GameObject& panel = scene::Panel(root, "confirmPanel", SCREEN);
  scene::Stretch(panel);
  panel.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.6f});  // dims the screen
  auto& confirm = panel.AddComponent<Confirm>();
  engine::GameObject& card = scene::Panel(panel, "card", {320.0f, 220.0f});
  card.AddComponent<engine::Image>().SetColor({0.16f, 0.16f, 0.18f, 1.0f});
  confirm.desc = &scene::Text(card, "desc", {288.0f, 120.0f}, 15.0f);
  confirm.desc->SetAlignment(engine::Alignment::Center);
  scene::Anchor(confirm.desc->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {288.0f, 120.0f},
                {0, -20});
  confirm.ok = &scene::TextButton(card, "ok", {136.0f, 48.0f}, "OK");
  scene::Anchor(confirm.ok->GetGameObject(), {1, 0}, {1, 0}, {1, 0}, {136.0f, 48.0f}, {-16, 16});
  engine::Button& cancel = scene::TextButton(card, "cancel", {136.0f, 48.0f}, "キャンセル");
  scene::Anchor(cancel.GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {136.0f, 48.0f}, {16, 16});
  cancel.onClick.AddListener([c = engine::Ref<Confirm>(&confirm)] {
    if (Confirm* view = c.Get()) view->TapCancel();
  });
  nortify.confirmPanel = &panel;
  panel.SetActive(false);
}

}  // namespace tabiji
