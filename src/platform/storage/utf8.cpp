/*
 * Checks UTF-8 from the lead byte, which fixes a sequence's length and the range of its second
 * byte. IsUtf8 steps over ASCII itself and hands the rest to NextUtf8Sequence, which must not be
 * given an empty view.
 */
#include "platform/storage/utf8.h"

namespace contrail {

Utf8Sequence NextUtf8Sequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  // The second byte's range also rules out overlong forms, UTF-16 surrogates
  // (after 0xED) and code points above U+10FFFF (after 0xF4).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {i, false};
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // The offending byte is not consumed: E2 82 41 gives length 2, so the 41 is read next as "A".
    if (byte < low || byte > high) return {i, false};
    // Only the second byte has a narrowed range.
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Sequence sequence = NextUtf8Sequence(text.substr(i));
    if (!sequence.valid) return false;
    i += sequence.length;
  }
  return true;
}

}  // namespace contrail
