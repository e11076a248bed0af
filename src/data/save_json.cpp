#include "data/save_json.h"

// The writer; the readers are in save_json_read.cpp.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_fields.h"
#include "platform/core/log.h"
#include "platform/storage/float_text.h"
#include "platform/storage/utf8.h"

namespace contrail {
namespace {

using save_fields::SaveRecord;
using save_fields::VisitFields;

// ---- Writing.

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsPlainAscii(char c) {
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
    out.append(sequence.valid ? text.substr(i, sequence.length) : kReplacementCharacter);
    i += sequence.length;
  }
  out += '"';
}

void WriteValue(std::string& out, std::string_view field, float value) {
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
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
void WriteValue(std::string& out, std::string_view, bool value) { out += value ? "true" : "false"; }
void WriteValue(std::string& out, std::string_view, const std::string& value) {
  AppendText(out, value);
}

template <class T>
void WriteValue(std::string& out, std::string_view field, const std::vector<T>& items);
template <SaveRecord R>
void WriteValue(std::string& out, std::string_view field, const R& record);

template <class T>
void WriteValue(std::string& out, std::string_view field, const std::vector<T>& items) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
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
    out += name;
    out += "\":";
    WriteValue(out, name, value);
  });
  out += '}';
}

}  // namespace

std::string WriteSaveJson(const GameData& game) {
  std::string out;
  WriteValue(out, {}, game);
  return out;
}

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
