// Frames in the steady state allocate nothing: a tween moving a rect, a routine
// waiting on game time, a component updating every frame, and a reader of the
// change journal that asks what changed after each frame. Counted by replacing
// the global allocation functions for this test program; the count only moves
// while a test holds a CountAllocations.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Scene.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetChanges.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every form of the replaceable allocation functions but the aligned ones is
// replaced, so whatever a test or the library allocates with one is freed by its
// partner here (under AddressSanitizer a partial set shows as mismatched pairs).
// They pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace engine {
namespace {

class Counter : public Component {
 public:
  int frames = 0;

 protected:
  void Start() override { StartRoutine(Blink()); }
  void Update() override { ++frames; }

 private:
  Routine Blink() {
    while (true) co_await WaitForSeconds(0.1f);
  }
};

TEST(SteadyFrameTest, AFrameAllocatesNothing) {
  Scene scene;
  GameObject& bar = scene.CreateObject("bar");
  RectTransform& rect = bar.AddComponent<RectTransform>();
  Label& label = bar.AddComponent<Label>();
  Counter& counter = bar.AddComponent<Counter>();
  for (int i = 0; i < 100; ++i) scene.CreateObject("idle").AddComponent<RectTransform>();
  DOLocalMoveX(rect, 100.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  WidgetChanges& journal = scene.System<WidgetChanges>();
  std::vector<Widget*> changed;
  uint64_t seen = journal.Serial();
  auto frame = [&](int i) {
    label.SetText(i % 2 == 0 ? "HP 10" : "HP 9");
    scene.Tick(1.0f / 30.0f);
    journal.ChangedSince(seen, changed);
    seen = journal.Serial();
  };
  for (int i = 0; i < 30; ++i) frame(i);  // warm up: lists reach their size

  counting = true;
  for (int i = 0; i < 300; ++i) frame(i);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_EQ(changed, (std::vector<Widget*>{&label, &rect}));
  EXPECT_EQ(counter.frames, 330);
}

}  // namespace
}  // namespace engine
