/*
 * Picks the default place for the game's data and reads, writes, lists, moves and deletes files
 * below a root folder. DataFolder methods pass their relative path through Check or CheckEntry,
 * which refuse one that resolves outside the root, and work with the path they get back. Write
 * replaces a file through a temporary one and a rename, while Rewrite hands out an open descriptor
 * on the emptied file. Failed atomic writes also raise a process-wide counter that FailedSaves
 * reads.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace contrail {
namespace fs = std::filesystem;
namespace {

// An unset variable and an empty one look the same to callers. The view points into the
// environment, so copy it before the environment changes.
std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Reason(int error) { return std::system_category().message(error); }

// The running account's home folder from the password database; empty when
// it has none.
fs::path AccountHome() {
  // sysconf gives -1 when there is no fixed limit; the buffer then starts at 16 KiB.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the buffer is too small. From 16 KiB it doubles six times at most, to 1 MiB; if
  // that is still too small, `found` stays null and the result is empty.
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  return found && found->pw_dir ? fs::path(found->pw_dir) : fs::path();
}

// Symlinks resolved, and without the empty last element a trailing slash
// leaves, so that component-wise comparison works.
std::optional<fs::path> Canonical(const fs::path& path, std::error_code& ec) {
  // weakly_canonical resolves the part of the path that exists and appends the rest, so a file not
  // yet created can be checked too.
  fs::path canonical = fs::weakly_canonical(path, ec);
  if (ec) return std::nullopt;
  // "/data/" becomes "/data"; the has_relative_path test leaves a bare "/" alone.
  if (!canonical.has_filename() && canonical.has_relative_path())
    canonical = canonical.parent_path();
  return canonical;
}

// Compares whole components: "/a/database" is not inside "/a/data", though it starts with the same
// text. A path counts as inside itself.
bool IsInside(const fs::path& inner, const fs::path& outer) {
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;  // mkostemp's XXXXXX

// "save" gives ".save.tmp-". WriteFileAtomically builds names from this and RemoveStaleTemporaries
// recognises them by it, so both must keep using it.
std::string TemporaryPrefix(const fs::path& file) {
  // Appended piece by piece: g++ 12 at -O3 warns (wrongly) about
  // "literal" + std::string&& overlapping itself.
  std::string prefix = ".";
  prefix += file.filename().string();
  prefix += kTemporaryInfix;
  return prefix;
}

// Atomic, so that threads can count and read without a lock.
std::atomic<std::uint64_t> failedSaves{0};

// Checked on every write, since anything may have put the default back.
void IgnoreFileSizeSignal() {
  // By default SIGXFSZ ends the process when a write passes the file size limit. Once it is
  // ignored, the write fails with EFBIG and takes the normal error path. A handler that someone
  // installed is left in place.
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    std::signal(SIGXFSZ, SIG_IGN);
}

// Flushes the folder itself, since a file's own fsync need not make its new name durable. Returns
// 0 or an errno value.
int SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Some filesystems cannot sync a folder (EINVAL); the rename is then as
  // durable as that filesystem makes it.
  int error = (::fsync(fd) != 0 && errno != EINVAL) ? errno : 0;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

DataFolderChoice DefaultDataFolder() {
  DataFolderChoice choice;
  // A CONTRAIL_DATA_DIR that is set settles the matter: if it cannot be made absolute, the error
  // is returned and no other place is tried.
  if (const fs::path dir(Env("CONTRAIL_DATA_DIR")); !dir.empty()) {
    std::error_code ec;
    // A relative folder is fixed against the current directory now, so a later change of directory
    // does not move the data.
    choice.folder = fs::absolute(dir, ec);
    if (ec) {
      choice.folder.reset();
      choice.error = "cannot make CONTRAIL_DATA_DIR " + dir.string() + " absolute: " + ec.message();
    }
    return choice;
  }
  // A relative XDG_DATA_HOME is passed over as if it were unset.
  if (const fs::path xdg(Env("XDG_DATA_HOME")); xdg.is_absolute()) {
    choice.folder = xdg / "contrail";
    return choice;
  }
  fs::path home(Env("HOME"));
  if (!home.is_absolute()) home = AccountHome();
  if (!home.is_absolute()) {
    choice.error =
        "cannot find the home folder: HOME is not an absolute path and the account has no home "
        "in the password database; name a data folder with CONTRAIL_DATA_DIR";
    return choice;
  }
  choice.folder = home / ".local" / "share" / "contrail";
  return choice;
}

// The bytes are flushed before the rename, so the name leads to the old content or to the whole
// new content, not to a half-written file. The temporary lies in the same folder because rename
// cannot cross file systems.
bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  IgnoreFileSizeSignal();
  std::string temp = (folder / (TemporaryPrefix(file) + "XXXXXX")).string();
  int fd = -1;

  auto fail = [&](std::string_view step, bool removeTemp) {
    // Saved first, because the close and unlink below may overwrite errno.
    const int error = errno;
    CountFailedSave();
    if (fd >= 0) ::close(fd);
    if (removeTemp) ::unlink(temp.c_str());
    log::Error("could not write " + file.string() + ": " + std::string(step) + ": " +
               Reason(error));
    return false;
  };

  // mkostemp replaces the X's inside `temp` itself, so the later rename and unlink use the real
  // name.
  fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail("cannot create a temporary file", false);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write the temporary file", true);
    }
    // write may take fewer bytes than asked: 4096 taken out of 10000 leaves 5904 for the next
    // round.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(fd) != 0) return fail("cannot flush the temporary file", true);
  // fd becomes -1 before the close, so `fail` cannot close the same number again, which another
  // thread may hold by then.
  const int closing = std::exchange(fd, -1);
  if (::close(closing) != 0) return fail("cannot close the temporary file", true);
  if (::rename(temp.c_str(), file.c_str()) != 0) return fail("cannot replace the file", true);
  if (const int error = SyncFolder(folder); error != 0) {
    // `fail` reads errno, so the returned code is put back there. The temporary name is gone after
    // the rename, so nothing is removed, and the file already holds the new bytes although the
    // result is false.
    errno = error;
    return fail("cannot flush the folder", false);
  }
  return true;
}

std::uint64_t FailedSaves() { return failedSaves.load(); }
void CountFailedSave() { ++failedSaves; }

// Matches on prefix and exact length: for "save", names of 10 + 6 characters such as
// ".save.tmp-ab12CD". The temporary of a save still under way matches too, so call this only when
// none is running for that file.
void RemoveStaleTemporaries(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = TemporaryPrefix(file);
  std::error_code ec;
  // Collected first and removed afterwards, because it is unspecified whether a directory iterator
  // notices entries deleted during the walk.
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (name.size() == prefix.size() + kTemporaryRandomLength && name.starts_with(prefix) &&
        it->is_regular_file(typeError) && !it->is_symlink(typeError))
      stale.push_back(it->path());
  }
  for (const fs::path& path : stale) {
    if (fs::remove(path, ec))
      log::Info("removed " + path.string() + ", left by an interrupted save");
    else
      log::Error("could not remove " + path.string() +
                 ", left by an interrupted save: " + ec.message());
  }
}

// Reads at most maxBytes, a file of exactly that size included. On failure `bytes` is empty and
// `reason` says why.
FileBytes ReadRegularFile(const fs::path& file, std::size_t maxBytes) {
  FileBytes result;
  const auto failWith = [&](std::string reason) {
    // Drops what was read so far, so a failure halfway never passes for a short file.
    result.bytes.reset();
    result.reason = std::move(reason);
    return std::move(result);
  };
  // Non-blocking, so that opening a FIFO cannot hang; fstat then refuses it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only ENOENT counts as missing, which lets callers tell an absent file from one that cannot
    // be read.
    result.missing = errno == ENOENT;
    return failWith(Reason(errno));
  }
  // Closes the descriptor on each of the returns below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return failWith(Reason(errno));
  if (!S_ISREG(status.st_mode)) return failWith("not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
    return failWith("larger than " + std::to_string(maxBytes) + " bytes");

  std::string& bytes = result.bytes.emplace();
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return failWith(Reason(errno));
    }
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
      return failWith("larger than " + std::to_string(maxBytes) + " bytes");
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return result;
}

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

// Tests the text first, then the place it leads to once symlinks are resolved, so a link inside
// the root that points elsewhere is refused as well. The root need not exist yet.
std::optional<DataFolder::Checked> DataFolder::Check(std::string_view relative) const {
  auto refuse = [&](std::string_view why) {
    log::Error("refused data path \"" + std::string(relative) + "\": " + std::string(why));
    return std::nullopt;
  };
  if (relative.find('\0') != std::string_view::npos) return refuse("it contains a NUL byte");
  const fs::path rel(relative);
  if (rel.has_root_path()) return refuse("it is absolute");
  // Compares whole components, so "a..b" passes, while "a/../b" is refused even though it would
  // stay inside.
  if (std::find(rel.begin(), rel.end(), fs::path("..")) != rel.end())
    return refuse("it contains \"..\"");

  Checked checked{(root_ / rel).lexically_normal(), false};
  std::error_code ec;
  const std::optional<fs::path> root = Canonical(root_, ec);
  const std::optional<fs::path> full = root ? Canonical(checked.full, ec) : std::nullopt;
  if (!full) return refuse("cannot resolve it: " + ec.message());
  if (!IsInside(*full, *root)) return refuse("it leaves the data folder");
  // The path is known to be inside the root, so an equal number of components means it is the
  // root, as with "" or ".".
  checked.isRoot =
      std::distance(root->begin(), root->end()) == std::distance(full->begin(), full->end());
  return checked;
}

// Check for actions that need an entry below the root; `action` is the verb in the error line.
// Without the isRoot test, DeleteFolder("") would remove the whole data folder.
std::optional<fs::path> DataFolder::CheckEntry(std::string_view relative,
                                               std::string_view action) const {
  std::optional<Checked> checked = Check(relative);
  if (!checked) return std::nullopt;
  if (checked->isRoot) {
    log::Error("cannot " + std::string(action) + " \"" + std::string(relative) +
               "\": it names the data folder itself");
    return std::nullopt;
  }
  return std::move(checked->full);
}

bool DataFolder::Exists(std::string_view relative) const {
  // A refused path and a failed lookup both read as false.
  const std::optional<Checked> checked = Check(relative);
  std::error_code ec;
  return checked && fs::exists(checked->full, ec);
}

std::optional<std::string> DataFolder::Read(std::string_view relative) const {
  const std::optional<fs::path> file = CheckEntry(relative, "read");
  if (!file) return std::nullopt;
  // An absent file is logged as an error here too, so ask Exists first where absence is normal.
  FileBytes read = ReadRegularFile(*file, kMaxDataFileBytes);
  if (!read.bytes) log::Error("could not read " + file->string() + ": " + read.reason);
  return std::move(read.bytes);
}

bool DataFolder::Write(std::string_view relative, std::string_view bytes) {
  const std::optional<fs::path> file = CheckEntry(relative, "write");
  if (!file) return false;
  std::error_code ec;
  // Missing parent folders are created on the way; ones already there are no error.
  fs::create_directories(file->parent_path(), ec);
  if (ec) {
    log::Error("could not write " + file->string() + ": cannot create its folder: " + ec.message());
    return false;
  }
  return WriteFileAtomically(*file, bytes);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Leaves -1 behind, so the moved-from object closes nothing and the descriptor has one owner.
OutputFile::OutputFile(OutputFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// When this returns false, part of the bytes may already be in the file.
bool OutputFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<OutputFile> DataFolder::Rewrite(std::string_view relative) const {
  const std::optional<fs::path> file = CheckEntry(relative, "write");
  if (!file) return std::nullopt;
  const auto fail = [&](const std::string& reason) {
    log::Error("could not open " + file->string() + " to write it: " + reason);
    return std::nullopt;
  };
  // A FIFO without a reader fails at once (ENXIO); with one, fstat refuses it.
  const int fd = ::open(file->c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return fail(Reason(errno));
  // Owns the descriptor from here on, so the failing returns below close it.
  OutputFile opened(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return fail(Reason(errno));
  if (!S_ISREG(status.st_mode)) return fail("not a regular file");
  // A second hard link may lie outside the data folder, and emptying the file would empty it under
  // that name too.
  if (status.st_nlink != 1) return fail("it has other names (hard links)");
  // Emptied only after the checks, not with O_TRUNC at the open, so a refused file keeps its
  // content.
  if (::ftruncate(fd, 0) != 0) return fail(Reason(errno));
  return opened;
}

std::vector<std::string> DataFolder::List(std::string_view relative) const {
  const std::optional<Checked> checked = Check(relative);
  if (!checked) return {};
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(checked->full, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  // A folder that does not exist lists as empty without an error line. Any other error drops the
  // names gathered so far.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    log::Error("could not list " + checked->full.string() + ": " + ec.message());
    return {};
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFolder::MakeFolder(std::string_view relative) {
  const std::optional<Checked> checked = Check(relative);
  if (!checked) return false;
  std::error_code ec;
  fs::create_directories(checked->full, ec);
  // Success means that a folder is there now, whether new or old, so a file in its place is turned
  // into an error.
  if (!ec && !fs::is_directory(checked->full, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    log::Error("could not create folder " + checked->full.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
  const std::optional<fs::path> source = CheckEntry(from, "move");
  // The target is checked only once the source has passed, so a bad pair logs one refusal.
  const std::optional<fs::path> target = source ? CheckEntry(to, "move") : std::nullopt;
  if (!target) return false;
  // rename replaces a file already at the target. It does not create the target's folder, and it
  // fails across file systems.
  if (::rename(source->c_str(), target->c_str()) != 0) {
    log::Error("could not move " + source->string() + " to " + target->string() + ": " +
               Reason(errno));
    return false;
  }
  return true;
}

bool DataFolder::DeleteFolder(std::string_view relative) {
  const std::optional<fs::path> folder = CheckEntry(relative, "delete");
  if (!folder) return false;
  std::error_code ec;
  // Does not follow a symlink, so a link to a folder is refused as not a directory and its target
  // is left alone.
  const fs::file_status status = fs::symlink_status(*folder, ec);
  // Deleting what is not there succeeds. This comes before the tests of ec, which may be set for a
  // missing path.
  if (status.type() == fs::file_type::not_found) return true;
  if (!ec && status.type() != fs::file_type::directory)
    ec = std::make_error_code(std::errc::not_a_directory);
  if (!ec) fs::remove_all(*folder, ec);
  if (ec) {
    log::Error("could not delete folder " + folder->string() + ": " + ec.message());
    return false;
  }
  return true;
}

// Unlike CheckEntry, this accepts the root itself. The path returned need not exist.
std::optional<fs::path> DataFolder::Resolve(std::string_view relative) const {
  std::optional<Checked> checked = Check(relative);
  if (!checked) return std::nullopt;
  return std::move(checked->full);
}

}  // namespace contrail
