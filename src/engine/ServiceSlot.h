#pragma once

#include <memory>
#include <utility>

namespace engine {

// One replaceable, program-wide service (the clock, audio, adverts, the
// platform): a `Default` is made on first use until one is Set; Set(nullptr) and
// Reset() go back to a fresh default. Get() hands out a shared handle, so a
// service replaced while in use lives until its user is done. Scoped installs a
// service for its own lifetime and then puts back the one before (scopes nest).
template <class Interface, class Default>
class ServiceSlot {
 public:
  static std::shared_ptr<Interface> Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<Default>();
    return slot;
  }
  static void Set(std::shared_ptr<Interface> service) { Slot() = std::move(service); }
  static void Reset() { Set(nullptr); }

  class Scoped {
   public:
    explicit Scoped(std::shared_ptr<Interface> service) : previous_(Slot()) {
      Set(std::move(service));
    }
    ~Scoped() { Set(std::move(previous_)); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    std::shared_ptr<Interface> previous_;
  };

 private:
  // Empty means "the default", made on first use.
  static std::shared_ptr<Interface>& Slot() {
    static std::shared_ptr<Interface> slot;
    return slot;
  }
};

}  // namespace engine
