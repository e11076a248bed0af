#pragma once
// A PNG of what the current OpenGL context drew into its back buffer.
#include <filesystem>

namespace contrail::frontend {

// Reads `width` x `height` pixels; false, after an error line, when the file
// cannot be written.
bool WriteScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace contrail::frontend
