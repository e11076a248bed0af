#pragma once
// Assets shared by the resource registry, the UI and audio. They are plain
// data: the headless game only holds them, the desktop front end draws and
// plays them. Once made they are handed out as shared_ptr<const T>.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace contrail {

struct Texture {
  std::string name;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width × height pixels, four bytes each, rows top first
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
};

struct Mesh {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // triangles, three per face
};

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // mono
  // A clip made by code instead: `synthesizedCount` samples that
  // `synthesize` makes on the first call of Samples(), so a program that
  // plays no sound never makes them.
  std::function<std::vector<float>()> synthesize;
  std::size_t synthesizedCount = 0;

  // The samples, made now when the clip is synthesized and they are not yet.
  // Game thread only.
  const std::vector<float>& Samples() const;
  // Seconds; 0 for a clip without a usable sample rate.
  double length() const;

 private:
  mutable std::shared_ptr<const std::vector<float>> made_;
};

}  // namespace contrail
