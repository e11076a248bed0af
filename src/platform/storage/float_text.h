#pragma once
// Floats as text: the shortest decimal that reads back as the same float,
// also when a reader parses it as a double first and narrows (as JSON readers
// do). Negative zero is "-0"; values that are not finite are "nan", "inf"
// and "-inf".
#include <string>

namespace contrail {

std::string FloatText(float value);

}  // namespace contrail
