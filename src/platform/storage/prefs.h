#pragma once
// The game's persistent key/value store: high scores, unlocks, options.
// Values live in memory; only Load and Save touch the disk.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace contrail {

enum class PrefKind { Int, Float, Text };

// Far above any real store; a larger file is not read.
inline constexpr std::size_t kMaxPreferenceBytes = 1u << 20;

class PreferenceStore {
 public:
  // Alternatives in PrefKind order.
  using Value = std::variant<std::int32_t, float, std::string>;

  explicit PreferenceStore(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }

  // Replaces the store with the file's contents. A missing file gives an
  // empty store. A file that cannot be read or understood (also one that is
  // not a regular file, or is larger than kMaxPreferenceBytes) is logged,
  // moved aside to "<name>.corrupt-<YYYYMMDD-HHMMSS>" so the next Save cannot
  // destroy it, and the store starts empty. When it cannot be moved aside,
  // the store is read-only until the next Load.
  void Load();
  // Writes the whole store atomically into the file's folder, which must
  // exist, when something changed since the last Load or Save; true when
  // nothing changed. On failure logs, keeps the old file and the values in
  // memory, and counts a failed save (FailedSaves).
  bool Save();
  bool readOnly() const { return readOnly_; }

  bool HasKey(const std::string& key) const;
  // A missing key, or one holding another kind, reads as the default.
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, std::string def = "") const;

  // Setting a key holding another kind replaces it. Keys and texts must be
  // valid UTF-8; anything else is refused with an error line. So is a value
  // that would make the file larger than kMaxPreferenceBytes, which is also
  // counted as a failed save (FailedSaves): the store keeps the old value.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Sorted bytewise.
  std::vector<std::string> Keys() const;
  std::optional<PrefKind> KindOf(const std::string& key) const;
  // Ints in decimal, floats in the shortest text that reads back as the same
  // float ("inf", "-inf", "nan" when not finite), texts in double quotes as
  // stored; "" for a missing key.
  std::string DescribeValue(const std::string& key) const;

 private:
  void Set(const std::string& key, Value value);
  // Whether the file is out of the way.
  bool MoveAside() const;

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  // At least the size of the file Save would write; never above the cap.
  std::size_t fileBytes_;
  bool changed_ = false;
  bool readOnly_ = false;
};

}  // namespace contrail
