#pragma once

#include "adventure/QuestResultComponentBase.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}  // namespace engine

namespace tabiji {

// A heading of the result panel.
class QuestResultTitle : public QuestResultComponentBase {
 public:
  engine::Ref<engine::Label> text;

  void Init(const QuestResultTemplate* t) override;
};

}  // namespace tabiji
