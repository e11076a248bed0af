/*
 * Turns an optional JSON file into control settings and falls back to the defaults when it cannot.
 * Loading checks that the file exists and is not too big, reads it and hands the text to
 * ParseControls, which calls the strict Parse and turns its exceptions into one error line. Parse
 * starts from the defaults and changes a local copy, so a refused file leaves nothing half
 * applied. Faults come in two grades: a wrong type or unknown setting throws and drops the file,
 * while an unusable key or control name costs just that binding.
 */
#include "platform/services/controls_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace contrail {
namespace {

// The controls a key may hold: the game's virtual controls and the stick's directions.
constexpr std::string_view kControls[] = {
    "FireBool", "ChaseBool",  "Boost",        "Brake",   "YawLeft",   "YawRight",  "ThrottleUp",
    "ThrottleDown", "Ignition", "Objective", "StickUp", "StickDown", "StickLeft", "StickRight"};

// Keys by the window system's names that are not a single character.
constexpr std::string_view kNamedKeys[] = {
    "Space",      "Return",      "Escape",    "Backspace", "Tab",        "Left",
    "Right",      "Up",          "Down",      "PageUp",    "PageDown",   "Home",
    "End",        "Insert",      "Delete",    "Left Shift", "Right Shift", "Left Ctrl",
    "Right Ctrl", "Left Alt",    "Right Alt", "CapsLock",  "Keypad Enter"};

bool IsKnownControl(std::string_view name) {
  return std::find(std::begin(kControls), std::end(kControls), name) != std::end(kControls);
}

bool IsKnownKey(std::string_view key) {
  // The blank is left out because it goes by the name "Space".
  if (key.size() == 1) return key[0] > ' ' && key[0] < 127;  // a letter, digit or sign
  if (std::find(std::begin(kNamedKeys), std::end(kNamedKeys), key) != std::end(kNamedKeys))
    return true;
  const auto number = [](std::string_view digits, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be the number: "12" passes for F12, while "12x" stops early and "25" is
    // out of range.
    return error == std::errc() && end == digits.data() + digits.size() && value >= low &&
           value <= high;
  };
  // A lone "F" never gets here, as one-character keys were answered above.
  if (key.starts_with("F") && number(key.substr(1), 1, 24)) return true;
  // "Keypad 7", "Keypad +".
  return key.starts_with("Keypad ") && key.size() == 8 &&
         std::string_view("0123456789+-*/.=").find(key[7]) != std::string_view::npos;
}

// A name from the file, shortened for an error line.
std::string Quoted(const std::string& name) {
  // A 50-byte name shows its first 40 bytes and three dots; one of exactly 40 is shown whole.
  constexpr std::size_t kShown = 40;
  return "\"" + (name.size() > kShown ? name.substr(0, kShown) + "..." : name) + "\"";
}

ControlSettings Parse(std::string_view text, std::string_view source) {
  const nlohmann::json file = nlohmann::json::parse(text);
  if (!file.is_object()) throw std::runtime_error("it is not an object");
  ControlSettings settings = ControlSettings::Defaults();
  for (const auto& [name, value] : file.items()) {
    if (name == "keys") {
      if (!value.is_object()) throw std::runtime_error("\"keys\" is not an object");
      for (const auto& [key, control] : value.items()) {
        if (!control.is_string())
          throw std::runtime_error("key " + Quoted(key) + " is not bound to a control name");
        const std::string& bound = control.get_ref<const std::string&>();
        // One unusable binding is named and skipped; the rest of the file still counts.
        if (!IsKnownKey(key)) {
          log::Error(std::string(source) + ": " + Quoted(key) + " is not a key; its binding is not used");
          continue;
        }
        // An empty name passes because it asks for the key to be unbound.
        if (!bound.empty() && !IsKnownControl(bound)) {
          log::Error(std::string(source) + ": key " + Quoted(key) + " is bound to " + Quoted(bound) +
                     ", which is not a control; the key keeps its default");
          // The map still holds what Defaults gave: "Q" bound to an unknown name goes on holding
          // YawLeft, and a key without a default stays unbound.
          continue;
        }
        // Bindings go by key, not by control: giving "J" FireBool leaves "Space" firing too, and
        // erasing a key that has no binding does nothing.
        if (bound.empty())
          settings.keys.erase(key);
        else
          settings.keys[key] = bound;
      }
    } else if (name == "invertY" || name == "mouseFlight") {
      if (!value.is_boolean()) throw std::runtime_error("\"" + name + "\" is not true or false");
      (name == "invertY" ? settings.invertY : settings.mouseFlight) = value.get<bool>();
    } else if (name == "deadZone") {
      // Checked as the game keeps it: 0.9999999999 becomes 1 as a float.
      const float deadZone = value.is_number() ? value.get<float>() : -1.0f;
      // The -1 for a non-number fails this range too. One is excluded because WithDeadZone divides
      // by 1 minus the dead zone.
      if (!(deadZone >= 0 && deadZone < 1))
        throw std::runtime_error("\"deadZone\" is not a number from 0 up to 1");
      settings.deadZone = deadZone;
    } else {
      throw std::runtime_error("\"" + name + "\" is not a setting");
    }
  }
  return settings;
}

}  // namespace

ControlSettings ControlSettings::Defaults() {
  ControlSettings s;
  s.keys = {{"Up", "StickUp"},       {"W", "StickUp"},
            {"Down", "StickDown"},   {"S", "StickDown"},
            {"Left", "StickLeft"},   {"A", "StickLeft"},
            {"Right", "StickRight"}, {"D", "StickRight"},
            {"Space", "FireBool"},   {"C", "ChaseBool"},
            {"Left Shift", "Boost"}, {"Right Shift", "Boost"},
            {"Q", "YawLeft"},        {"E", "YawRight"},
            {"R", "ThrottleUp"},     {"PageUp", "ThrottleUp"},
            {"F", "ThrottleDown"},   {"PageDown", "ThrottleDown"},
            {"B", "Brake"},          {"I", "Ignition"},
            {"O", "Objective"}};
  return s;
}

ControlSettings ParseControls(std::string_view text, std::string_view source) {
  // JSON library errors and the runtime_errors thrown by Parse both derive from std::exception, so
  // one handler covers them.
  try {
    return Parse(text, source);
  } catch (const std::exception& e) {
    log::Error(std::string(source) + " is not used, the default controls are: " + e.what());
    return ControlSettings::Defaults();
  }
}

ControlSettings LoadControls(const DataFolder& folder) {
  if (!folder.Exists(ControlSettings::kFile)) return ControlSettings::Defaults();
  // Looked at before it is read: a huge file is refused without reading it.
  std::error_code error;
  const std::optional<std::filesystem::path> file = folder.Resolve(ControlSettings::kFile);
  // When the size cannot be read, file_size returns the largest value and sets error, so error has
  // to be tested after the call; loading then goes on to Read. A file of exactly 65536 bytes is
  // still accepted.
  if (file && std::filesystem::file_size(*file, error) > ControlSettings::kMaxBytes && !error) {
    log::Error(std::string(ControlSettings::kFile) + " is not used, the default controls are: it is larger than " +
               std::to_string(ControlSettings::kMaxBytes) + " bytes");
    return ControlSettings::Defaults();
  }
  const std::optional<std::string> text = folder.Read(ControlSettings::kFile);
  if (!text) return ControlSettings::Defaults();  // Read has said why
  return ParseControls(*text, ControlSettings::kFile);
}

}  // namespace contrail
