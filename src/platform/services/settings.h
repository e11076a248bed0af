#pragma once
// Operator settings: named text values with documented defaults (see
// docs/settings.md), changed from the command line (--set NAME=VALUE) or a
// scenario (setting NAME VALUE). Only the names in Defaults() exist.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace contrail {

class Settings {
 public:
  Settings();

  // Unknown names give nullopt.
  std::optional<std::string> Get(std::string_view name) const;
  // Unknown names are refused with an error line.
  bool Set(std::string_view name, std::string value);
  // "NAME=VALUE"; the value runs to the end and may be empty or hold '='.
  bool Apply(std::string_view nameEqualsValue);

  // Every setting with its default, in documentation order.
  static const std::vector<std::pair<std::string, std::string>>& Defaults();

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace contrail
