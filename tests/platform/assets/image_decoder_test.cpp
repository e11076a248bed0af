#include "platform/assets/image_decoder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail {
namespace {
using testing::LogCapture;
using testing::Spit;

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutChunk(std::string& out, const std::string& kind, const std::string& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = kind + data;
  out += body;
  PutU32(out, Crc32(body));
}

// A PNG of 8-bit pixels (`channels` 3: RGB, 4: RGBA), rows top first, stored
// in one uncompressed deflate block so no compressor is needed.
std::string Png(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = pixels.begin() + y * width * channels;
    raw.append(row, row + width * channels);
  }
  std::string zlib = "\x78\x01";
  zlib.push_back(1);  // the last block, stored
  const auto size = static_cast<std::uint16_t>(raw.size());
  for (std::uint16_t half : {size, static_cast<std::uint16_t>(~size)}) {
    zlib.push_back(static_cast<char>(half & 0xFF));
    zlib.push_back(static_cast<char>(half >> 8));
  }
  zlib += raw;
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(zlib, (b << 16) | a);

  std::string header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header += {8, static_cast<char>(channels == 4 ? 6 : 2), 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", "");
  return png;
}

// 2 × 2: red, green over blue, half-clear white.
const std::vector<std::uint8_t> kRgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                         0,   0, 255, 255, 255, 255, 255, 128};

TEST(ImageDecoderTest, DecodesRgbaAndRgbPngsIntoRgbaRowsTopFirst) {
  LogCapture logged;
  const std::optional<Texture> rgba = DecodePicture("checks", Png(2, 2, 4, kRgba));
  ASSERT_TRUE(rgba);
  EXPECT_EQ(rgba->name, "checks");
  EXPECT_EQ(rgba->width, 2);
  EXPECT_EQ(rgba->height, 2);
  EXPECT_EQ(rgba->rgba, kRgba);

  // Three pixels in one row, no alpha: every pixel comes out opaque.
  const std::optional<Texture> rgb =
      DecodePicture("row", Png(3, 1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(rgb);
  EXPECT_EQ(rgb->width, 3);
  EXPECT_EQ(rgb->height, 1);
  EXPECT_EQ(rgb->rgba, (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}));
  EXPECT_TRUE(logged.errors().empty());
}

// The header and an empty pixel chunk: enough for the size to be refused
// before any pixel is decoded.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string header;
  PutU32(header, width);
  PutU32(header, height);
  header += {8, 6, 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", "");
  PutChunk(png, "IEND", "");
  return png;
}

const std::filesystem::path kPictures =
    std::filesystem::path(CONTRAIL_TEST_DATA) / "platform/assets/pictures";

std::string Fixture(const std::string& name) { return testing::Slurp(kPictures / name); }

TEST(ImageDecoderTest, RefusesPicturesItCannotUseWithOneErrorNamingThem) {
  const std::string good = Png(2, 2, 4, kRgba);
  std::string badCrc = good;
  badCrc[20] ^= 1;
  const std::string jpeg = Fixture("red-blue.jpg");
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "no bytes"},
      {"garbage", "this is not a picture at all", "not a PNG or JPEG picture"},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "not a PNG or JPEG picture"},
      {"truncated png", good.substr(0, good.size() / 2), ""},
      {"png header crc", badCrc, "CRC"},
      {"png chunk past the end", good.substr(0, 33) + std::string("\x7f\xff\xff\xffIDAT", 8) + "xx",
       "a chunk is longer than the file"},
      {"wide", PngHeader(9001, 1), "9001x1 is outside 1..8192 a side or 4194304 pixels"},
      {"many pixels", PngHeader(2049, 2048), "2049x2048 is outside"},
      {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2), ""},
      {"jpeg signature only", "\xFF\xD8\xFF", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture logged;
    EXPECT_FALSE(DecodePicture(c.name, c.bytes));
    ASSERT_EQ(logged.errors().size(), 1u);
    const std::string prefix = "picture \"" + std::string(c.name) + "\" cannot be decoded: ";
    EXPECT_TRUE(logged.errors()[0].starts_with(prefix)) << logged.errors()[0];
    EXPECT_GT(logged.errors()[0].size(), prefix.size());  // the decoder's reason follows
    EXPECT_NE(logged.errors()[0].find(c.reason), std::string::npos) << logged.errors()[0];
  }
}

// Each of these crashed or corrupted memory in a decoder with every format
// compiled in; the pair of Huffman files did so only when decoded one after
// the other, which this order repeats. The last two were found by fuzzing:
// one while the decoder's memory grew past 2 GB, one a 100-byte PNG that
// claims a chunk of 1 GB, which libpng would allocate before reading it.
TEST(ImageDecoderTest, RefusesHostilePicturesAndGoesOn) {
  for (const char* name :
       {"pgm16-17b.pgm", "pgm16-segv-19b.pgm", "dht-23b.jpg", "huffman-undefined-a.jpg",
        "huffman-undefined-b.jpg", "fuzz-memory-growth.jpg"}) {
    SCOPED_TRACE(name);
    const std::string bytes = Fixture(name);
    ASSERT_FALSE(bytes.empty());
    LogCapture logged;
    EXPECT_FALSE(DecodePicture(name, bytes));
    EXPECT_FALSE(LoadPicture(kPictures, name));
    EXPECT_FALSE(LoadShippedPicture(kPictures, name));
    EXPECT_EQ(logged.errors().size(), 3u);
  }
  EXPECT_TRUE(DecodePicture("after", Png(2, 2, 4, kRgba)));
}

// 16 × 8, the left half red and the right half blue, at the best quality; a
// JPEG is lossy, so colours are compared within a margin.
TEST(ImageDecoderTest, DecodesBaselineAndProgressiveJpegsIntoOpaqueRgba) {
  for (const char* name : {"red-blue.jpg", "red-blue-progressive.jpg"}) {
    SCOPED_TRACE(name);
    LogCapture logged;
    const std::optional<Texture> texture = DecodePicture(name, Fixture(name));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 16);
    EXPECT_EQ(texture->height, 8);
    ASSERT_EQ(texture->rgba.size(), 16u * 8u * 4u);
    const auto near = [](int value, int expected) { return std::abs(value - expected) <= 8; };
    for (int x : {0, 3, 12, 15}) {
      const std::uint8_t* pixel = &texture->rgba[static_cast<std::size_t>((4 * 16 + x) * 4)];
      const int red = x < 8 ? 255 : 0;
      EXPECT_TRUE(near(pixel[0], red) && near(pixel[1], 0) && near(pixel[2], 255 - red) &&
                  pixel[3] == 255)
          << "x " << x << ": " << +pixel[0] << " " << +pixel[1] << " " << +pixel[2];
    }
    EXPECT_TRUE(logged.errors().empty());
  }
}

TEST(ImageDecoderTest, LoadsAPictureFileByNameAndReportsFilesItCannotUse) {
  TempFolder temp("contrail-pictures");
  Spit(temp.path() / "jet_0.png", Png(2, 2, 4, kRgba));
  Spit(temp.path() / "blank.png", "");
  ASSERT_EQ(mkfifo((temp.path() / "pipe.png").c_str(), 0600), 0);
  for (const auto load : {LoadPicture, LoadShippedPicture}) {
    LogCapture logged;
    const std::optional<Texture> jet = load(temp.path(), "jet_0.png");
    ASSERT_TRUE(jet);
    EXPECT_EQ(jet->name, "jet_0");
    EXPECT_EQ(jet->rgba, kRgba);
    EXPECT_TRUE(logged.errors().empty());

    EXPECT_FALSE(load(temp.path(), "blank.png"));
    EXPECT_FALSE(load(temp.path(), "missing.png"));
    EXPECT_FALSE(load(temp.path(), "pipe.png")) << "and it did not wait for a writer";
    const std::string folder = temp.path().string();
    EXPECT_EQ(
        logged.errors(),
        (std::vector<std::string>{
            "picture \"" + folder + "/blank.png\" cannot be decoded: no bytes",
            "picture \"" + folder + "/missing.png\" cannot be read: No such file or directory",
            "picture \"" + folder + "/pipe.png\" cannot be read: not a regular file"}));
  }
}

}  // namespace
}  // namespace contrail
