/*
 * Chooses the window's opening size and carries its placement to and from JSON in the data folder.
 * LoadWindowPlacement hands the file's text to ParseWindowPlacement, and OpeningSize takes the
 * result, empty or not. Unusable content travels as an exception inside the parser and ends there
 * as a log line and an empty result.
 */
#include "frontend/window_size.h"

#include <algorithm>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace contrail::frontend {
namespace {

constexpr glm::ivec2 kLargestDefault{1280, 720};
constexpr int kSmallest = 160;  // a remembered size below this is no window to play in

// Throws on a missing, fractional or out-of-range value, so it belongs inside the parser's try.
// The range is checked as long long before narrowing, so 5000000000 is refused rather than cut
// down to some other int.
int Dimension(const nlohmann::json& file, const char* name) {
  const auto found = file.find(name);
  if (found == file.end() || !found->is_number_integer() || found->get<long long>() < kSmallest ||
      found->get<long long>() > 100000)
    throw std::runtime_error(std::string("\"") + name + "\" is not a whole number of pixels from " +
                             std::to_string(kSmallest));
  return found->get<int>();
}

}  // namespace

glm::ivec2 OpeningSize(glm::ivec2 display, const std::optional<WindowPlacement>& remembered) {
  // Each side is limited by itself: 1600 x 900 on a 1920 x 800 display opens at 1600 x 800.
  if (remembered) return glm::min(glm::ivec2(remembered->width, remembered->height), display);
  // 16:9 in steps of 16 x 9 pixels, so the size stays exact.
  const int steps = std::min(display.x * 9 / 10 / 16, display.y * 9 / 10 / 9);
  // Both limits are 16:9 themselves, so clamping each side keeps the ratio.
  return glm::clamp(glm::ivec2(16, 9) * steps, glm::ivec2(16, 9), kLargestDefault);
}

std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text) {
  try {
    const nlohmann::json file = nlohmann::json::parse(text);
    if (!file.is_object()) throw std::runtime_error("it is not an object");
    WindowPlacement placement;
    placement.width = Dimension(file, "width");
    placement.height = Dimension(file, "height");
    // This key may be absent, which leaves the placement windowed; width and height are required.
    if (const auto full = file.find("fullscreen"); full != file.end()) {
      if (!full->is_boolean()) throw std::runtime_error("\"fullscreen\" is not true or false");
      placement.fullscreen = full->get<bool>();
    }
    return placement;
  } catch (const std::exception& e) {
    log::Error(std::string(WindowPlacement::kFile) + " is not used: " + e.what());
    return std::nullopt;
  }
}

std::optional<WindowPlacement> LoadWindowPlacement(const DataFolder& folder) {
  if (!folder.Exists(WindowPlacement::kFile)) return std::nullopt;
  const std::optional<std::string> text = folder.Read(WindowPlacement::kFile);
  return text ? ParseWindowPlacement(*text) : std::nullopt;
}

void SaveWindowPlacement(DataFolder& folder, const WindowPlacement& placement) {
  const nlohmann::json file = {
      {"width", placement.width}, {"height", placement.height}, {"fullscreen", placement.fullscreen}};
  folder.Write(WindowPlacement::kFile, file.dump());
}

}  // namespace contrail::frontend
