#include "platform/services/controls_file.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace contrail {
namespace {

bool IsControlName(const std::string& name) {
  if (name.empty()) return true;  // unbinds the key
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

ControlSettings Parse(std::string_view text) {
  const nlohmann::json file = nlohmann::json::parse(text);
  if (!file.is_object()) throw std::runtime_error("it is not an object");
  ControlSettings settings = ControlSettings::Defaults();
  for (const auto& [name, value] : file.items()) {
    if (name == "keys") {
      if (!value.is_object()) throw std::runtime_error("\"keys\" is not an object");
      for (const auto& [key, control] : value.items()) {
        if (!control.is_string() || !IsControlName(control.get<std::string>()))
          throw std::runtime_error("key \"" + key + "\" is not bound to a control name");
        if (control.get<std::string>().empty())
          settings.keys.erase(key);
        else
          settings.keys[key] = control.get<std::string>();
      }
    } else if (name == "invertY") {
      if (!value.is_boolean()) throw std::runtime_error("\"invertY\" is not true or false");
      settings.invertY = value.get<bool>();
    } else if (name == "deadZone") {
      if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() < 1))
        throw std::runtime_error("\"deadZone\" is not a number from 0 up to 1");
      settings.deadZone = value.get<float>();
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
            {"B", "Brake"},          {"I", "Ignition"}};
  return s;
}

ControlSettings ParseControls(std::string_view text, std::string_view source) {
  try {
    return Parse(text);
  } catch (const std::exception& e) {
    log::Error(std::string(source) + " is not used, the default controls are: " + e.what());
    return ControlSettings::Defaults();
  }
}

ControlSettings LoadControls(const DataFolder& folder) {
  if (!folder.Exists(ControlSettings::kFile)) return ControlSettings::Defaults();
  const std::optional<std::string> text = folder.Read(ControlSettings::kFile);
  if (!text) return ControlSettings::Defaults();  // Read has said why
  return ParseControls(*text, ControlSettings::kFile);
}

}  // namespace contrail
