#pragma once
// Vector comparison shared by the kit tests: a failure prints both vectors.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/vec3.hpp>

namespace contrail::testing {

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected,
                                       float tolerance = 1e-3f) {
  if (glm::all(glm::epsilonEqual(actual, expected, tolerance)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace contrail::testing
