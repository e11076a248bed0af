#pragma once
// The one UTF-8 check: well-formed sequences only, as JSON writers demand (no
// overlong forms, no UTF-16 surrogates, nothing above U+10FFFF).
#include <cstddef>
#include <string_view>

namespace contrail {

struct Utf8Sequence {
  std::size_t length;  // bytes to consume
  bool valid;          // false: those bytes are one ill-formed run
};

// Reads the sequence at the front of `bytes` (whose first byte is >= 0x80).
// An ill-formed run is cut where it stops being a possible prefix, so one bad
// byte does not swallow the well-formed characters after it.
Utf8Sequence NextUtf8Sequence(std::string_view bytes);

bool IsUtf8(std::string_view text);

}  // namespace contrail
