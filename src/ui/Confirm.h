#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace tabiji {

// The view of the one confirm dialog, on the dialog's panel: the question and the
// OK button. NortifyMgr::Confirm binds OK anew for each question, so only the
// latest caller's action is ever bound; cancelling hides the panel and runs no
// game code at all.
class Confirm : public engine::Component {
 public:
  engine::Ref<engine::Label> desc;
  engine::Ref<engine::Button> ok;

  // The dialog's cancel control: hides the panel.
  void TapCancel();
};

}  // namespace tabiji
