#pragma once

#include "engine/Component.h"

namespace tabiji {

class QuestResultTemplate;

// The component of a result panel entry: shows one QuestResultTemplate.
class QuestResultComponentBase : public engine::Component {
 public:
  virtual void Init(const QuestResultTemplate* t) = 0;
};

}  // namespace tabiji
