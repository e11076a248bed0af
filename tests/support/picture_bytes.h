#pragma once
// PNG and JPEG files of a solid colour, encoded in the test.
#include <string>

namespace contrail::testing {

std::string PngBytes(int width, int height, unsigned char red);
std::string JpegBytes(int width, int height, unsigned char red);

}  // namespace contrail::testing
