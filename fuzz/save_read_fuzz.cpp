// The save reader on any text: it fails cleanly or gives a tree, and a tree it
// gives writes a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/save_json.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace contrail;
  fuzz::QuietLog();
  const SaveReadResult read =
      ReadSaveJson(std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::Require(read.data.has_value() != !read.error.empty(), "exactly one of tree and error");
  if (!read.data) return 0;
  (void)CheckSaveInvariants(read.data->data);

  const std::string written = WriteSaveJson(*read.data);
  const SaveReadResult again = ReadSaveJson(written);
  fuzz::Require(again.data.has_value(), "a written save reads back");
  fuzz::Require(WriteSaveJson(*again.data) == written, "write, read, write gives the same text");
  return 0;
}
