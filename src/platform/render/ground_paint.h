#pragma once
// How the front end paints a level's ground, the ground mesh on the
// MeshCollider of the GroundPaint's object: fields of two colours with odd
// patches, rock on the slopes, snow above a height, water at and below a
// height; and the daylight over it (1 by day, toward 0 at night), which dims
// the sun, the sky and the fog. Ground without one is farmland by day.
#include "platform/assets/color.h"
#include "platform/core/component.h"

namespace contrail {

struct GroundLook {
  static constexpr float kNever = 1e6f;  // a height no ground reaches

  Color fields{0.30f, 0.50f, 0.20f, 1.0f};
  Color otherFields{0.45f, 0.58f, 0.26f, 1.0f};
  Color patches{0.62f, 0.56f, 0.32f, 1.0f};  // about one field in six
  Color rock{0.46f, 0.42f, 0.38f, 1.0f};
  float waterLevel = -kNever;
  Color water{0.10f, 0.28f, 0.46f, 1.0f};
  float snowLine = kNever;
  float daylight = 1.0f;
};

class GroundPaint : public Component {
 public:
  GroundLook look;
};

}  // namespace contrail
