/*
 * Writes the saved game as JSON text and reads it back, and checks that its lists fit together.
 * Both directions walk the records through VisitFields, which hands a visitor each stored name
 * with its field; the overloads of WriteValue and ReadValue then pick the handling by the field's
 * type and recurse into lists and records. Writing appends straight to a string, while reading
 * first parses the text into a tree and then copies from it. A value of the wrong kind ends the
 * read with an error that names its path. ReadSaveJson does not run CheckSaveInvariants, so a
 * caller that needs both must call both.
 */
#include "data/save_json.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/float_text.h"
#include "platform/storage/json_int.h"
#include "platform/storage/utf8.h"

namespace contrail {
namespace {

// ---- Field lists. One list per record drives both writing and reading, so
// the stored names and member order cannot drift apart.

template <class M, class Record>
concept RecordOf = std::same_as<std::remove_const_t<M>, Record>;

// Steps into a record's base without losing constness.
template <class Base, class M>
auto& AsBase(M& record) {
  return static_cast<std::conditional_t<std::is_const_v<M>, const Base&, Base&>>(record);
}

// No fields to visit, so such a record is written as {} and anything inside it is ignored when
// read.
template <RecordOf<CharacterModel> M, class Visit>
void VisitFields(M&, Visit&&) {}

template <RecordOf<CharacterModelT20> M, class Visit>
void VisitFields(M& plane, Visit&& visit) {
  // RecordOf matches the exact type, so without the cast this call would choose this same overload
  // and never end. Base fields come first in the text.
  VisitFields(AsBase<CharacterModel>(plane), visit);
  visit("health", plane.health);
  visit("healthRecovery", plane.healthRecovery);
  visit("stamina", plane.stamina);
  visit("staminaRecovery", plane.staminaRecovery);
}

template <RecordOf<CharacterSkinT20Model> M, class Visit>
void VisitFields(M& skins, Visit&& visit) {
  visit("skinModel", skins.skinModel);
}

template <RecordOf<LevelModelT20> M, class Visit>
void VisitFields(M& level, Visit&& visit) {
  visit("levelTitle", level.levelTitle);
  visit("levelDescription", level.levelDescription);
  visit("totalEnemies", level.totalEnemies);
  visit("maxInWaves", level.maxInWaves);
  visit("playerType", level.playerType);
  visit("locked", level.locked);
  visit("unlockNextOnSucces", level.unlockNextOnSucces);
  visit("imageLink", level.imageLink);
  visit("objective", level.objective);
}

template <RecordOf<DataModel> M, class Visit>
void VisitFields(M& data, Visit&& visit) {
  visit("levelModel", data.levelModel);
  visit("characterModelT20", data.characterModelT20);
  visit("characterSkinT20", data.characterSkinT20);
}

template <RecordOf<GameData> M, class Visit>
void VisitFields(M& game, Visit&& visit) {
  visit("data", game.data);
}

template <class T>
concept SaveRecord = requires(T& record) {
  // True for types that have a field list, which keeps the record overloads of WriteValue and
  // ReadValue away from numbers, texts and vectors.
  VisitFields(record, [](std::string_view, auto&) {});
};

// How a stored number becomes a float. Beyond the float range it saturates
// rather than becoming infinite, which could not be written back.
float NarrowToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // 1e39 becomes the largest float, about 3.4e38, and -1e39 its negative. A plain cast of a value
  // outside the range would be undefined.
  return std::abs(value) > kLargest ? static_cast<float>(std::copysign(kLargest, value))
                                    : static_cast<float>(value);
}

// ---- Writing.

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsPlainAscii(char c) {
  // Where char is signed, bytes from 0x80 up are negative; the cast makes the range test hold for
  // them.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

void AppendEscape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\u00";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

void AppendText(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain characters are copied as one run; whatever stops the run is handled singly below, and
    // then the next run starts.
    const std::size_t runStart = i;
    while (i < text.size() && IsPlainAscii(text[i])) ++i;
    out.append(text.substr(runStart, i - runStart));
    if (i == text.size()) break;

    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      AppendEscape(out, byte);
      ++i;
      continue;
    }
    const Utf8Sequence sequence = NextUtf8Sequence(text.substr(i));
    // Valid UTF-8 is copied as it is and an invalid piece becomes one replacement character, so
    // the output stays valid UTF-8. The loop relies on a length of at least 1 in both cases.
    out.append(sequence.valid ? text.substr(i, sequence.length) : kReplacementCharacter);
    i += sequence.length;
  }
  out += '"';
}

void WriteValue(std::string& out, std::string_view field, float value) {
  // JSON has no way to write infinity or not-a-number, and one such field should not make the
  // whole save unreadable.
  if (!std::isfinite(value)) {
    log::Error("save: " + std::string(field) + " is not a finite number; written as 0");
    out += '0';
  } else if (value == 0 && std::signbit(value)) {
    out += "-0.0";  // "-0" would read back as the integer 0 and lose the sign
  } else {
    out += FloatText(value);
  }
}

void WriteValue(std::string& out, std::string_view, int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
void WriteValue(std::string& out, std::string_view, bool value) { out += value ? "true" : "false"; }
void WriteValue(std::string& out, std::string_view, const std::string& value) {
  AppendText(out, value);
}

// Declared ahead because lists hold records and records hold lists, so each body needs the other.
template <class T>
void WriteValue(std::string& out, std::string_view field, const std::vector<T>& items);
template <SaveRecord R>
void WriteValue(std::string& out, std::string_view field, const R& record);

template <class T>
void WriteValue(std::string& out, std::string_view field, const std::vector<T>& items) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    // Elements go by the name of their list, so a logged error names the list but not the
    // position.
    WriteValue(out, field, items[i]);
  }
  out += ']';
}

template <SaveRecord R>
void WriteValue(std::string& out, std::string_view, const R& record) {
  out += '{';
  bool first = true;
  VisitFields(record, [&](std::string_view name, const auto& value) {
    if (!first) out += ',';
    first = false;
    out += '"';
    // Names go out unescaped, so the field lists must use plain ASCII without quotes or
    // backslashes.
    out += name;
    out += "\":";
    WriteValue(out, name, value);
  });
  out += '}';
}

// ---- Reading.

using Json = nlohmann::json;

// Where a value sits in the tree. Lives on the stack of the reading calls, so
// a path costs nothing unless an error has to name it.
struct Where {
  const Where* parent = nullptr;  // null only at the top level
  std::string_view member;        // empty for an array element
  std::size_t index = 0;
};

// Keeps a pointer to the caller's Where. The temporaries made in the ReadValue calls live until
// those calls return, which is long enough; storing one for later would leave it dangling.
Where MemberOf(const Where& record, std::string_view name) { return {&record, name, 0}; }
Where ElementOf(const Where& array, std::size_t index) { return {&array, {}, index}; }

// Climbs to the top first and adds its own step on the way back: data, data.levelModel,
// data.levelModel[2], data.levelModel[2].locked.
std::string Describe(const Where& where) {
  if (where.parent == nullptr) return {};
  std::string path = Describe(*where.parent);
  if (where.member.empty()) {
    path += '[' + std::to_string(where.index) + ']';
  } else {
    if (!path.empty()) path += '.';
    path += where.member;
  }
  return path;
}

// A type of its own, so that ReadSaveJson turns only these into a read error and lets other
// exceptions through.
struct KindMismatch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Mismatch(const Where& where, std::string_view expected) {
  const std::string path = Describe(where);
  throw KindMismatch((path.empty() ? "top level" : path) + ": expected " + std::string(expected));
}

void ReadValue(const Json& json, float& field, const Where& where) {
  // Whole numbers pass too: 5 is read as 5.0.
  if (!json.is_number()) Mismatch(where, "a number");
  field = NarrowToFloat(json.get<double>());
}

void ReadValue(const Json& json, int32_t& field, const Where& where) {
  const std::optional<int32_t> value = ReadInt32(json);
  // Mismatch never returns, so the value below is always present.
  if (!value) Mismatch(where, "a 32-bit integer");
  field = *value;
}

void ReadValue(const Json& json, bool& field, const Where& where) {
  if (!json.is_boolean()) Mismatch(where, "a bool");
  field = json.get<bool>();
}

void ReadValue(const Json& json, std::string& field, const Where& where) {
  if (!json.is_string()) Mismatch(where, "a string");
  field = json.get_ref<const std::string&>();
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& items, const Where& where);
template <SaveRecord R>
void ReadValue(const Json& json, R& record, const Where& where);

template <class T>
void ReadValue(const Json& json, std::vector<T>& items, const Where& where) {
  if (!json.is_array()) Mismatch(where, "an array");
  items.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    // The element is built in place with its default values, and the read then overwrites those
    // the text gives. Elements are appended, so the list must arrive empty.
    ReadValue(json[i], items.emplace_back(), ElementOf(where, i));
  }
}

// The record arrives holding its construction values; only members that name
// one of its fields are read, so absent fields keep those values.
template <SaveRecord R>
void ReadValue(const Json& json, R& record, const Where& where) {
  if (!json.is_object()) Mismatch(where, "an object");
  VisitFields(record, [&](std::string_view name, auto& field) {
    // Names that no field list mentions are skipped without an error. A member that is there but
    // of the wrong kind fails the whole read and does not fall back to the default.
    if (const auto member = json.find(name); member != json.end()) {
      ReadValue(*member, field, MemberOf(where, name));
    }
  });
}

}  // namespace

std::string WriteSaveJson(const GameData& game) {
  std::string out;
  WriteValue(out, {}, game);
  return out;
}

SaveReadResult ReadSaveJson(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {  // also a number beyond the double range
    return {std::nullopt, std::string("not valid JSON: ") + error.what()};
  }
  GameData game;
  try {
    // A mismatch can leave the game half filled; it is dropped, and the caller gets only the
    // error.
    ReadValue(json, game, Where{});
  } catch (const KindMismatch& error) {
    return {std::nullopt, error.what()};
  }
  return {std::move(game), {}};
}

// Returns the first broken rule as text, or an empty string when all hold. Planes and skin lists
// are paired by index, so their counts must match, and each plane needs at least one skin. With no
// planes and no skin lists the check passes.
std::string CheckSaveInvariants(const DataModel& data) {
  const std::size_t planes = data.characterModelT20.size();
  const std::size_t skinLists = data.characterSkinT20.size();
  if (planes != skinLists) {
    return "characterModelT20 has " + std::to_string(planes) + " planes but characterSkinT20 has " +
           std::to_string(skinLists) + " skin lists";
  }
  for (std::size_t i = 0; i < skinLists; ++i) {
    if (data.characterSkinT20[i].skinModel.empty()) {
      return "characterSkinT20[" + std::to_string(i) + "].skinModel is empty";
    }
  }
  return {};
}

}  // namespace contrail
