/*
 * Checks the ready-made tweens for widgets: moves, scales, fades, fills, tints and shakes. Each DO
 * function returns a tween that can be configured further or placed in a sequence, and it stops
 * when its widget is destroyed. The tests start them on a small panel, tick the scene and read the
 * values back from the widgets. Several run two tweens on one widget at once, to show that each
 * writes only its own part.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

// A toast-like panel: a group over a message label and an icon.
struct WidgetFixture {
  Scene scene;
  // The references are initialised in declaration order and each uses an earlier member, so this
  // order must be kept.
  GameObject& panel = scene.CreateObject("panel");
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  GameObject& message = panel.CreateChild("message");
  RectTransform& rect = message.AddComponent<RectTransform>();
  Label& label = message.AddComponent<Label>();
  Image& image = panel.CreateChild("icon").AddComponent<Image>();

  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.Tick(dt);
  }
};

// A tolerance of 0 demands exact equality, which is how the tests check that a tween lands
// precisely on its end.
void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(WidgetTweensTest, RelativeMovesEndAtStartPlusDistanceOnTheirOwnAxis) {
  WidgetFixture f;
  f.rect.SetLocalPosition({10, 20, 1});
  DOLocalMoveY(f.rect, 5, 0.3f).SetRelative();
  DOLocalMoveX(f.rect, -4, 0.3f).SetRelative();
  f.Run(0.15f);
  EXPECT_GT(f.rect.LocalPosition().y, 20.0f);
  EXPECT_LT(f.rect.LocalPosition().x, 10.0f);
  f.Run(0.2f);
  // Both tweens ran together, giving 10 - 4 and 20 + 5. Had either written the whole position, it
  // would have undone the other's axis.
  ExpectVec(f.rect.LocalPosition(), {6, 25, 1}, 0.0f);

  DOLocalMove(f.rect, {0, 0, 0}, 0.3f);  // absolute
  // The delay equals the length of the move above, so the relative start is read as 0 and the end
  // is 2.
  DOLocalMoveX(f.rect, 2, 0.3f).SetRelative().SetDelay(0.3f);
  f.Run(0.65f);
  ExpectVec(f.rect.LocalPosition(), {2, 0, 0}, 0.0f);
}

TEST(WidgetTweensTest, FadesFillsAndTints) {
  WidgetFixture f;
  f.group.SetAlpha(0.0f);
  f.image.SetFillAmount(1.0f);
  f.label.SetColor(Color::White());
  DOFade(f.group, 1.0f, 0.3f);
  DOFillAmount(f.image, 0.25f, 0.5f).SetEase(Ease::Linear);
  DOColor(f.label, Color{1, 0, 0, 1}, 0.5f);
  f.Run(0.25f);
  // Half of the way from 1 to 0.25 is 0.625.
  EXPECT_NEAR(f.image.FillAmount(), 1.0f - 0.75f * 0.5f, 1e-4f);
  f.Run(0.3f);
  EXPECT_EQ(f.group.Alpha(), 1.0f);
  EXPECT_EQ(f.image.FillAmount(), 0.25f);
  EXPECT_EQ(f.label.GetColor(), (Color{1, 0, 0, 1}));
}

TEST(WidgetTweensTest, AnAlphaFadeLeavesATintOfTheOtherChannelsAlone) {
  WidgetFixture f;
  f.image.SetColor(Color::White());
  // Tinted red over the first half, faded out over the whole.
  DOColor(f.image, Color{1, 0, 0, 1}, 0.5f);
  // The tint also aims at alpha 1 during the first half, yet the fade must end at 0 and leave the
  // red in place.
  DOFade(f.image, 0.0f, 1.0f);
  f.Run(1.05f);
  EXPECT_EQ(f.image.GetColor(), (Color{1, 0, 0, 0}));
}

TEST(WidgetTweensTest, ScaleShakeFollowsItsDrawsAndEndsWhereItStarted) {
  WidgetFixture f;
  f.rect.SetLocalScale({1, 1, 1});
  RandomScript script;
  // Three legs (vibrato 10 × 0.3 s): first towards 0°, then turned by 180° + 0°.
  script.Values({0.0f, 0.5f});
  DOShakeScale(f.rect, 0.3f, 3.0f, 10, 90.0f, true);
  // The random values are drawn when the shake is created, not while it plays.
  EXPECT_EQ(script.PendingValues(), 0u);
  f.Run(0.1f);
  ExpectVec(f.rect.LocalScale(), {4, 1, 1}, 1e-3f);  // full strength
  f.Run(0.1f);
  // The second leg points the other way at half strength: 1 - 3 * 0.5 = -0.5.
  ExpectVec(f.rect.LocalScale(), {-0.5f, 1, 1}, 1e-3f);  // half, fading out
  f.Run(0.15f);
  ExpectVec(f.rect.LocalScale(), {1, 1, 1}, 0.0f);
}

TEST(WidgetTweensTest, ShakeIsTheSameForTheSameDraws) {
  auto sample = [](int32_t seed) {
    WidgetFixture f;
    // The seed has to be set before the shake is created, because that is when it draws.
    Random::InitState(seed);
    DOShakeScale(f.rect, 1.0f, 2.0f, 10, 90.0f, false);
    std::vector<float> xs;
    for (int i = 0; i < 25; ++i) {
      f.scene.Tick(0.05f);
      xs.push_back(f.rect.LocalScale().x);
    }
    return xs;
  };
  EXPECT_EQ(sample(7), sample(7));
  EXPECT_NE(sample(7), sample(8));
}

TEST(WidgetTweensTest, ATweenOfADestroyedWidgetStopsSilently) {
  WidgetFixture f;
  int completes = 0, kills = 0;
  DOFade(f.group, 0.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  DOLocalMoveY(f.rect, 5, 1.0f).OnComplete([&] { ++completes; });
  f.Run(0.2f);
  // The label object is a child of the panel, so this ends the tween on its rect as well as the
  // fade.
  f.scene.Destroy(f.panel);
  f.Run(2.0f);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(f.scene.System<TweenSystem>().ActiveCount(), 0u);
}

TEST(WidgetTweensTest, DOKillStopsOnlyTheWidgetsTweens) {
  WidgetFixture f;
  f.group.SetAlpha(0.0f);
  DOFade(f.group, 1.0f, 1.0f);
  DOLocalMoveX(f.rect, 10, 1.0f);
  DOScale(f.rect, 2.0f, 1.0f);
  // Counts the move and the scale; the fade belongs to another widget and runs on.
  EXPECT_EQ(DOKill(f.rect, true), 2);
  ExpectVec(f.rect.LocalScale(), {2, 2, 2}, 0.0f);
  EXPECT_EQ(f.rect.LocalPosition().x, 10.0f);
  f.Run(0.5f);
  EXPECT_GT(f.group.Alpha(), 0.0f);
  EXPECT_LT(f.group.Alpha(), 1.0f);
}

TEST(WidgetTweensTest, ToastSequenceShowsHoldsHidesAndCleansUp) {
  WidgetFixture f;
  Scene& scene = f.scene;
  GameObject& panel = f.panel;
  f.group.SetAlpha(0.0f);
  // Shows until 0.3 s, holds until 2.3, fades out until 2.8 while the move back ends at 2.6, and
  // destroys the panel at 3.3. The second relative move is built now but reads its start at 2.3 s,
  // so it goes from 10 back to 0.
  Tweens::NewSequence()
      .Append(DOFade(f.group, 1.0f, 0.3f))
      .Join(DOLocalMoveX(f.rect, 10, 0.3f).SetRelative())
      .AppendInterval(2.0f)
      .Append(DOFade(f.group, 0.0f, 0.5f))
      .Join(DOLocalMoveX(f.rect, -10, 0.3f).SetRelative())
      .AppendInterval(0.5f)
      .AppendCallback([&scene, &panel] { scene.Destroy(panel); });
  f.Run(0.35f);
  EXPECT_EQ(f.group.Alpha(), 1.0f);
  EXPECT_EQ(f.rect.LocalPosition().x, 10.0f);
  f.Run(2.0f);  // 2.35 s: fading out, moving back
  EXPECT_LT(f.group.Alpha(), 1.0f);
  EXPECT_LT(f.rect.LocalPosition().x, 10.0f);
  f.Run(0.3f);  // 2.65 s: back in place, still fading
  EXPECT_EQ(f.rect.LocalPosition().x, 0.0f);
  EXPECT_GT(f.group.Alpha(), 0.0f);
  f.Run(0.2f);  // 2.85 s
  EXPECT_EQ(f.group.Alpha(), 0.0f);
  // The closing interval keeps the invisible panel in the scene until the callback.
  EXPECT_EQ(scene.Find("panel"), &panel);
  f.Run(0.5f);  // 3.35 s
  EXPECT_EQ(scene.Find("panel"), nullptr);
  EXPECT_EQ(scene.System<TweenSystem>().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
