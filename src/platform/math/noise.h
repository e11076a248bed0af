#pragma once
// Smooth two-dimensional noise for wandering motion (the chase assist's
// lateral drift). Values lie about 0..1: glm's gradient Perlin noise, which
// lies about -1..1, mapped as 0.5 + 0.5 × p. The same point always gives the
// same value; whole-number points give exactly 0.5.
namespace contrail::noise {

float Perlin(float x, float y);

}  // namespace contrail::noise
