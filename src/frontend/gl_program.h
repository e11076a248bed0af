#pragma once
// A linked OpenGL shader program, and a vertex array with one interleaved
// buffer of floats: the two things every drawing pass of the front end needs.
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <vector>

namespace contrail::frontend {

class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's message when a stage fails.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(id_); }
  void Set(const char* name, const glm::mat4& value) const;
  void Set(const char* name, const glm::vec4& value) const;
  void Set(const char* name, const glm::vec3& value) const;
  void Set(const char* name, const glm::vec2& value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, int value) const;

 private:
  GLuint id_ = 0;
};

// Vertices of `floatsPerVertex` floats; attribute i has sizes[i] floats.
class VertexBuffer {
 public:
  VertexBuffer(std::initializer_list<int> attributeSizes);
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;
  ~VertexBuffer();

  // Replaces the contents; `stream` for data rewritten every frame.
  void Upload(const std::vector<float>& floats, bool stream = false);
  // Draws these vertices by index from now on, so shared corners are shaded once.
  void UploadIndices(const std::vector<GLuint>& indices);
  void Draw(GLenum mode) const;
  // Draws `count` vertices whatever the buffer holds, for shaders that make
  // their own corners.
  void DrawVertices(GLenum mode, int count) const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  int indexCount_ = 0;
  int floatsPerVertex_ = 0;
  int vertexCount_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace contrail::frontend
