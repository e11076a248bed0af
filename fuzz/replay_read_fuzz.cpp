// The replay reader on any bytes: it fails cleanly or gives a replay, and a
// replay it gives writes bytes that read back to the same replay. The
// checksum would turn almost every input away at once, so the input is also
// read as the payload of a file whose checksum holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/replay_file.h"
#include "fuzz_support.h"

namespace {

void Check(std::string_view bytes) {
  using namespace contrail;
  const ReplayReadResult read = DecodeReplay(bytes);
  fuzz::Require(read.replay.has_value() != !read.error.empty(), "exactly one of replay and error");
  if (!read.replay) return;
  const std::string written = EncodeReplay(*read.replay);
  const ReplayReadResult again = DecodeReplay(written);
  fuzz::Require(again.replay.has_value(), "a written replay reads back");
  fuzz::Require(EncodeReplay(*again.replay) == written, "write, read, write gives the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  contrail::fuzz::QuietLog();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  Check(contrail::SealReplayPayload(bytes));
  return 0;
}
