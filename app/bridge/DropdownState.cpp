/*
 * Reads the dropdown's options and choice as Qt values and passes the player's pick back through
 * Act().
 */
#include "bridge/DropdownState.h"

#include "bridge/Convert.h"

namespace tabiji::app {

QStringList DropdownState::Options() const {
  QStringList list;
  if (auto* d = As<engine::Dropdown>()) {
    for (const auto& option : d->Options()) list.append(ToQString(option));
  }
  return list;
}

// Also -1 when As() gives no dropdown, in step with the empty list Options() returns then.
int DropdownState::Value() const {
  auto* d = As<engine::Dropdown>();
  return d ? d->Value() : -1;
}

QString DropdownState::CaptionText() const {
  auto* d = As<engine::Dropdown>();
  return d ? ToQString(d->CaptionText()) : QString();
}

void DropdownState::pick(int index) {
  Act("Dropdown pick", [this, index] { As<engine::Dropdown>()->Pick(index); });
}

}  // namespace tabiji::app
