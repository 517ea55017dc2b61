/*
 * Shows short toasts and a one-button dialog from objects the scene wires in. Do clones the toast
 * template, fills in its text, hands the whole life of the clone to one tween sequence, and then
 * adds the item icon if there is one. Confirm reuses a single panel: it sets the text, rebinds OK,
 * shows the panel and returns the view so that the caller can add its own action. Missing
 * templates, panels and some missing parts are logged, and the call goes on with what is there or
 * returns.
 */
#include "ui/NortifyMgr.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "items/Item.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "ui";
// A toast's life: fade in while the text slides in, hold, fade out while it
// slides back, a pause, then it goes.
constexpr float FADE_IN = 0.3f;
constexpr float HOLD = 2.0f;
constexpr float FADE_OUT = 0.5f;
constexpr float SLIDE_BACK = 0.3f;
constexpr float TAIL = 0.5f;
constexpr float SLIDE = 10.0f;

}  // namespace

void NortifyMgr::Do(std::string s, std::shared_ptr<const Item> item) {
  if (!nortifyPrefab) {
    engine::Log::Error(CHANNEL, "NortifyMgr has no toast template: " + s);
    return;
  }
  engine::GameObject& toast = GetScene().Instantiate(nortifyPrefab, parent.Get());
  toast.SetAsFirstSibling();

  auto* group = toast.GetComponent<engine::CanvasGroup>();
  engine::GameObject* message = toast.Find(MESSAGE);
  auto* label = message != nullptr ? message->GetComponent<engine::Label>() : nullptr;
  auto* rect = message != nullptr ? message->GetComponent<engine::RectTransform>() : nullptr;
  if (label != nullptr) {
    // The text is moved out here, so `s` must not be read after this line.
    label->SetText(std::move(s));
  } else {
    engine::Log::Error(CHANNEL, "Toast template has no message label");
  }
  if (group != nullptr) group->SetAlpha(0.0f);

  // A missing part only loses its own animation; the toast keeps its timing.
  auto fade = [&](float to, float duration) -> engine::TweenHandle {
    if (group != nullptr) return engine::DOFade(*group, to, duration);
    // Stands in for the fade with an equally long tween that changes nothing. Without it the slide
    // would have no step to join and the toast would go early.
    return engine::Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, duration);
  };
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(toast);
  sequence.Append(fade(1.0f, FADE_IN));
  if (rect != nullptr) sequence.Join(engine::DOLocalMoveX(*rect, SLIDE, FADE_IN).SetRelative());
  sequence.AppendInterval(HOLD);
  sequence.Append(fade(0.0f, FADE_OUT));
  if (rect != nullptr) {
    // Joined to the fade-out, so both start at 2.3 s; the slide ends at 2.6 s and the fade at 2.8
    // s. Being relative, the two moves of +10 and -10 cancel out wherever the template places the
    // text.
    sequence.Join(engine::DOLocalMoveX(*rect, -SLIDE, SLIDE_BACK).SetRelative());
  }
  sequence.AppendInterval(TAIL);
  // Holds a handle instead of the reference, and checks it, because the toast may be gone before
  // the sequence ends.
  sequence.AppendCallback([handle = engine::Ref<engine::GameObject>(&toast)] {
    if (engine::GameObject* t = handle.Get()) t->GetScene().Destroy(*t);
  });

  if (item == nullptr) return;
  ItemIcon* icon = toast.GetComponentInChildren<ItemIcon>(true);
  if (icon == nullptr) {
    engine::Log::Error(CHANNEL, "Toast template has no item icon");
    return;
  }
  if (engine::Image* bg = icon->bg.Get()) bg->GetGameObject().SetActive(true);
  icon->Init(std::move(item));
}

engine::Ref<tabiji::Confirm> NortifyMgr::Confirm(std::string s) {
  engine::GameObject* panel = confirmPanel.Get();
  // The type needs its namespace here, since inside this class the plain name Confirm means the
  // method.
  auto* view = panel != nullptr ? panel->GetComponent<tabiji::Confirm>() : nullptr;
  if (view == nullptr) {
    engine::Log::Error(CHANNEL, "NortifyMgr has no confirm dialog: " + s);
    return {};
  }
  if (engine::Label* desc = view->desc.Get()) desc->SetText(std::move(s));
  if (engine::Button* ok = view->ok.Get()) {
    // Only the latest question's action stays bound.
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([panelRef = confirmPanel] {
      if (engine::GameObject* p = panelRef.Get()) p->SetActive(false);
    });
  }
  panel->SetActive(true);
  return engine::Ref<tabiji::Confirm>(view);
}

}  // namespace tabiji
