#pragma once
// The one reader of 32-bit integers from JSON, for every file the game reads.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace contrail {

// The value when `json` is a whole number within the 32-bit range. Whole
// floats ("2.0", "1e3") count too: tools that write every number as a float
// still give whole counts. Anything else, including 1.5 and 2147483648, is none.
std::optional<std::int32_t> ReadInt32(const nlohmann::json& json);

}  // namespace contrail
