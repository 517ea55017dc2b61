#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "ui/Confirm.h"

namespace tabiji {

class Item;

// The one way the game talks to the player in passing: toasts (Do) and the
// yes/no dialog (Confirm). Toasts are independent: no queue, no limit, each
// lives 3.3 s of game time from its own call, the newest first in `parent`.
// The toast template is a root with a CanvasGroup, a child "message" with a
// Label and a RectTransform, and an ItemIcon whose frame (`bg`) object is
// inactive until a toast carries an item.
class NortifyMgr : public SingletonComponent<NortifyMgr> {
 public:
  // The toast's message label, by path from the toast's root.
  static constexpr std::string_view MESSAGE = "message";

  engine::Template nortifyPrefab;
  // The container that stacks the toasts.
  engine::Ref<engine::GameObject> parent;
  // The dialog's panel; it carries the Confirm view.
  engine::Ref<engine::GameObject> confirmPanel;

  // Shows a toast with the rich text `s`, and the item's icon when one is given.
  void Do(std::string s, std::shared_ptr<const Item> item = nullptr);
  // Shows the dialog with the question `s` and returns its view; the caller then
  // adds the one action of OK to `ok->onClick`. OK hides the panel first, then
  // runs that action. The handle is empty (and a line is logged) when the scene
  // wired no dialog.
  engine::Ref<tabiji::Confirm> Confirm(std::string s);
};

}  // namespace tabiji
