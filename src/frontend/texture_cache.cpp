/*
 * Uploads textures to OpenGL on first use and hands out their ids, with one white pixel standing
 * in for unusable ones. Get marks an entry as used in the current frame; EndFrame advances the
 * frame and deletes entries left unused for 600.
 */
#include "frontend/texture_cache.h"

#include <cstddef>

namespace contrail::frontend {
namespace {
constexpr std::uint64_t kUnusedFrames = 600;
}

// Only mipmapped textures repeat; the others clamp at their edges. The new texture is left bound
// to GL_TEXTURE_2D.
GLuint MakeGlTexture(int width, int height, const std::uint8_t* rgba, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeGlTexture(1, 1, white, false);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  // A buffer shorter than its size claims would be read past its end by the upload: 2 by 2 pixels
  // need 16 bytes.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() <
          static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4)
    return white_;
  // Pixels are read only when the entry is made, so later changes to them don't show.
  Entry& entry = entries_[texture.get()];
  if (!entry.id) {
    entry.texture = texture;
    entry.id = MakeGlTexture(texture->width, texture->height, texture->rgba.data(), true);
  }
  entry.lastUsed = frame_;
  return entry.id;
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace contrail::frontend
