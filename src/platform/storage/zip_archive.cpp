#include "platform/storage/zip_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"

namespace contrail {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kBlockSize = 16384;

// libarchive, opened at the first unpacking.
struct LibarchiveApi {
  decltype(&archive_read_new) read_new = nullptr;
  decltype(&archive_read_support_format_zip) read_support_format_zip = nullptr;
  decltype(&archive_read_open_filename) read_open_filename = nullptr;
  decltype(&archive_read_next_header) read_next_header = nullptr;
  decltype(&archive_read_data_block) read_data_block = nullptr;
  decltype(&archive_read_free) read_free = nullptr;
  decltype(&archive_write_disk_new) write_disk_new = nullptr;
  decltype(&archive_write_disk_set_options) write_disk_set_options = nullptr;
  decltype(&archive_write_header) write_header = nullptr;
  decltype(&archive_write_data_block) write_data_block = nullptr;
  decltype(&archive_write_finish_entry) write_finish_entry = nullptr;
  decltype(&archive_write_free) write_free = nullptr;
  decltype(&archive_error_string) error_string = nullptr;
  decltype(&archive_entry_pathname) entry_pathname = nullptr;
  decltype(&archive_entry_hardlink) entry_hardlink = nullptr;
  decltype(&archive_entry_symlink) entry_symlink = nullptr;
  decltype(&archive_entry_filetype) entry_filetype = nullptr;
  decltype(&archive_entry_size_is_set) entry_size_is_set = nullptr;
  decltype(&archive_entry_size) entry_size = nullptr;
  decltype(&archive_entry_set_perm) entry_set_perm = nullptr;
  std::string error;  // empty once everything was found

  LibarchiveApi() {
    SharedLibrary library(CONTRAIL_ARCHIVE_SONAME);
    const bool found = library.Bind(read_new, "archive_read_new") &&
                       library.Bind(read_support_format_zip, "archive_read_support_format_zip") &&
                       library.Bind(read_open_filename, "archive_read_open_filename") &&
                       library.Bind(read_next_header, "archive_read_next_header") &&
                       library.Bind(read_data_block, "archive_read_data_block") &&
                       library.Bind(read_free, "archive_read_free") &&
                       library.Bind(write_disk_new, "archive_write_disk_new") &&
                       library.Bind(write_disk_set_options, "archive_write_disk_set_options") &&
                       library.Bind(write_header, "archive_write_header") &&
                       library.Bind(write_data_block, "archive_write_data_block") &&
                       library.Bind(write_finish_entry, "archive_write_finish_entry") &&
                       library.Bind(write_free, "archive_write_free") &&
                       library.Bind(error_string, "archive_error_string") &&
                       library.Bind(entry_pathname, "archive_entry_pathname") &&
                       library.Bind(entry_hardlink, "archive_entry_hardlink") &&
                       library.Bind(entry_symlink, "archive_entry_symlink") &&
                       library.Bind(entry_filetype, "archive_entry_filetype") &&
                       library.Bind(entry_size_is_set, "archive_entry_size_is_set") &&
                       library.Bind(entry_size, "archive_entry_size") &&
                       library.Bind(entry_set_perm, "archive_entry_set_perm");
    if (!found) error = library.error();
  }
};

// Only called once ExtractZip has found the library complete.
const LibarchiveApi& libarchive() {
  static const LibarchiveApi library;
  return library;
}

struct ReaderDeleter {
  void operator()(archive* a) const { libarchive().read_free(a); }
};
struct WriterDeleter {
  void operator()(archive* a) const { libarchive().write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;
using Writer = std::unique_ptr<archive, WriterDeleter>;

std::string ErrorOf(archive* a) {
  const char* text = libarchive().error_string(a);
  return text ? text : "unknown archive error";
}

Reader OpenZip(const fs::path& file, const std::string& label) {
  Reader reader(libarchive().read_new());
  if (!reader) {
    log::Error("cannot unpack " + label + ": out of memory");
    return nullptr;
  }
  libarchive().read_support_format_zip(reader.get());
  if (libarchive().read_open_filename(reader.get(), file.c_str(), kBlockSize) != ARCHIVE_OK) {
    log::Error("cannot unpack " + label + ": " + ErrorOf(reader.get()));
    return nullptr;
  }
  return reader;
}

// Why an entry may not be unpacked, or nothing when it may.
std::optional<std::string_view> Refusal(archive_entry* entry) {
  const char* raw = libarchive().entry_pathname(entry);
  const std::string_view name = raw ? raw : "";
  if (name.empty()) return "it has no name";
  if (name.front() == '/') return "its name is absolute";
  for (const fs::path& part : fs::path(name))
    if (part == "..") return "its name climbs out with \"..\"";
  if (libarchive().entry_hardlink(entry) || libarchive().entry_symlink(entry))
    return "it is a link";
  const auto type = libarchive().entry_filetype(entry);
  if (type != AE_IFREG && type != AE_IFDIR) return "it is not a file or a folder";
  return std::nullopt;
}

// First pass: every entry's name and kind, and the totals, before any write.
bool CheckEntries(const fs::path& file, const std::string& label, const ZipLimits& limits) {
  Reader reader = OpenZip(file, label);
  if (!reader) return false;
  bool acceptable = true;
  std::size_t entries = 0;
  std::uint64_t declaredBytes = 0;
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  while ((status = libarchive().read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    if (++entries > limits.maxEntries) {
      log::Error("cannot unpack " + label + ": it has more than " +
                 std::to_string(limits.maxEntries) + " entries");
      return false;
    }
    if (const auto why = Refusal(entry)) {
      const char* name = libarchive().entry_pathname(entry);
      log::Error("refused archive entry \"" + std::string(name ? name : "") + "\" in " + label +
                 ": " + std::string(*why));
      acceptable = false;
    }
    if (libarchive().entry_size_is_set(entry) && libarchive().entry_size(entry) > 0)
      declaredBytes += static_cast<std::uint64_t>(libarchive().entry_size(entry));
  }
  if (status != ARCHIVE_EOF) {
    log::Error("cannot unpack " + label + ": " + ErrorOf(reader.get()));
    return false;
  }
  if (declaredBytes > limits.maxUnpackedBytes) {
    log::Error("cannot unpack " + label + ": it unpacks to more than " +
               std::to_string(limits.maxUnpackedBytes) + " bytes");
    return false;
  }
  if (!acceptable) log::Error("nothing unpacked from " + label);
  return acceptable;
}

// libarchive's secure options refuse absolute names, so entries are written
// relative to the working folder, which is moved into the target folder for
// the unpacking and put back afterwards.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) {
    saved_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    entered_ = saved_ >= 0 && ::chdir(folder.c_str()) == 0;
    if (!entered_) error_ = errno;
  }
  ~WorkingFolder() {
    if (saved_ < 0) return;
    if (entered_ && ::fchdir(saved_) != 0)
      log::Error(std::string("cannot return to the working folder: ") + std::strerror(errno));
    ::close(saved_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  bool entered() const { return entered_; }
  int error() const { return error_; }

 private:
  int saved_ = -1;
  bool entered_ = false;
  int error_ = 0;
};

bool CopyData(archive* reader, archive* writer, std::uint64_t& unpacked, const ZipLimits& limits,
              const std::string& label) {
  const void* block = nullptr;
  std::size_t size = 0;
  la_int64_t offset = 0;
  int status = ARCHIVE_OK;
  while ((status = libarchive().read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
    unpacked += size;
    if (unpacked > limits.maxUnpackedBytes) {
      log::Error("cannot unpack " + label + ": it unpacks to more than " +
                 std::to_string(limits.maxUnpackedBytes) + " bytes");
      return false;
    }
    if (libarchive().write_data_block(writer, block, size, offset) != ARCHIVE_OK) {
      log::Error("cannot unpack " + label + ": " + ErrorOf(writer));
      return false;
    }
  }
  if (status != ARCHIVE_EOF) {
    log::Error("cannot unpack " + label + ": " + ErrorOf(reader));
    return false;
  }
  return true;
}

bool WriteEntries(const fs::path& file, const fs::path& folder, const std::string& label,
                  const ZipLimits& limits) {
  Reader reader = OpenZip(fs::absolute(file), label);
  if (!reader) return false;
  Writer writer(libarchive().write_disk_new());
  if (!writer) {
    log::Error("cannot unpack " + label + ": out of memory");
    return false;
  }
  libarchive().write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                        ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                        ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
  WorkingFolder inside(folder);
  if (!inside.entered()) {
    log::Error("cannot unpack " + label + " into " + folder.string() + ": " +
               std::strerror(inside.error()));
    return false;
  }
  std::uint64_t unpacked = 0;
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  while ((status = libarchive().read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    // Whatever modes the archive carries, the game's own files are plain.
    libarchive().entry_set_perm(entry,
                                libarchive().entry_filetype(entry) == AE_IFDIR ? 0755 : 0644);
    if (libarchive().write_header(writer.get(), entry) != ARCHIVE_OK) {
      log::Error("cannot unpack " + label + ": " + ErrorOf(writer.get()));
      return false;
    }
    if (libarchive().entry_filetype(entry) == AE_IFREG &&
        !CopyData(reader.get(), writer.get(), unpacked, limits, label))
      return false;
    if (libarchive().write_finish_entry(writer.get()) != ARCHIVE_OK) {
      log::Error("cannot unpack " + label + ": " + ErrorOf(writer.get()));
      return false;
    }
  }
  if (status != ARCHIVE_EOF) {
    log::Error("cannot unpack " + label + ": " + ErrorOf(reader.get()));
    return false;
  }
  return true;
}

}  // namespace

bool ExtractZip(const fs::path& archive, const fs::path& folder, const ZipLimits& limits) {
  const std::string label = archive.filename().string();
  if (const std::string& missing = libarchive().error; !missing.empty()) {
    log::Error("cannot unpack " + label + ": " + missing);
    return false;
  }
  return CheckEntries(archive, label, limits) && WriteEntries(archive, folder, label, limits);
}

}  // namespace contrail
