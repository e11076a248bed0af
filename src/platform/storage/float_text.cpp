#include "platform/storage/float_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace contrail {
namespace {

bool ReadsBackAs(std::string_view digits, float value) {
  double parsed = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  return static_cast<float>(parsed) == value;
}

}  // namespace

std::string FloatText(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // For a few floats (7.038531e-26 is one) the shortest digits land on a
  // midpoint between two floats once read as a double, and narrow to the
  // neighbour; those get the fewest extra digits that survive (nine always do).
  char digits[32];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  for (int precision = 1; !ReadsBackAs({digits, end}, value) && precision <= 9; ++precision)
    end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, precision)
            .ptr;
  return std::string(digits, end);
}

}  // namespace contrail
