#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/widgets/ScrollView.h"

namespace tabiji {

class ActResult;

// The battle's text log, also written by the adventure's events: at most
// MAXNUM lines, the oldest destroyed before a new one is made, and the view
// scrolled to the bottom at the end of the frame, once the layout has the new
// line, so the newest line is always the one in sight.
class BattleLogCtr : public engine::Component {
 public:
  static constexpr int32_t MAXNUM = 20;

  // One line: an object with a Label.
  engine::Template lineTemplate;
  engine::Ref<engine::GameObject> parent;
  std::deque<engine::Ref<engine::GameObject>> queue;
  engine::Ref<engine::ScrollView> scrollRect;

  // An empty log.
  void Init();
  void Push(std::string txt);
  // A result as its line; a pure status skill without an effect logs nothing.
  void Push(const ActResult& actResult);

  // The line of a result, or nothing when the result is not logged.
  static std::optional<std::string> Format(const ActResult& actResult);

 private:
  engine::Routine ScrollToBottom();
  bool scrollPending_ = false;
};

}  // namespace tabiji
