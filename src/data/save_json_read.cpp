// The save's readers. Most texts are saves as the game wrote them: one pass
// of nlohmann-json's event parser fills the tree as it goes, building no
// document. A text that pass does not take as it stands (broken, a value of
// the wrong kind, a name given twice, where the last one counts) is read again
// through nlohmann-json's document, which settles it and names the error.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/save_fields.h"
#include "data/save_json.h"
#include "platform/storage/json_int.h"

namespace contrail {
namespace {

using save_fields::NarrowToFloat;
using save_fields::SaveRecord;
using save_fields::VisitFields;
using Json = nlohmann::json;

// ---- The document reader: exact errors.

// Where a value sits in the tree. Lives on the stack of the reading calls, so
// a path costs nothing unless an error has to name it.
struct Where {
  const Where* parent = nullptr;  // null only at the top level
  std::string_view member;        // empty for an array element
  std::size_t index = 0;
};

Where MemberOf(const Where& record, std::string_view name) { return {&record, name, 0}; }
Where ElementOf(const Where& array, std::size_t index) { return {&array, {}, index}; }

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

struct KindMismatch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Mismatch(const Where& where, std::string_view expected) {
  const std::string path = Describe(where);
  throw KindMismatch((path.empty() ? "top level" : path) + ": expected " + std::string(expected));
}

void ReadValue(const Json& json, float& field, const Where& where) {
  if (!json.is_number()) Mismatch(where, "a number");
  field = NarrowToFloat(json.get<double>());
}

void ReadValue(const Json& json, int32_t& field, const Where& where) {
  const std::optional<int32_t> value = ReadInt32(json);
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
    ReadValue(json[i], items.emplace_back(), ElementOf(where, i));
  }
}

// The record arrives holding its construction values; only members that name
// one of its fields are read, so absent fields keep those values.
template <SaveRecord R>
void ReadValue(const Json& json, R& record, const Where& where) {
  if (!json.is_object()) Mismatch(where, "an object");
  VisitFields(record, [&](std::string_view name, auto& field) {
    if (const auto member = json.find(name); member != json.end()) {
      ReadValue(*member, field, MemberOf(where, name));
    }
  });
}

// ---- The single pass.

// What a field holds, as far as the pass needs to know.
enum class Kind : std::uint8_t { Scalar, Text, Record, List };

struct Ops;
// Where the next value goes: a field, a list element or the whole tree. No
// operations: a member that names no field, skipped whatever it holds.
struct Slot {
  void* target = nullptr;
  const Ops* ops = nullptr;
};

struct Ops {
  Kind kind;
  // Numbers and bools go through the document reader's own conversion, as a
  // one-value document (no allocation), so both readers take the same values.
  void (*scalar)(void* field, const Json& value) = nullptr;
  Slot (*field)(void* record, std::string_view name, int& index) = nullptr;
  Slot (*element)(void* list) = nullptr;
};

template <class T>
const Ops* OpsOf();

template <SaveRecord R>
Slot FieldNamed(void* record, std::string_view name, int& index) {
  Slot found;
  int at = 0;
  VisitFields(*static_cast<R*>(record), [&](std::string_view field, auto& value) {
    if (!found.ops && field == name) {
      found = {&value, OpsOf<std::remove_reference_t<decltype(value)>>()};
      index = at;
    }
    ++at;
  });
  return found;
}

template <class T>
Slot NewElement(void* list) {
  return {&static_cast<std::vector<T>*>(list)->emplace_back(), OpsOf<T>()};
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class T>
const Ops* OpsOf() {
  if constexpr (std::is_same_v<T, std::string>) {
    static constexpr Ops ops{Kind::Text};
    return &ops;
  } else if constexpr (IsList<T>::value) {
    static constexpr Ops ops{Kind::List, nullptr, nullptr, &NewElement<typename T::value_type>};
    return &ops;
  } else if constexpr (SaveRecord<T>) {
    static constexpr Ops ops{Kind::Record, nullptr, &FieldNamed<T>};
    return &ops;
  } else {
    static constexpr Ops ops{Kind::Scalar, [](void* field, const Json& value) {
                               ReadValue(value, *static_cast<T*>(field), Where{});
                             }};
    return &ops;
  }
}

// nlohmann-json's event handler. Each call answers whether to go on; false
// hands the text to the document reader.
class SinglePass {
 public:
  explicit SinglePass(GameData& game) : next_{&game, OpsOf<GameData>()} {}

  bool null() { return skipping_ > 0 || !Target().ops; }  // null fits no field
  bool boolean(bool value) { return Scalar(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Scalar(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Scalar(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return Scalar(Json(value)); }
  bool string(std::string& value) {
    if (skipping_ > 0) return true;
    const Slot slot = Target();
    if (!slot.ops) return true;
    if (slot.ops->kind != Kind::Text) return false;
    *static_cast<std::string*>(slot.target) = value;
    return true;
  }
  bool binary(Json::binary_t&) { return false; }  // JSON text has none
  bool start_object(std::size_t) { return Begin(Kind::Record); }
  bool start_array(std::size_t) { return Begin(Kind::List); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }
  bool key(std::string& name) {
    if (skipping_ > 0) return true;
    Filling& record = open_.back();
    int index = 0;
    next_ = record.ops->field(record.target, name, index);
    if (!next_.ops) return true;
    // A name given twice: the last one counts, which the document settles.
    const std::uint64_t bit = index < 64 ? std::uint64_t{1} << index : 0;
    if (!bit || (record.seen & bit)) return false;
    record.seen |= bit;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  // A record or list being filled.
  struct Filling {
    void* target;
    const Ops* ops;
    std::uint64_t seen = 0;  // a record's fields read so far, by their place in its list
  };

  // Where the value now starting goes: a list's new element, or what the
  // last name (or the start) chose.
  Slot Target() {
    if (!open_.empty() && open_.back().ops->kind == Kind::List)
      return open_.back().ops->element(open_.back().target);
    return std::exchange(next_, Slot{});
  }

  bool Scalar(const Json& value) {
    if (skipping_ > 0) return true;
    const Slot slot = Target();
    if (!slot.ops) return true;
    if (slot.ops->kind != Kind::Scalar) return false;
    try {
      slot.ops->scalar(slot.target, value);
    } catch (const KindMismatch&) {
      return false;
    }
    return true;
  }

  bool Begin(Kind kind) {
    if (skipping_ > 0) {
      ++skipping_;
      return true;
    }
    const Slot slot = Target();
    if (!slot.ops) {
      skipping_ = 1;
      return true;
    }
    if (slot.ops->kind != kind) return false;
    open_.push_back({slot.target, slot.ops});
    return true;
  }

  bool End() {
    if (skipping_ > 0) {
      --skipping_;
    } else {
      open_.pop_back();
    }
    return true;
  }

  Slot next_;
  std::vector<Filling> open_;
  std::size_t skipping_ = 0;  // depth inside a skipped member's value
};

}  // namespace

SaveReadResult ReadSaveJson(std::string_view text) {
  {
    GameData game;
    SinglePass pass(game);
    if (Json::sax_parse(text, &pass)) return {std::move(game), {}};
  }
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {  // also a number beyond the double range
    return {std::nullopt, std::string("not valid JSON: ") + error.what()};
  }
  GameData game;
  try {
    ReadValue(json, game, Where{});
  } catch (const KindMismatch& error) {
    return {std::nullopt, error.what()};
  }
  return {std::move(game), {}};
}

}  // namespace contrail
