/*
 * Turns a JSON number into a 32-bit integer by testing its range in the type the parser stored,
 * before narrowing.
 */
#include "platform/storage/json_int.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace contrail {

std::optional<std::int32_t> ReadInt32(const nlohmann::json& json) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Tested first because is_number_integer is also true for unsigned values: 18446744073709551615
  // read as an int64 would become -1 and pass the range test.
  if (json.is_number_unsigned()) {
    if (const auto value = json.get<std::uint64_t>(); value <= std::uint64_t{Limits::max()})
      return static_cast<std::int32_t>(value);
  } else if (json.is_number_integer()) {
    if (const auto value = json.get<std::int64_t>();
        value >= Limits::min() && value <= Limits::max())
      return static_cast<std::int32_t>(value);
  } else if (json.is_number_float()) {
    if (const double value = json.get<double>();
        std::trunc(value) == value && value >= Limits::min() && value <= Limits::max())
      return static_cast<std::int32_t>(value);
  }
  return std::nullopt;
}

}  // namespace contrail
