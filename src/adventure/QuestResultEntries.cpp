// The four kinds of result panel entry share this file: each only copies its
// template's texts (or icons) into its widgets.
#include "adventure/QuestResultIcon.h"
#include "adventure/QuestResultPanel.h"
#include "adventure/QuestResultPanelOneString.h"
#include "adventure/QuestResultTemplate.h"
#include "adventure/QuestResultTitle.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "adventure";

// Does nothing when the reference yields no label, so an entry can do without one of its widgets.
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

void QuestResultTitle::Init(const QuestResultTemplate* t) {
  if (t != nullptr) SetText(text, t->title);
}

void QuestResultPanel::Init(const QuestResultTemplate* t) {
  // Without a template both labels keep the text they had.
  if (t == nullptr) return;
  SetText(title, t->title);
  SetText(content, t->panelContent);
}

void QuestResultPanelOneString::Init(const QuestResultTemplate* t) {
  if (t != nullptr) SetText(title, t->title);
}

void QuestResultIcon::Init(const QuestResultTemplate* t) {
  if (t == nullptr) {
    engine::Log::Error(CHANNEL, "Null");
    return;
  }
  // An icon entry without icons is only a debug message, while a missing template above is an
  // error.
  if (t->iconGOs.empty()) {
    engine::Log::Debug(CHANNEL, "Null2");
    return;
  }
  // The objects themselves are moved, not copied, so showing one template in two entries would
  // leave its icons under the later one. References that yield no object are skipped.
  for (const auto& icon : t->iconGOs) {
    if (engine::GameObject* go = icon.Get()) go->SetParent(&GetGameObject());
  }
}

}  // namespace tabiji
