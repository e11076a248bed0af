#pragma once
// A colour with alpha, each channel 0..1: a material's tint, a widget's colour.

namespace contrail {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace contrail
