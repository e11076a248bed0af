// The preference file on any bytes. A file that loads is left as it was and
// its values survive a save and a load bit for bit; a file that does not load
// is moved aside whole, never lost, and the store starts empty and writable.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"

namespace {
using namespace contrail;
namespace fs = std::filesystem;

// A failed read gives a marker text in place of the bytes, so callers can compare with == without
// unwrapping an optional.
std::string Contents(const fs::path& file) {
  return ReadRegularFile(file, kMaxPreferenceBytes).bytes.value_or("<unreadable>");
}

// The key sets are compared first, so each key looked up below is in both stores. The kinds are
// compared before the values, so the typed getter chosen by a's kind suits b as well.
bool SameValues(const PreferenceStore& a, const PreferenceStore& b) {
  if (a.Keys() != b.Keys()) return false;
  for (const std::string& key : a.Keys()) {
    if (a.KindOf(key) != b.KindOf(key)) return false;
    switch (*a.KindOf(key)) {
      case PrefKind::Int:
        if (a.GetInt(key) != b.GetInt(key)) return false;
        break;
      case PrefKind::Float: {
        const float x = a.GetFloat(key), y = b.GetFloat(key);
        // Plain == won't do here: NaN never equals itself, and 0.0 == -0.0 would hide a lost sign.
        // Two NaNs count as the same whatever their bits; other floats must match bit for bit.
        if (std::isnan(x) ? !std::isnan(y)
                          : std::bit_cast<std::uint32_t>(x) != std::bit_cast<std::uint32_t>(y))
          return false;
        break;
      }
      case PrefKind::Text:
        if (a.GetString(key) != b.GetString(key)) return false;
        break;
    }
  }
  return true;
}

// Goes through the public setters, so a value that loads but that a setter refuses or alters shows
// up when SameValues compares the two stores.
void CopyInto(const PreferenceStore& from, PreferenceStore& to) {
  for (const std::string& key : from.Keys()) {
    switch (*from.KindOf(key)) {
      case PrefKind::Int:
        to.SetInt(key, from.GetInt(key));
        break;
      case PrefKind::Float:
        to.SetFloat(key, from.GetFloat(key));
        break;
      case PrefKind::Text:
        to.SetString(key, from.GetString(key));
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const fs::path& folder = fuzz::FreshScratch();
  const fs::path file = folder / "prefs.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Require(WriteFileAtomically(file, bytes), "the scratch file is written");

  // The log count stands in for a result from Load: no new line means the file was accepted, a new
  // line means it was refused. It is taken after the file is written, so only the store's own
  // lines count.
  const long before = fuzz::LoggedLines();
  PreferenceStore store(file);
  store.Load();
  fuzz::Require(!store.readOnly(), "a file that can be moved is never stuck");
  if (fuzz::LoggedLines() == before) {
    // Nothing was set since the load, so this save must succeed and still leave the input's exact
    // bytes, layout included.
    fuzz::Require(store.Save() && Contents(file) == bytes, "a loaded file is left as it was");
    PreferenceStore copy(folder / "copy.json");
    CopyInto(store, copy);
    fuzz::Require(SameValues(store, copy), "every value it read can be set");
    // A save that returns false is accepted only when the copy holds no keys.
    fuzz::Require(copy.Save() || copy.Keys().empty(), "the copy saves");
    // A separate store, so the values compared come from the disk and not from the memory of the
    // one that saved them.
    PreferenceStore reread(folder / "copy.json");
    reread.Load();
    fuzz::Require(SameValues(store, reread), "values survive a save and a load bit for bit");
    return 0;
  }
  fuzz::Require(store.Keys().empty(), "an unreadable file gives an empty store");
  // symlink_status looks at the name itself, so even a dangling link left there would count as
  // still present.
  fuzz::Require(!fs::exists(fs::symlink_status(file)), "the unreadable file is out of the way");
  int copies = 0;
  // The folder was emptied at the start and copy.json belongs to the other branch, so whatever is
  // found here came from the load. This loop must run before the save below, which could put
  // prefs.json back and fail the name check.
  for (const auto& entry : fs::directory_iterator(folder)) {
    fuzz::Require(entry.path().filename().string().starts_with("prefs.json.corrupt-"),
                  "nothing but the moved file");
    fuzz::Require(Contents(entry.path()) == bytes, "the moved file keeps every byte");
    ++copies;
  }
  fuzz::Require(copies == 1, "one moved copy");
  store.SetInt("after", 1);
  fuzz::Require(store.Save(), "the store saves after a move aside");
  return 0;
}
