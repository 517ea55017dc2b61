#pragma once

#include <QObject>
#include <QSignalSpy>
#include <map>
#include <memory>
#include <string>

namespace tabiji::app {

// Counts one signal on many objects at once, by a name per object, so a test
// can say "this widget raised one change and no other raised any".
class SignalCounter {
 public:
  template <class T, class Signal>
  void Watch(const std::string& name, T* object, Signal signal) {
    spies_[name] = std::make_unique<QSignalSpy>(object, signal);
  }
  int Count(const std::string& name) const { return spies_.at(name)->count(); }
  // Every watched object's count, as "name=count" joined by spaces (for a readable failure).
  std::string Counts() const {
    std::string all;
    for (const auto& [name, spy] : spies_) {
      all += (all.empty() ? "" : " ") + name + "=" + std::to_string(spy->count());
    }
    return all;
  }
  void Clear() {
    for (auto& [name, spy] : spies_) spy->clear();
  }

 private:
  std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
};

}  // namespace tabiji::app
