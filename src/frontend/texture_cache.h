#pragma once
// OpenGL copies of the game's textures, made on first use. Each entry keeps
// its texture alive, so an address never names two textures; entries not
// drawn for a while are let go.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/assets/assets.h"

namespace contrail::frontend {

// An RGBA texture object with linear filtering and repeat.
GLuint MakeGlTexture(int width, int height, const std::uint8_t* rgba, bool mipmaps);

class TextureCache {
 public:
  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The texture object of `texture`; a white pixel for none or an empty one.
  GLuint Get(const std::shared_ptr<const Texture>& texture);
  GLuint white() const { return white_; }
  // Drops what has not been drawn for some frames.
  void EndFrame();

 private:
  struct Entry {
    std::shared_ptr<const Texture> texture;
    GLuint id = 0;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace contrail::frontend
