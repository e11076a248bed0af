#include "missions/typewriter.h"

#include <cstddef>

#include "data/play_sound.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// Bytes of the UTF-8 character starting at text[at]; a byte that starts no
// valid character counts as one character of its own.
std::size_t CharacterBytes(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead < 0xF8)
    length = 4;
  else if (lead >= 0xE0)
    length = 3;
  else if (lead >= 0xC0)
    length = 2;
  if (lead >= 0xF8 || at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

Sequence TypeText(std::string text, Ref<TextLabel> label) {
  if (!label) co_return;
  label->text.clear();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t bytes = CharacterBytes(text, at);
    if (bytes == 4) co_await WaitSeconds{0};  // the first of its two UTF-16 units
    if (!label) co_return;
    // A key press at the start of every word.
    if (text[at] != ' ' && (at == 0 || text[at - 1] == ' '))
      play_sound::Effect(&EffectSounds::typingTick);
    label->text.append(text, at, bytes);
    at += bytes;
    co_await WaitSeconds{0};
  }
}

}  // namespace contrail
