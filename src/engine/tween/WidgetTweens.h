#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Component;
class Image;
class Label;
class RectTransform;

// Shortcuts that tween one property of a widget. Each tween is bound to its widget:
// it stops silently when the widget is destroyed, runs on the widget's scene and is
// found by DOKill. SetRelative turns a move's end into a distance from where the
// widget stands when the tween starts.

// Group opacity.
Tween DOFade(CanvasGroup& group, float to, float duration);
// The alpha of the colour alone; a tint of the other channels may run alongside.
Tween DOFade(Image& image, float to, float duration);
Tween DOFade(Label& label, float to, float duration);
Tween DOColor(Image& image, Color to, float duration);
Tween DOColor(Label& label, Color to, float duration);
Tween DOFillAmount(Image& image, float to, float duration);

Tween DOLocalMove(RectTransform& rect, Vec3 to, float duration);
Tween DOLocalMoveX(RectTransform& rect, float to, float duration);
Tween DOLocalMoveY(RectTransform& rect, float to, float duration);
// To the same scale on all three axes.
Tween DOScale(RectTransform& rect, float to, float duration);
Tween DOScale(RectTransform& rect, Vec3 to, float duration);
// Shakes the local scale around where it stands (see ShakeTweener).
Tween DOShakeScale(RectTransform& rect, float duration, float strength = 1.0f, int32_t vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

// Kills the running tweens bound to `target` (see Tween::Kill); returns how many.
int32_t DOKill(Component& target, bool complete = false);

}  // namespace engine
