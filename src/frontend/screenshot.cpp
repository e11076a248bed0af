#include "frontend/screenshot.h"

#include <epoxy/gl.h>
// The PNG writer, compiled here and private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <vector>

#include "platform/core/log.h"

namespace contrail::frontend {

bool WriteScreenshot(const std::filesystem::path& file, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window shows no alpha; what blending left there would darken the picture.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // OpenGL reads rows bottom first; pictures store them top first.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    log::Error("screenshot " + file.string() + " cannot be written");
    return false;
  }
  log::Info("screenshot " + file.string());
  return true;
}

}  // namespace contrail::frontend
