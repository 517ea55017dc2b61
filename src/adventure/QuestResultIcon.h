#pragma once

#include "adventure/QuestResultComponentBase.h"

namespace tabiji {

// A row of icons of the result panel: takes the template's objects under
// itself, keeping their own layout.
class QuestResultIcon : public QuestResultComponentBase {
 public:
  void Init(const QuestResultTemplate* t) override;
};

}  // namespace tabiji
