#pragma once
// Zip archives made in a test, including the hostile kinds a real zip tool
// would not write: names with "..", absolute names, symbolic links (zip
// has no hard links).
#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace contrail::testing {

struct ZipEntry {
  enum class Kind { File, Folder, Symlink };
  std::string name;
  std::string content;  // a file's bytes, or a link's target
  Kind kind = Kind::File;
};

inline std::string MakeZip(const std::vector<ZipEntry>& entries) {
  std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                 &archive_write_free);
  archive_write_set_format_zip(writer.get());
  // Room for every archive the tests make.
  std::vector<char> buffer(8u << 20);
  std::size_t used = 0;
  if (archive_write_open_memory(writer.get(), buffer.data(), buffer.size(), &used) != ARCHIVE_OK)
    throw std::runtime_error(archive_error_string(writer.get()));
  for (const ZipEntry& e : entries) {
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                        &archive_entry_free);
    archive_entry_set_pathname(entry.get(), e.name.c_str());
    archive_entry_set_perm(entry.get(), 0644);
    switch (e.kind) {
      case ZipEntry::Kind::File:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(e.content.size()));
        break;
      case ZipEntry::Kind::Folder:
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), 0755);
        break;
      case ZipEntry::Kind::Symlink:
        archive_entry_set_filetype(entry.get(), AE_IFLNK);
        archive_entry_set_symlink(entry.get(), e.content.c_str());
        break;
    }
    if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
      throw std::runtime_error(archive_error_string(writer.get()));
    if (e.kind == ZipEntry::Kind::File && !e.content.empty())
      archive_write_data(writer.get(), e.content.data(), e.content.size());
  }
  archive_write_close(writer.get());
  return std::string(buffer.data(), used);
}

}  // namespace contrail::testing
