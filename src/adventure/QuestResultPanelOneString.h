#pragma once

#include "adventure/QuestResultComponentBase.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}  // namespace engine

namespace tabiji {

// A lone line of the result panel (a value under its heading).
class QuestResultPanelOneString : public QuestResultComponentBase {
 public:
  engine::Ref<engine::Label> title;

  void Init(const QuestResultTemplate* t) override;
};

}  // namespace tabiji
