/*
 * Checks the slider's value rules and its two events. A fixture gives each test a fresh scene with
 * one slider and records what the changed and released listeners receive, so a test drives the
 * slider through its setters or a drag and then compares the recorded lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/Slider.h"

namespace engine {
namespace {

struct SliderFixture {
  Scene scene;
  Slider& slider = scene.CreateObject("bgm").AddComponent<Slider>();
  std::vector<float> changes;
  std::vector<float> releases;
  SliderFixture() {
    slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    slider.onReleased.AddListener([this](float v) { releases.push_back(v); });
  }
};

TEST(SliderTest, ValueIsClampedAndRoundedWithWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float requested, expected;
  };
  // Halves round away from zero: 3.5 gives 4 and -2.5 gives -3. Bounds given the wrong way round,
  // 10 and 0, still act as the range 0 to 10. In the last row 0.2 gives 1, the lowest whole number
  // inside 0.5 to 2.5.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f},    {0, 1, false, 1.5f, 1.0f},    {0, 1, false, -3.0f, 0.0f},
      {0, 10, true, 3.4f, 3.0f},      {0, 10, true, 3.5f, 4.0f},    {0, 10, true, 12.7f, 10.0f},
      {-5, 5, true, -2.5f, -3.0f},    {10, 0, false, 20.0f, 10.0f}, {10, 0, false, 4.0f, 4.0f},
      {0.5f, 2.5f, true, 0.2f, 1.0f},
  };
  for (const Case& c : cases) {
    SliderFixture f;
    f.slider.SetMinValue(c.min);
    f.slider.SetMaxValue(c.max);
    f.slider.SetWholeNumbers(c.whole);
    f.slider.SetValue(c.requested);
    EXPECT_FLOAT_EQ(f.slider.Value(), c.expected)
        << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.requested;
  }
}

TEST(SliderTest, EventsFireOnRealChangesOnly) {
  SliderFixture f;
  f.slider.SetValue(0.5f);
  f.slider.SetValue(0.5f);
  // NaN compares unequal even to itself, so a plain inequality check would take it for a change;
  // it must be dropped.
  f.slider.SetValue(std::nanf(""));
  f.slider.SetValueWithoutNotify(0.75f);
  EXPECT_EQ(f.changes, (std::vector<float>{0.5f}));
  EXPECT_FLOAT_EQ(f.slider.Value(), 0.75f);

  // Narrowing the range moves the value, which is a change like any other; with
  // whole numbers the value stays inside the range instead of rounding up out of it.
  f.slider.SetMaxValue(0.6f);
  // Plain rounding would take 0.6 to 1, above the maximum of 0.6, so the value goes to 0.
  f.slider.SetWholeNumbers(true);
  EXPECT_EQ(f.changes, (std::vector<float>{0.5f, 0.6f, 0.0f}));
}

TEST(SliderTest, DragNeedsInputAndReleaseReportsTheValue) {
  SliderFixture f;
  f.slider.SetInteractable(false);
  EXPECT_FALSE(f.slider.Drag(0.3f));
  EXPECT_FLOAT_EQ(f.slider.Value(), 0.0f);
  f.slider.SetInteractable(true);
  f.slider.PointerDown();
  EXPECT_TRUE(f.slider.Drag(0.3f));
  f.slider.Release();
  EXPECT_FALSE(f.slider.Pressed());
  EXPECT_EQ(f.releases, (std::vector<float>{0.3f}));

  f.slider.GetGameObject().SetActive(false);
  f.slider.Release();
  EXPECT_EQ(f.releases.size(), 1u);
}

}  // namespace
}  // namespace engine
