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

namespace contrail {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kBlockSize = 16384;

struct ReaderDeleter {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterDeleter {
  void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;
using Writer = std::unique_ptr<archive, WriterDeleter>;

std::string ErrorOf(archive* a) {
  const char* text = archive_error_string(a);
  return text ? text : "unknown archive error";
}

Reader OpenZip(const fs::path& file, const std::string& label) {
  Reader reader(archive_read_new());
  if (!reader) {
    log::Error("cannot unpack " + label + ": out of memory");
    return nullptr;
  }
  archive_read_support_format_zip(reader.get());
  if (archive_read_open_filename(reader.get(), file.c_str(), kBlockSize) != ARCHIVE_OK) {
    log::Error("cannot unpack " + label + ": " + ErrorOf(reader.get()));
    return nullptr;
  }
  return reader;
}

// Why an entry may not be unpacked, or nothing when it may.
std::optional<std::string_view> Refusal(archive_entry* entry) {
  const char* raw = archive_entry_pathname(entry);
  const std::string_view name = raw ? raw : "";
  if (name.empty()) return "it has no name";
  if (name.front() == '/') return "its name is absolute";
  for (const fs::path& part : fs::path(name))
    if (part == "..") return "its name climbs out with \"..\"";
  if (archive_entry_hardlink(entry) || archive_entry_symlink(entry)) return "it is a link";
  const auto type = archive_entry_filetype(entry);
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
  while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    if (++entries > limits.maxEntries) {
      log::Error("cannot unpack " + label + ": it has more than " +
                 std::to_string(limits.maxEntries) + " entries");
      return false;
    }
    if (const auto why = Refusal(entry)) {
      const char* name = archive_entry_pathname(entry);
      log::Error("refused archive entry \"" + std::string(name ? name : "") + "\" in " + label +
                 ": " + std::string(*why));
      acceptable = false;
    }
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > 0)
      declaredBytes += static_cast<std::uint64_t>(archive_entry_size(entry));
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
  while ((status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
    unpacked += size;
    if (unpacked > limits.maxUnpackedBytes) {
      log::Error("cannot unpack " + label + ": it unpacks to more than " +
                 std::to_string(limits.maxUnpackedBytes) + " bytes");
      return false;
    }
    if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) {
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
  Writer writer(archive_write_disk_new());
  if (!writer) {
    log::Error("cannot unpack " + label + ": out of memory");
    return false;
  }
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_SECURE_NODOTDOT |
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
  while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    // Whatever modes the archive carries, the game's own files are plain.
    archive_entry_set_perm(entry, archive_entry_filetype(entry) == AE_IFDIR ? 0755 : 0644);
    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
      log::Error("cannot unpack " + label + ": " + ErrorOf(writer.get()));
      return false;
    }
    if (archive_entry_filetype(entry) == AE_IFREG &&
        !CopyData(reader.get(), writer.get(), unpacked, limits, label))
      return false;
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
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
  return CheckEntries(archive, label, limits) && WriteEntries(archive, folder, label, limits);
}

}  // namespace contrail
