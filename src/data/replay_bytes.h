#pragma once
// The replay file's building blocks: little-endian whole numbers, unsigned
// varints (7 bits a byte), floats as their bits and length-prefixed texts.
// A read past the end, or a length or count larger than what is left, throws
// ReplayBytesError, which the reader turns into its error line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace contrail {

struct ReplayBytesError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ReplayBytesWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void U32(std::uint32_t value);
  void U64(std::uint64_t value);
  void Varint(std::uint64_t value);
  void Float(float value);
  void Text(std::string_view text);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class ReplayBytesReader {
 public:
  explicit ReplayBytesReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t U8();
  std::uint32_t U32();
  std::uint64_t U64();
  std::uint64_t Varint();
  float Float();
  std::string Text();
  // A count of things each at least one byte long.
  std::uint64_t Count();
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::string_view Take(std::size_t count);
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// FNV-1a, 64 bits, fed piece by piece: the file's check that nothing
// changed, and the checkpoints' hashes of the world.
class ReplayHash {
 public:
  void Bytes(const void* data, std::size_t size);
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

std::uint64_t ReplayChecksum(std::string_view bytes);

// zlib's deflate, at its best compression.
std::string Deflate(std::string_view bytes);
// Nothing unless the bytes unpack to exactly `size` bytes.
std::optional<std::string> Inflate(std::string_view packed, std::uint64_t size);

}  // namespace contrail
