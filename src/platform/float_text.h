#pragma once
// Floats as text: the shortest decimal that reads back as the same float,
// also when a reader parses it as a double first and narrows (as JSON readers
// do). For finite values; negative zero is "-0".
#include <string>

namespace contrail {

std::string FloatText(float value);

}  // namespace contrail
