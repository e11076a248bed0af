#pragma once
// The error lines a game without its promotion server writes: the download
// that cannot reach the placeholder server, and the promotion button that has
// no pictures yet. Tests of other parts that expect no errors leave them out.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace contrail::testing {

inline bool IsOfflinePromotionError(std::string_view line) {
  return line.find("Cross Promotion Kit Not Initialized") != std::string_view::npos ||
         line.find("promo.contrail.invalid") != std::string_view::npos;
}

inline std::vector<std::string> WithoutOfflinePromotion(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return IsOfflinePromotionError(line); });
  return lines;
}

}  // namespace contrail::testing
