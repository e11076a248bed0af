/*
 * Reads OBJ text into a triangle mesh in two passes. KeepVerticesAndFaces first rewrites the text
 * as plain `v` and `f` lines, checking numbers and corner counts on the way; tinyobjloader then
 * parses the rewritten text and splits polygons into triangles. ParseObjMesh copies the result
 * into a Mesh and checks the indices once more, and LoadObjMesh feeds it the bytes of a file.
 * Refusals at each step go through Refuse, which logs the reason and yields the empty result.
 */
#include "platform/assets/obj_mesh.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/float_text.h"

namespace contrail {
namespace {

std::nullopt_t Refuse(std::string_view label, const std::string& reason) {
  log::Error("model \"" + std::string(label) + "\" cannot be read: " + reason);
  return std::nullopt;
}

// The words of a line, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
    // The last word has no blank after it: the search gives npos, which min cuts back to the
    // line's size.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Succeeds only when the number uses up the whole word, so "12x" and an empty word fail.
// from_chars ignores the locale and accepts no leading plus sign.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The vertex and face lines the game uses, each written anew from the
// numbers read here; a face's corners as positive vertex numbers only.
struct Filtered {
  std::string text;
  std::string refusal;  // set when the text may not be used
};

Filtered KeepVerticesAndFaces(std::string_view text) {
  Filtered kept;
  std::int64_t vertices = 0;
  std::size_t start = 0;
  while (start < text.size() && kept.refusal.empty()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "v") {
      // A fourth number (a weight) or colours are not kept.
      float xyz[3] = {};
      for (std::size_t i = 0; i < 3; ++i)
        if (i + 1 >= words.size() || !ParseWhole(words[i + 1], xyz[i]) || !std::isfinite(xyz[i]))
          kept.refusal = "a vertex is not a number";
      if (!kept.refusal.empty()) break;
      ++vertices;
      kept.text +=
          "v " + FloatText(xyz[0]) + " " + FloatText(xyz[1]) + " " + FloatText(xyz[2]) + "\n";
    } else if (words[0] == "f") {
      // The first word is the `f` itself, so a face of 64 corners has 65 words and still passes.
      if (words.size() - 1 > kMaxFaceCorners) {
        kept.refusal = "a face has more than " + std::to_string(kMaxFaceCorners) + " corners";
        break;
      }
      kept.text += "f";
      for (std::size_t i = 1; i < words.size() && kept.refusal.empty(); ++i) {
        // "v/vt/vn": only the vertex; a negative one counts back from the last.
        std::int64_t corner = 0;
        const std::string_view vertex = words[i].substr(0, words[i].find('/'));
        // With 8 vertices read so far, -1 becomes 8 and -8 becomes 1, while -9 gives 0 and is
        // refused below. The count must be the one at this line, so relative corners are resolved
        // here and not after the loop.
        if (ParseWhole(vertex, corner) && corner < 0) corner += vertices + 1;
        // A corner that does not parse stays 0 and is refused here too. Positive corners meet only
        // the 32-bit limit, since more vertices may still follow; ParseObjMesh compares them with
        // the final count.
        if (corner < 1 || corner > std::numeric_limits<std::int32_t>::max())
          kept.refusal = "a face points at a vertex the file does not have";
        kept.text += ' ';  // not " " + text: g++ 12 at -O3 warns (wrongly) of an overlap
        kept.text += std::to_string(corner);
      }
      kept.text += "\n";
    }
  }
  return kept;
}

}  // namespace

std::optional<Mesh> LoadObjMesh(const std::filesystem::path& file, std::string name) {
  const FileBytes read = ReadRegularFile(file, kMaxModelBytes);
  if (!read.bytes) return Refuse(file.string(), read.reason);
  return ParseObjMesh(*read.bytes, std::move(name), file.string());
}

std::optional<Mesh> ParseObjMesh(std::string_view text, std::string name, std::string_view label) {
  const Filtered kept = KeepVerticesAndFaces(text);
  if (!kept.refusal.empty()) return Refuse(label, kept.refusal);
  tinyobj::ObjReaderConfig config;
  config.triangulate = true;
  config.vertex_color = false;
  tinyobj::ObjReader reader;
  // No material text: the lines naming material files were left out anyway.
  if (!reader.ParseFromString(kept.text, "", config)) {
    std::string reason = reader.Error();
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    return Refuse(label, reason.empty() ? "not a model file" : reason);
  }
  const std::vector<float>& positions = reader.GetAttrib().vertices;
  Mesh mesh;
  mesh.name = std::move(name);
  mesh.vertices.reserve(positions.size() / 3);
  for (std::size_t i = 0; i + 2 < positions.size(); i += 3)
    mesh.vertices.push_back({positions[i], positions[i + 1], positions[i + 2]});
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    for (const tinyobj::index_t& index : shape.mesh.indices) {
      // The library counts from 0, so corner 1 of the text arrives as index 0. A positive corner
      // beyond the last vertex is caught here.
      if (index.vertex_index < 0 ||
          static_cast<std::size_t>(index.vertex_index) >= mesh.vertices.size())
        return Refuse(label, "a face points at a vertex the file does not have");
      mesh.indices.push_back(static_cast<std::uint32_t>(index.vertex_index));
    }
  }
  // Text with vertices but no faces ends here as well; past this point the indices come in whole
  // threes.
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
    return Refuse(label, "it holds no triangles");
  return mesh;
}

}  // namespace contrail
