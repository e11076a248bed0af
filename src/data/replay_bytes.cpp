/*
 * Packs values into one growing byte string and takes them apart again, with a checksum and zlib
 * packing beside that. The bytes carry no type marks, so a reader must ask for values in exactly
 * the order they were written. Reads advance one shared position through Take, which does the
 * bounds check. Failed reads throw, while Inflate reports bad data as an empty result.
 */
#include "data/replay_bytes.h"

// zlib's input pointers as const.
#define ZLIB_CONST
#include <zlib.h>

#include <bit>
#include <new>

namespace contrail {

void ReplayBytesWriter::U32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
}

void ReplayBytesWriter::U64(std::uint64_t value) {
  for (int shift = 0; shift < 64; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
}

// Low seven bits go first, and the top bit says that more follow: 300 becomes 0xAC 0x02, and
// anything below 128 takes one byte.
void ReplayBytesWriter::Varint(std::uint64_t value) {
  while (value >= 0x80) {
    U8(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  U8(static_cast<std::uint8_t>(value));
}

void ReplayBytesWriter::Float(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

void ReplayBytesWriter::Text(std::string_view text) {
  Varint(text.size());
  bytes_.append(text);
}

// The view points into the caller's bytes, which must outlive it. The position moves only when the
// check passes.
std::string_view ReplayBytesReader::Take(std::size_t count) {
  if (count > left()) throw ReplayBytesError("truncated");
  const std::string_view taken = bytes_.substr(at_, count);
  at_ += count;
  return taken;
}

std::uint8_t ReplayBytesReader::U8() { return static_cast<std::uint8_t>(Take(1)[0]); }

std::uint32_t ReplayBytesReader::U32() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{U8()} << shift;
  return value;
}

std::uint64_t ReplayBytesReader::U64() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 8) value |= std::uint64_t{U8()} << shift;
  return value;
}

std::uint64_t ReplayBytesReader::Varint() {
  std::uint64_t value = 0;
  // Shifts run from 0 to 63, so ten bytes at most; a tenth that still asks for more throws instead
  // of shifting past 64 bits.
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t byte = U8();
    value |= std::uint64_t{byte & 0x7fu} << shift;
    if ((byte & 0x80) == 0) return value;
  }
  throw ReplayBytesError("damaged: a number runs on");
}

float ReplayBytesReader::Float() { return std::bit_cast<float>(U32()); }

std::string ReplayBytesReader::Text() {
  const std::uint64_t size = Varint();
  // Compared at 64 bits, before the cast to size_t could cut a huge length down to a small one.
  if (size > left()) throw ReplayBytesError("truncated");
  return std::string(Take(static_cast<std::size_t>(size)));
}

std::uint64_t ReplayBytesReader::Count() {
  const std::uint64_t count = Varint();
  if (count > left()) throw ReplayBytesError("damaged: a count larger than the file");
  return count;
}

void ReplayHash::Bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    // The xor comes before the multiply, and the state carries over, so hashing in pieces equals
    // hashing the joined bytes.
    value_ ^= bytes[i];
    value_ *= 0x100000001b3ull;
  }
}

std::uint64_t ReplayChecksum(std::string_view bytes) {
  ReplayHash hash;
  hash.Bytes(bytes.data(), bytes.size());
  return hash.value();
}

std::string Deflate(std::string_view bytes) {
  // The worst-case packed size; compress2 then overwrites it with the real one, to which the
  // string is cut.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::bad_alloc();
  packed.resize(size);
  return packed;
}

// In pieces, so that a false size in a damaged file costs no more memory than
// what the bytes really unpack to.
std::optional<std::string> Inflate(std::string_view packed, std::uint64_t size) {
  constexpr std::size_t kPiece = 64 * 1024;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string bytes;
  int status = Z_OK;
  while (status == Z_OK && bytes.size() <= size) {
    const std::size_t at = bytes.size();
    bytes.resize(at + kPiece);
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + at);
    stream.avail_out = static_cast<uInt>(kPiece);
    status = inflate(&stream, Z_NO_FLUSH);
    // Drops the part of the piece that inflate left unfilled, so the size counts only real output.
    bytes.resize(at + kPiece - stream.avail_out);
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // cut short
  }
  inflateEnd(&stream);
  // The stream must have ended, used up its input and given exactly the promised size.
  if (status != Z_STREAM_END || stream.avail_in != 0 || bytes.size() != size) return std::nullopt;
  return bytes;
}

}  // namespace contrail
