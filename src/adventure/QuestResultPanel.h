#pragma once

#include "adventure/QuestResultComponentBase.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}  // namespace engine

namespace tabiji {

// A titled value of the result panel.
class QuestResultPanel : public QuestResultComponentBase {
 public:
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> content;

  void Init(const QuestResultTemplate* t) override;
};

}  // namespace tabiji
