/*
 * Wraps a shader program and a vertex buffer in objects that own their OpenGL names, so a context
 * must be current whenever they are made, used or destroyed. GlProgram compiles and links in its
 * constructor and throws with the driver's log on failure. VertexBuffer records its attribute
 * layout once; uploads then replace the contents and the counts that Draw relies on.
 */
#include "frontend/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace contrail::frontend {
namespace {

// Deletes the shader or program that failed and throws with the driver's log.
template <class GetLog, class Delete>
[[noreturn]] void Fail(GLuint object, GetLog getLog, Delete remove, const char* what) {
  // Zeroed so that an empty log still ends as a valid string; a longer log is cut to fit.
  char message[1024] = {};
  getLog(object, sizeof message, nullptr, message);
  remove(object);
  throw std::runtime_error(std::string(what) + message);
}

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) Fail(shader, glGetShaderInfoLog, glDeleteShader, "shader does not compile: ");
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be
    // deleted here.
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion and live until the program itself is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) Fail(id_, glGetProgramInfoLog, glDeleteProgram, "shaders do not link: ");
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

// glUniform calls act on the program in use, so Use must come before any Set. A name the linked
// program lacks gives location -1, which OpenGL silently ignores.
void GlProgram::Set(const char* name, const glm::mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec4& value) const {
  glUniform4fv(glGetUniformLocation(id_, name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec3& value) const {
  glUniform3fv(glGetUniformLocation(id_, name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec2& value) const {
  glUniform2fv(glGetUniformLocation(id_, name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, float value) const {
  glUniform1f(glGetUniformLocation(id_, name), value);
}
void GlProgram::Set(const char* name, int value) const {
  glUniform1i(glGetUniformLocation(id_, name), value);
}

// For sizes 3, 2, 4 a vertex is 9 floats: the stride is 36 bytes and the attributes start at bytes
// 0, 12 and 20.
VertexBuffer::VertexBuffer(std::initializer_list<int> attributeSizes) {
  for (int size : attributeSizes) floatsPerVertex_ += size;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = floatsPerVertex_ * static_cast<GLsizei>(sizeof(float));
  GLuint index = 0;
  std::size_t offset = 0;
  for (int size : attributeSizes) {
    glEnableVertexAttribArray(index);
    // Stores the buffer bound to GL_ARRAY_BUFFER at this moment in the vertex array, so vbo_ must
    // be bound first.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(size);
    ++index;
  }
  glBindVertexArray(0);
}

VertexBuffer::~VertexBuffer() {
  if (ebo_) glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void VertexBuffer::Upload(const std::vector<float>& floats, bool stream) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = floats.size() * sizeof(float);
  // Streamed data reuses its storage while it fits, so a frame allocates nothing.
  if (stream && bytes <= capacity_) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), floats.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), floats.data(),
                 stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    // Only a full allocation changes the capacity; a smaller streamed upload leaves it as it was.
    capacity_ = bytes;
  }
  // Counts whole vertices, so later draws skip leftover floats.
  vertexCount_ = static_cast<int>(floats.size() / static_cast<std::size_t>(floatsPerVertex_));
}

void VertexBuffer::UploadIndices(const std::vector<GLuint>& indices) {
  // The index buffer binding belongs to the vertex array, so the array is bound before it and
  // released only after the upload.
  glBindVertexArray(vao_);
  if (!ebo_) glGenBuffers(1, &ebo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  indexCount_ = static_cast<int>(indices.size());
}

// Indices take precedence once uploaded; with neither indices nor vertices nothing is drawn.
void VertexBuffer::Draw(GLenum mode) const {
  if (indexCount_ > 0) {
    glBindVertexArray(vao_);
    glDrawElements(mode, indexCount_, GL_UNSIGNED_INT, nullptr);
  } else if (vertexCount_ > 0) {
    DrawVertices(mode, vertexCount_);
  }
}

void VertexBuffer::DrawVertices(GLenum mode, int count) const {
  glBindVertexArray(vao_);
  glDrawArrays(mode, 0, count);
}

}  // namespace contrail::frontend
