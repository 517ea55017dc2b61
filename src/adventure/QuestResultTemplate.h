#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace tabiji {

// One entry of an adventure's result panel, before it is shown: a title, a
// titled value, a lone line, or a row of icons.
class QuestResultTemplate {
 public:
  enum class Kind { TITLE = 0, PANEL = 1, PANELONESTRING = 2, ICON = 3 };

  Kind kind = Kind::TITLE;
  std::string title;
  std::string panelContent;
  std::vector<engine::Ref<engine::GameObject>> iconGOs;

  // A title, or a lone line.
  QuestResultTemplate(std::string str, bool isTitle)
      : kind(isTitle ? Kind::TITLE : Kind::PANELONESTRING), title(std::move(str)) {}
  QuestResultTemplate(std::string str, int32_t content)
      : kind(Kind::PANEL), title(std::move(str)), panelContent(std::to_string(content)) {}
  QuestResultTemplate(std::string str, std::string content)
      : kind(Kind::PANEL), title(std::move(str)), panelContent(std::move(content)) {}
  explicit QuestResultTemplate(std::vector<engine::Ref<engine::GameObject>> goes)
      : kind(Kind::ICON), iconGOs(std::move(goes)) {}
};

}  // namespace tabiji
