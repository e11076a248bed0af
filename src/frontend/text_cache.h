#pragma once
// Text drawn with SDL2_ttf in the DejaVu fonts, kept as white textures (the
// drawing tints them) until a while after their last use.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace contrail::frontend {

class TextCache {
 public:
  struct Line {
    GLuint texture = 0;
    int width = 0, height = 0;
  };

  // A missing font file gives an error line; text is then left out.
  TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // An empty line (no texture) for empty text or when no font is loaded.
  // With a `wrapWidth` the text breaks into lines no wider than that.
  Line Get(const std::string& text, int pixelSize, bool bold, int wrapWidth = 0);
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  struct Entry {
    Line line;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, bool, int>, Entry> lines_;
  std::uint64_t frame_ = 0;
  bool ready_ = false;
};

}  // namespace contrail::frontend
