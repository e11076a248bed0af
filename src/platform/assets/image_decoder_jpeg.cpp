// JPEG through libjpeg-turbo. The library reports errors by calling an exit
// hook that must not return; ours jumps back to the setjmp in ReadHeader or
// ReadPixels. Those two hold only plain C data, so the jump skips no C++
// destructor; the caller owns everything else.
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/assets/image_decoder_formats.h"

namespace contrail::picture {
namespace {

// Progressive files can ask for thousands of scans over the same pixels; no
// real picture needs more than a few dozen.
constexpr int kMaxScans = 256;
// Working memory for the decoder itself (the coefficient buffers of a
// progressive file of the largest size fit); the picture's pixels come on top.
constexpr long kMaxDecoderMemory = 64L << 20;

struct Failure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr info) {
  auto* failure = reinterpret_cast<Failure*>(info->err);
  failure->manager.format_message(info, failure->message);
  std::longjmp(failure->jump, 1);
}

// A warning means damaged data that the library would paper over with grey.
void Message(j_common_ptr info, int level) {
  if (level < 0) Fail(info);
}

void Progress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    auto* failure = reinterpret_cast<Failure*>(info->err);
    std::snprintf(failure->message, sizeof failure->message, "more than %d scans", kMaxScans);
    std::longjmp(failure->jump, 1);
  }
}

bool ReadHeader(jpeg_decompress_struct& info, Failure& failure, std::string_view bytes) {
  if (setjmp(failure.jump)) return false;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  return true;
}

bool ReadPixels(jpeg_decompress_struct& info, Failure& failure, unsigned char* rgba) {
  if (setjmp(failure.jump)) return false;
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgba + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<Texture> DecodeJpeg(std::string_view bytes, std::string& error) {
  jpeg_decompress_struct info{};
  Failure failure{};
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = Fail;
  failure.manager.emit_message = Message;
  jpeg_create_decompress(&info);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = Progress;
  info.progress = &progress;
  info.mem->max_memory_to_use = kMaxDecoderMemory;

  std::optional<Texture> texture;
  if (!ReadHeader(info, failure, bytes)) {
    error = failure.message;
  } else if (error = CheckSize(info.image_width, info.image_height); error.empty()) {
    info.out_color_space = JCS_EXT_RGBA;
    texture.emplace();
    texture->width = static_cast<int>(info.image_width);
    texture->height = static_cast<int>(info.image_height);
    texture->rgba.resize(static_cast<std::size_t>(texture->width) * texture->height * 4);
    if (!ReadPixels(info, failure, texture->rgba.data())) {
      error = failure.message;
      texture.reset();
    }
  }
  jpeg_destroy_decompress(&info);
  return texture;
}

}  // namespace contrail::picture
