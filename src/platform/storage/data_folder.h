#pragma once
// The game's persistent data folder (preferences, saves) and file access that
// cannot wander outside it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contrail {

// The player's data folder, always absolute, so that it is the same folder
// wherever the game is started from: $CONTRAIL_DATA_DIR (made absolute), else
// $XDG_DATA_HOME/contrail when that is absolute, else .local/share/contrail in
// the home folder: $HOME when absolute, else the account's home from the
// password database (HOME is unset under "env -i" and some service managers).
// Empty variables count as unset.
struct DataFolderChoice {
  std::optional<std::filesystem::path> folder;
  std::string error;  // set when `folder` is not
};
DataFolderChoice DefaultDataFolder();

// Replaces `file` so that after a crash it holds either the old or the new
// bytes, never a mix: writes a temporary beside it, syncs it, renames it over
// `file` and syncs the folder. The folder must exist. On failure logs an error,
// removes the temporary and leaves the old file untouched.
// A file-size limit (ulimit -f) makes the write fail with "File too large"
// instead of killing the program: each call ignores SIGXFSZ unless the
// program has its own handler.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// How many saves have failed in this process: WriteFileAtomically failures and
// those counted with CountFailedSave. A run compares it before and after.
std::uint64_t FailedSaves();
void CountFailedSave();

// Removes the temporaries an interrupted WriteFileAtomically of `file` left
// beside it; logs what it removed and what it could not. Only for a program
// holding the folder's DataFolderLock: another's may be one being written.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// The whole of a file, or why it could not be had.
struct FileBytes {
  std::optional<std::string> bytes;
  // No such file: callers decide whether that is an error.
  bool missing = false;
  // Set when `bytes` is not.
  std::string reason;
};

// Reads all of `file` when it is a regular file (symlinks followed) of at most
// `maxBytes` bytes. Anything else fails without blocking: a FIFO, a device
// such as /dev/zero, a folder. It logs nothing.
FileBytes ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

inline constexpr std::size_t kMaxDataFileBytes = 64u << 20;

// A file open for writing, closed when this goes.
class OutputFile {
 public:
  explicit OutputFile(int fd) : fd_(fd) {}
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes all of `bytes` at the end; false on an error (a full disk).
  bool Write(std::string_view bytes);

 private:
  int fd_;
};

// File access confined to one folder. Paths are relative to the root, with ""
// or "." naming the root itself; absolute paths, ".." components and paths that
// leave the root through a symlink are refused with an error line.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  bool Exists(std::string_view relative) const;
  // Logs an error when the file is missing, unreadable, not a regular file or
  // larger than kMaxDataFileBytes.
  std::optional<std::string> Read(std::string_view relative) const;
  // Creates the root and any folders leading to the file, then writes it
  // atomically.
  bool Write(std::string_view relative, std::string_view bytes);
  // Opens a file to be written from its start, emptied, as a log is: only a
  // regular file with no other name (a hard link would carry the writes out
  // of the folder), never waiting on a FIFO. Logs an error and gives nothing
  // otherwise.
  std::optional<OutputFile> Rewrite(std::string_view relative) const;
  // Names of the entries of a folder, sorted; a missing folder has none.
  std::vector<std::string> List(std::string_view relative) const;
  bool MakeFolder(std::string_view relative);
  // Renames an entry in one step, so that it is found whole or not at all;
  // `to` must be absent or an empty folder.
  bool Move(std::string_view from, std::string_view to);
  // Deletes a folder and everything in it; a missing folder is already
  // deleted. The root itself cannot be deleted.
  bool DeleteFolder(std::string_view relative);
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

 private:
  struct Checked {
    std::filesystem::path full;
    bool isRoot = false;
  };
  std::optional<Checked> Check(std::string_view relative) const;
  std::optional<std::filesystem::path> CheckEntry(std::string_view relative,
                                                  std::string_view action) const;

  std::filesystem::path root_;
};

}  // namespace contrail
