/*
 * Unpacks a zip archive in bounded steps, reading it twice. The Check pass inflates the data and
 * judges names, kinds, entry count and total size; only when it ends well does the Write pass
 * reopen the archive and create files. Step drives both by alternating between an entry's header
 * and its data blocks, with pass_ and inEntry_ holding the position between calls. ExtractZip runs
 * the same steps to the end in one call. libarchive is bound at run time, so its absence is
 * reported as a failed unpacking.
 */
#include "platform/storage/zip_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  decltype(&archive_error_string) error_string = nullptr;
  decltype(&archive_entry_pathname) entry_pathname = nullptr;
  decltype(&archive_entry_hardlink) entry_hardlink = nullptr;
  decltype(&archive_entry_symlink) entry_symlink = nullptr;
  decltype(&archive_entry_filetype) entry_filetype = nullptr;
  decltype(&archive_entry_size_is_set) entry_size_is_set = nullptr;
  decltype(&archive_entry_size) entry_size = nullptr;
  std::string error;  // empty once everything was found

  // The chain stops at the first function that cannot be bound, leaving the later pointers null,
  // so `error` must be looked at before any of them is called.
  LibarchiveApi() {
    SharedLibrary library(CONTRAIL_ARCHIVE_SONAME);
    const bool found = library.Bind(read_new, "archive_read_new") &&
                       library.Bind(read_support_format_zip, "archive_read_support_format_zip") &&
                       library.Bind(read_open_filename, "archive_read_open_filename") &&
                       library.Bind(read_next_header, "archive_read_next_header") &&
                       library.Bind(read_data_block, "archive_read_data_block") &&
                       library.Bind(read_free, "archive_read_free") &&
                       library.Bind(error_string, "archive_error_string") &&
                       library.Bind(entry_pathname, "archive_entry_pathname") &&
                       library.Bind(entry_hardlink, "archive_entry_hardlink") &&
                       library.Bind(entry_symlink, "archive_entry_symlink") &&
                       library.Bind(entry_filetype, "archive_entry_filetype") &&
                       library.Bind(entry_size_is_set, "archive_entry_size_is_set") &&
                       library.Bind(entry_size, "archive_entry_size");
    if (!found) error = library.error();
  }
};

// Only called once ExtractZip has found the library complete.
const LibarchiveApi& libarchive() {
  // Made on the first call and kept until the program ends, so a library that was not found is not
  // looked for again.
  static const LibarchiveApi library;
  return library;
}

struct ReaderDeleter {
  // read_free also closes the file the reader has open.
  void operator()(archive* a) const { libarchive().read_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;

// Copies the text, which belongs to the archive object and would not outlive it.
std::string ErrorOf(archive* a) {
  const char* text = libarchive().error_string(a);
  return text ? text : "unknown archive error";
}

// Only the zip format is enabled, so a file of another kind is an error. A null result has already
// been logged, and callers only need to end the work.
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
  // Compared part by part: "a..b" may pass, while "a/../b" is refused although it would end up
  // inside.
  for (const fs::path& part : fs::path(name))
    if (part == "..") return "its name climbs out with \"..\"";
  // Asked separately because the file type alone may not tell a hard link from a regular file.
  if (libarchive().entry_hardlink(entry) || libarchive().entry_symlink(entry))
    return "it is a link";
  const auto type = libarchive().entry_filetype(entry);
  if (type != AE_IFREG && type != AE_IFDIR) return "it is not a file or a folder";
  return std::nullopt;
}

// A file descriptor, closed when this goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  // The source gives up its descriptor before ours is closed, which also makes self-assignment
  // harmless: fd_ is -1 when Reset runs and then gets its old value back.
  Descriptor& operator=(Descriptor&& other) noexcept {
    Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  int get() const { return fd_; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The parts of an entry's name that name something: no empty ones, no ".".
std::vector<std::string> NameParts(std::string_view name) {
  std::vector<std::string> parts;
  // "./a//b/" gives "a" and "b"; "./" gives nothing, which means the base folder itself.
  for (const fs::path& part : fs::path(name))
    if (const std::string text = part.string(); !text.empty() && text != "." && text != "/")
      parts.push_back(text);
  return parts;
}

// The folder the first `count` parts name below `base`, made where missing,
// never reached through a link.
Descriptor OpenFolderBelow(int base, const std::vector<std::string>& parts, std::size_t count) {
  // Works on a duplicate, so that closing each folder on the way down does not close `base`. With
  // a count of 0 the duplicate is the result.
  Descriptor folder(::fcntl(base, F_DUPFD_CLOEXEC, 0));
  for (std::size_t i = 0; i < count && folder.get() >= 0; ++i) {
    // EEXIST may also mean a file or a link of that name; the openat below then fails because of
    // O_DIRECTORY and O_NOFOLLOW.
    if (::mkdirat(folder.get(), parts[i].c_str(), 0755) != 0 && errno != EEXIST)
      return Descriptor();
    // The new folder is opened relative to the old one before the assignment closes the old one.
    folder = Descriptor(
        ::openat(folder.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  return folder;
}

// pwrite may take only part of the bytes, so the loop moves on by what was written. Blocks go to
// their own offsets, and a gap between them reads as zeros.
bool WriteAll(int fd, const char* bytes, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, bytes, size, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
    offset += written;
  }
  return true;
}

}  // namespace

// First every entry's name, kind and inflated bytes are checked; then the
// archive is read again and written.
class ZipUnpacking::Work {
 public:
  // A failure here leaves the pass at Done with succeeded_ false, so the first Step returns true
  // at once.
  Work(fs::path archive, fs::path folder, ZipLimits limits)
      : archive_(std::move(archive)),
        folder_(std::move(folder)),
        label_(archive_.filename().string()),
        limits_(limits) {
    if (const std::string& missing = libarchive().error; !missing.empty()) {
      Fail(missing);
      return;
    }
    reader_ = OpenZip(archive_, label_);
    if (!reader_) pass_ = Pass::Done;
  }

  // The budget is looked at between blocks, so a step may pass it by part of one block. Headers
  // cost nothing, and a budget of 0 makes no progress.
  bool Step(std::size_t budgetBytes) {
    std::size_t used = 0;
    while (pass_ != Pass::Done && used < budgetBytes) {
      if (inEntry_)
        ReadBlock(used);
      else if (pass_ == Pass::Check)
        CheckNextEntry();
      else
        WriteNextEntry();
    }
    return pass_ == Pass::Done;
  }
  bool finished() const { return pass_ == Pass::Done; }
  bool succeeded() const { return succeeded_; }

 private:
  enum class Pass { Check, Write, Done };

  // Files already written when the Write pass fails stay in the folder.
  void Fail(const std::string& why) {
    log::Error("cannot unpack " + label_ + ": " + why);
    pass_ = Pass::Done;
  }

  void CheckNextEntry() {
    archive_entry* entry = nullptr;
    const int status = libarchive().read_next_header(reader_.get(), &entry);
    if (status == ARCHIVE_EOF) return BeginWriting();
    if (status != ARCHIVE_OK) return Fail(ErrorOf(reader_.get()));
    // Exactly maxEntries entries are accepted; the next one fails. Only the Check pass counts
    // them.
    if (++entries_ > limits_.maxEntries)
      return Fail("it has more than " + std::to_string(limits_.maxEntries) + " entries");
    if (const auto why = Refusal(entry)) {
      const char* name = libarchive().entry_pathname(entry);
      log::Error("refused archive entry \"" + std::string(name ? name : "") + "\" in " + label_ +
                 ": " + std::string(*why));
      // The pass goes on, so that later refused entries are logged too; BeginWriting then stops
      // before anything is written.
      acceptable_ = false;
    }
    // Some archives leave the size out of the header, so this sum may fall short; ReadBlock counts
    // the real bytes as well.
    if (libarchive().entry_size_is_set(entry) && libarchive().entry_size(entry) > 0)
      declaredBytes_ += static_cast<std::uint64_t>(libarchive().entry_size(entry));
    // Set for refused entries and folders too: their data is read to the end before the next
    // header.
    inEntry_ = true;
  }

  void BeginWriting() {
    if (declaredBytes_ > limits_.maxUnpackedBytes) return FailOverSize();
    if (!acceptable_) {
      log::Error("nothing unpacked from " + label_);
      pass_ = Pass::Done;
      return;
    }
    // The target folder must exist already; only the folders below it are made.
    root_ = Descriptor(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root_.get() < 0)
      return Fail("cannot open " + folder_.string() + ": " + std::strerror(errno));
    // The first reader stands at the end of the archive, so a new one is opened to start again
    // from the first entry.
    reader_ = OpenZip(archive_, label_);
    if (!reader_) {
      pass_ = Pass::Done;
      return;
    }
    pass_ = Pass::Write;
    // Without this the second pass would add to the first: 60 bytes under a limit of 100 would
    // fail at 120.
    inflatedBytes_ = 0;
  }

  void WriteNextEntry() {
    archive_entry* entry = nullptr;
    const int status = libarchive().read_next_header(reader_.get(), &entry);
    if (status == ARCHIVE_EOF) {
      pass_ = Pass::Done;
      // Set nowhere else, so success means that the second pass reached the end of the archive.
      succeeded_ = true;
      return;
    }
    if (status != ARCHIVE_OK) return Fail(ErrorOf(reader_.get()));
    const char* raw = libarchive().entry_pathname(entry);
    const std::string name = raw ? raw : "";
    // The file was checked, but it is read again: check again.
    if (const auto why = Refusal(entry)) return Fail("\"" + name + "\": " + std::string(*why));
    const std::vector<std::string> parts = NameParts(name);
    const bool isFile = libarchive().entry_filetype(entry) == AE_IFREG;
    // A regular file named "." has no parts, and parts.size() - 1 below would wrap around.
    if (isFile && parts.empty()) return Fail("\"" + name + "\": it has no name");
    // The file "a/b.txt" needs the folder "a", a count of 1; the folder entry "a/b/" has a count
    // of 2, so it is made by this call alone.
    const Descriptor folder =
        OpenFolderBelow(root_.get(), parts, isFile ? parts.size() - 1 : parts.size());
    if (folder.get() < 0)
      return Fail("cannot make the folder of \"" + name + "\": " + std::strerror(errno));
    if (isFile) {
      // An existing file is emptied and rewritten, so of two entries with one name the later wins.
      // A link in its place makes the open fail.
      out_ = Descriptor(::openat(folder.get(), parts.back().c_str(),
                                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
      if (out_.get() < 0) return Fail("cannot write \"" + name + "\": " + std::strerror(errno));
    }
    inEntry_ = true;
  }

  void ReadBlock(std::size_t& used) {
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    const int status = libarchive().read_data_block(reader_.get(), &block, &size, &offset);
    if (status == ARCHIVE_EOF) {
      inEntry_ = false;
      // Closing here keeps a following folder entry from finding the previous file still open.
      out_.Reset();
      return;
    }
    if (status != ARCHIVE_OK) return Fail(ErrorOf(reader_.get()));
    // An empty block still costs a call; count it as one byte so a step ends.
    used += size > 0 ? size : 1;
    // Added up before the write, so the block that crosses the limit is not written.
    inflatedBytes_ += size;
    if (inflatedBytes_ > limits_.maxUnpackedBytes) return FailOverSize();
    // out_ is open only for a file in the Write pass; otherwise the block is just counted.
    if (out_.get() >= 0 &&
        !WriteAll(out_.get(), static_cast<const char*>(block), size, static_cast<off_t>(offset)))
      return Fail(std::string("cannot write an entry: ") + std::strerror(errno));
  }

  void FailOverSize() {
    Fail("it unpacks to more than " + std::to_string(limits_.maxUnpackedBytes) + " bytes");
  }

  const fs::path archive_;
  const fs::path folder_;
  // Built from archive_, so it must stay declared after it.
  const std::string label_;
  const ZipLimits limits_;
  Reader reader_;
  Descriptor root_;
  Descriptor out_;  // the file being written
  Pass pass_ = Pass::Check;
  bool inEntry_ = false;  // its data not yet read to the end
  bool acceptable_ = true;
  bool succeeded_ = false;
  std::size_t entries_ = 0;
  std::uint64_t declaredBytes_ = 0;
  std::uint64_t inflatedBytes_ = 0;
};

// The archive is opened here already, so finished() may be true before the first Step.
ZipUnpacking::ZipUnpacking(fs::path archive, fs::path folder, ZipLimits limits)
    : work_(std::make_unique<Work>(std::move(archive), std::move(folder), limits)) {}
// Defined here because unique_ptr needs the complete Work to delete it.
ZipUnpacking::~ZipUnpacking() = default;
bool ZipUnpacking::Step(std::size_t budgetBytes) { return work_->Step(budgetBytes); }
bool ZipUnpacking::finished() const { return work_->finished(); }
bool ZipUnpacking::succeeded() const { return work_->succeeded(); }

bool ExtractZip(const fs::path& archive, const fs::path& folder, const ZipLimits& limits) {
  ZipUnpacking unpacking(archive, folder, limits);
  while (!unpacking.Step()) {
  }
  return unpacking.succeeded();
}

}  // namespace contrail
