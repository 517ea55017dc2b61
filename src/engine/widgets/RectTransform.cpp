/*
 * Converts between local and scene space by composing an origin and a scale per axis down the
 * chain of parents. Rotation plays no part. Nothing is cached, so each query walks up to the root
 * again.
 */
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

Vec3 Mul(const Vec3& a, const Vec3& b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

float DivOrKeep(float value, float divisor, float keep) {
  return divisor == 0.0f ? keep : value / divisor;
}

// Position and scale of an object's own space in scene space.
struct Frame {
  Vec3 origin{};
  Vec3 scale = Vec3::One();
};

// The parent's frame is resolved first: with a parent at 10 and scale 2, a child at 3 has its
// origin at 16. An object without a RectTransform passes its parent's frame on.
Frame SpaceOf(const GameObject* object) {
  if (object == nullptr) return {};
  Frame parent = SpaceOf(object->Parent());
  const RectTransform* rect = object->GetComponent<RectTransform>();
  if (rect == nullptr) return parent;
  return {parent.origin + Mul(parent.scale, rect->LocalPosition()),
          Mul(parent.scale, rect->LocalScale())};
}

const GameObject* ParentOf(const RectTransform& rect) {
  return rect.HasGameObject() ? rect.GetGameObject().Parent() : nullptr;
}

}  // namespace

Vec3 RectTransform::Position() const {
  Frame parent = SpaceOf(ParentOf(*this));
  return parent.origin + Mul(parent.scale, localPosition_);
}

void RectTransform::SetPosition(Vec3 position) {
  Frame parent = SpaceOf(ParentOf(*this));
  // Inverts Position(): with parent origin 10 and scale 2, a target of 16 gives local 3.
  Vec3 offset = position - parent.origin;
  SetLocalPosition({DivOrKeep(offset.x, parent.scale.x, localPosition_.x),
                    DivOrKeep(offset.y, parent.scale.y, localPosition_.y),
                    DivOrKeep(offset.z, parent.scale.z, localPosition_.z)});
}

Vec3 RectTransform::LossyScale() const {
  return Mul(SpaceOf(ParentOf(*this)).scale, localScale_);
}

}  // namespace engine
