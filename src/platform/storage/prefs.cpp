/*
 * Keeps typed preferences in one map and mirrors them to a JSON file. Load fills the map through
 * ParseStore or, when the file is unreadable, moves it aside. The setters go through Set, which
 * checks UTF-8 and size and then marks the store changed; Save writes only when that mark is set.
 * fileBytes_ is a running estimate of the file's size, recounted by Load and adjusted by Set and
 * the deletions, so that Set can refuse a value before the file outgrows what Load will read.
 */
#include "platform/storage/prefs.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/float_text.h"
#include "platform/storage/json_int.h"
#include "platform/storage/utf8.h"

// The file is one JSON object with a section per kind:
//
//   {
//     "ints":   {"best_score": 1200},
//     "floats": {"music_volume": 0.8, "trim": -0.0, "broken_sensor": "nan"},
//     "texts":  {"pilot": "Ace \"Red\" Baron"}
//   }
//
// Sections may be left out; a key lives in one section only; anything else
// makes the file unreadable. A float is written as the shortest number that
// reads back as the same float; -0 is written as -0.0, keeping its sign. JSON
// has no infinities or NaN, so those are written as the strings "inf", "-inf"
// and "nan" (a NaN's payload is not kept).

namespace contrail {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// SetInt hands its int to Value, and GetInt returns the stored std::int32_t, with no change of
// range.
static_assert(std::is_same_v<std::int32_t, int>, "preference ints are 32-bit");

// Thrown for valid JSON of the wrong shape. Load catches it as it does the parser's own
// exceptions, and both lead to MoveAside.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Widening 0.1f directly would put 0.10000000149011612 in the file. Going through its text "0.1"
// gives the double 0.1, which is dumped as 0.1.
json FloatToJson(float value) {
  if (!std::isfinite(value)) return FloatText(value);
  // The JSON layer keeps doubles: carry the double that the float's text names.
  const std::string text = FloatText(value);
  double shortest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), shortest);
  return shortest;
}

// Whole JSON numbers count as floats too, so 1 reads as 1.0f.
std::optional<float> ReadFloat(const json& item) {
  if (item.is_string()) {
    const auto& text = item.get_ref<const std::string&>();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
  }
  if (!item.is_number()) return std::nullopt;
  // The bound below lies halfway between the largest float, 0x1.fffffep127, and 2^128. A tie there
  // rounds to infinity, hence >= and not >.
  const auto value = item.get<double>();
  // From here on a double rounds to an infinite float: not a number we wrote.
  if (std::fabs(value) >= 0x1.ffffffp127) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<std::string> ReadText(const json& item) {
  if (!item.is_string()) return std::nullopt;
  return item.get<std::string>();
}

// `read` turns one item into an optional, and `kind` ends the sentence of the error. All sections
// fill the same map, so a failed emplace means that an earlier section took the key. A key
// repeated inside one section does not get here twice, as the parser keeps a single entry for it.
template <typename Reader>
void ReadSection(const json& section, std::string_view name, std::string_view kind, Reader read,
                 std::map<std::string, PreferenceStore::Value>& values) {
  if (!section.is_object()) throw Malformed("\"" + std::string(name) + "\" is not an object");
  for (const auto& entry : section.items()) {
    auto value = read(entry.value());
    if (!value) {
      throw Malformed("\"" + std::string(name) + "\" holds \"" + entry.key() + "\" which is not " +
                      std::string(kind));
    }
    if (!values.emplace(entry.key(), std::move(*value)).second) {
      throw Malformed("\"" + entry.key() + "\" appears in more than one section");
    }
  }
}

// Builds a map of its own and throws on the first problem, so a file that is bad halfway through
// gives Load no values at all.
std::map<std::string, PreferenceStore::Value> ParseStore(const std::string& bytes) {
  const json doc = json::parse(bytes);
  if (!doc.is_object()) throw Malformed("the file is not a JSON object");
  std::map<std::string, PreferenceStore::Value> values;
  for (const auto& section : doc.items()) {
    const std::string& name = section.key();
    if (name == "ints") {
      ReadSection(section.value(), name, "a 32-bit integer", ReadInt32, values);
    } else if (name == "floats") {
      ReadSection(section.value(), name, "a float", ReadFloat, values);
    } else if (name == "texts") {
      ReadSection(section.value(), name, "a text", ReadText, values);
    } else {
      throw Malformed("unknown section \"" + name + "\"");
    }
  }
  return values;
}

// Floats by their bits: -0 and 0 differ in the file, and a NaN is itself.
bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  // Variants holding different kinds are unequal, so replacing the int 1 with the float 1 counts
  // as a change.
  return a == b;
}

// At least what an entry takes in the file Save writes: its key and value as
// JSON, the indent, the colon and the line's end; and the sections around.
constexpr std::size_t kEntryLayoutBytes = 8;
// With all three sections filled, their names, braces, indents and line ends take 57 bytes, so 64
// covers them.
constexpr std::size_t kSectionsBytes = 64;

// The value is really dumped because escapes change its length: a line feed in a text takes two
// bytes. For "best_score" holding 1200 this gives 12 + 4 + 8 = 24, where the 8 are four of indent,
// two for the colon and space, a comma and a line feed. dump throws on text that is not UTF-8, so
// callers must have checked it.
std::size_t FileBytesOf(const std::string& key, const PreferenceStore::Value& value) {
  const std::size_t valueBytes = std::visit(
      [](const auto& v) -> std::size_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
          return FloatToJson(v).dump().size();
        } else {
          return json(v).dump().size();
        }
      },
      value);
  return json(key).dump().size() + valueBytes + kEntryLayoutBytes;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  return std::string(buffer, std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local));
}

}  // namespace

// Reads nothing: the store is empty until Load, and its estimate already covers the empty
// sections.
PreferenceStore::PreferenceStore(fs::path file)
    : file_(std::move(file)), fileBytes_(kSectionsBytes) {}

void PreferenceStore::Load() {
  // Everything is reset before the read, so a missing file leaves an empty, writable store
  // whatever was held before.
  values_.clear();
  fileBytes_ = kSectionsBytes;
  changed_ = false;
  readOnly_ = false;
  FileBytes read = ReadRegularFile(file_, kMaxPreferenceBytes);
  if (read.missing) return;

  std::string reason = read.reason;
  if (read.bytes) {
    try {
      values_ = ParseStore(*read.bytes);
      // Counted from the values and not from the bytes read, since the file may be laid out
      // differently from what Save writes.
      fileBytes_ = kSectionsBytes;
      for (const auto& [key, value] : values_) fileBytes_ += FileBytesOf(key, value);
      return;
    } catch (const json::exception& e) {
      reason = e.what();
    } catch (const Malformed& e) {
      reason = e.what();
    }
  }
  log::Error("could not load preferences " + file_.string() + ": " + reason);
  // A file still in its place must block Save, which would otherwise replace it.
  readOnly_ = !MoveAside();
}

bool PreferenceStore::MoveAside() const {
  const std::string base = file_.string() + ".corrupt-" + TimeStamp();
  fs::path target = base;
  std::error_code ec;
  // rename would replace an existing target, so a free name is looked for: a second file within
  // the same second gets "-2", then "-3". symlink_status makes a dangling link count as taken.
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
    target = base + "-" + std::to_string(n);
  fs::rename(file_, target, ec);
  if (ec) {
    log::Error("could not move unreadable preferences " + file_.string() + " aside: " +
               ec.message() + "; they stay as they are and nothing is saved until the next start");
    return false;
  }
  log::Error("moved unreadable preferences " + file_.string() + " to " + target.string());
  return true;
}

bool PreferenceStore::Save() {
  // Comes before the read-only test, so a read-only store with nothing new to write still reports
  // success.
  if (!changed_) return true;
  if (readOnly_) {
    // Counted by hand because WriteFileAtomically, which counts its own failures, is not reached.
    CountFailedSave();
    log::Error("could not save preferences " + file_.string() +
               ": the unreadable file there could not be moved aside");
    return false;
  }
  json doc = {{"ints", json::object()}, {"floats", json::object()}, {"texts", json::object()}};
  for (const auto& [key, value] : values_) {
    std::visit(
        [&, &name = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            doc["ints"][name] = v;
          } else if constexpr (std::is_same_v<T, float>) {
            doc["floats"][name] = FloatToJson(v);
          } else {
            doc["texts"][name] = v;
          }
        },
        value);
  }
  // On failure changed_ stays set, so the next Save tries again.
  if (!WriteFileAtomically(file_, doc.dump(2) + "\n")) return false;
  changed_ = false;
  return true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

// get_if gives null for another kind, so a float under this key yields `def` and is not converted.
// GetFloat and GetString work the same way.
int PreferenceStore::GetInt(const std::string& key, int def) const {
  const auto it = values_.find(key);
  const auto* value = it == values_.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
  return value ? *value : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
  const auto it = values_.find(key);
  const auto* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : def;
}

std::string PreferenceStore::GetString(const std::string& key, std::string def) const {
  const auto it = values_.find(key);
  const auto* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : def;
}

void PreferenceStore::Set(const std::string& key, Value value) {
  // Both UTF-8 checks must come before FileBytesOf, whose JSON dump throws on ill-formed text.
  if (!IsUtf8(key)) {
    log::Error("refused preference key \"" + key + "\": not valid UTF-8");
    return;
  }
  if (const auto* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) {
    log::Error("refused text for preference \"" + key + "\": not valid UTF-8");
    return;
  }
  const auto it = values_.find(key);
  // Returning here leaves changed_ as it was, so setting the same value again does not cause a
  // write.
  if (it != values_.end() && SameValue(it->second, value)) return;
  // A file past the read cap would be refused at the next start, and every
  // later save lost with it.
  const std::size_t bytes = fileBytes_ - (it == values_.end() ? 0 : FileBytesOf(key, it->second)) +
                            FileBytesOf(key, value);
  // The estimate swaps the old entry for the new one: best_score going from 1200 to 900 takes off
  // 24 bytes and adds 23. Reaching the limit exactly is allowed.
  if (bytes > kMaxPreferenceBytes) {
    CountFailedSave();
    log::Error("refused preference \"" + key + "\": the store would pass its " +
               std::to_string(kMaxPreferenceBytes) + "-byte limit and not be read back");
    return;
  }
  // Nothing has been modified before this point, so a refused value leaves the map, the estimate
  // and the mark as they were.
  fileBytes_ = bytes;
  values_.insert_or_assign(key, std::move(value));
  changed_ = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, std::string value) {
  Set(key, std::move(value));
}
void PreferenceStore::DeleteKey(const std::string& key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  // Must come before the erase, which destroys the value being measured.
  fileBytes_ -= FileBytesOf(key, it->second);
  values_.erase(it);
  changed_ = true;
}
void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  fileBytes_ = kSectionsBytes;
  changed_ = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The map's order is what makes the result sorted.
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

std::optional<PrefKind> PreferenceStore::KindOf(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // Relies on Value listing its alternatives in PrefKind order: index 1 is float and
  // PrefKind::Float. Reordering either one alone would break this.
  return static_cast<PrefKind>(it->second.index());
}

std::string PreferenceStore::DescribeValue(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return "";
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, float>) {
          return FloatText(v);
        } else {
          // Not escaped, unlike in the file: a quote inside the text comes out bare.
          return "\"" + v + "\"";
        }
      },
      it->second);
}

}  // namespace contrail
