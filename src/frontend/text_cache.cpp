/*
 * Renders text to OpenGL textures and reuses them for as long as the same text, size, weight and
 * wrapping keep being asked for. Get stamps each line with the current frame, and EndFrame, meant
 * to run once a frame, advances that count and deletes stale lines. Fonts stay open until the
 * cache is destroyed, which needs the GL context still current.
 */
#include "frontend/text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

#include "frontend/texture_cache.h"
#include "platform/core/log.h"

namespace contrail::frontend {
namespace {
constexpr std::uint64_t kUnusedFrames = 120;
}

TextCache::TextCache() {
  if (TTF_Init() != 0) {
    log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
    return;
  }
  ready_ = true;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : lines_) glDeleteTextures(1, &entry.line.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const char* file = bold ? CONTRAIL_FONT_BOLD_FILE : CONTRAIL_FONT_FILE;
  TTF_Font* font = TTF_OpenFont(file, pixelSize);
  // Reported once per size; the null entry keeps it from being retried every frame.
  if (!font) log::Error(std::string("font ") + file + " cannot be opened: " + TTF_GetError());
  fonts_[key] = font;
  return font;
}

TextCache::Line TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
  if (!ready_ || text.empty()) return {};
  // Clamped before the key is made, so sizes 2 and 6 share one entry.
  pixelSize = std::clamp(pixelSize, 6, 200);
  wrapWidth = std::max(wrapWidth, 0);
  const auto key = std::make_tuple(text, pixelSize, bold, wrapWidth);
  if (auto found = lines_.find(key); found != lines_.end()) {
    found->second.lastUsed = frame_;
    return found->second.line;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return {};
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* drawn = wrapWidth > 0
                           ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                            static_cast<Uint32>(wrapWidth))
                           : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!drawn) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return {};
  Line line;
  line.width = rgba->w;
  line.height = rgba->h;
  // SDL may pad its rows, and GL counts the row length in pixels: a pitch of 32 bytes is 8 pixels,
  // even for a text 5 wide. The setting is global, so it goes back to 0 below, or later uploads
  // would be read askew.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  line.texture =
      MakeGlTexture(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), false);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(rgba);
  lines_[key] = {line, frame_};
  return line;
}

// A line last used in frame 10 goes when the count reaches 130. Callers must not keep a Line's
// texture beyond that without calling Get again.
void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(lines_, [this](auto& item) {
    if (frame_ - item.second.lastUsed < kUnusedFrames) return false;
    glDeleteTextures(1, &item.second.line.texture);
    return true;
  });
}

}  // namespace contrail::frontend
