#pragma once
// The saved game's stored text (JSON). docs/save-format.md describes the form
// and what the reader accepts.
#include <optional>
#include <string>
#include <string_view>

#include "data/save_data.h"

namespace contrail {

// Compact JSON, members in field order. Deterministic: the same tree always
// gives the same text. A non-finite float is written as 0 and logged.
std::string WriteSaveJson(const GameData& game);

// Exactly one of the two is set: the tree on success, otherwise the reason
// (with where in the text it went wrong).
struct SaveReadResult {
  std::optional<GameData> data;
  std::string error;
};

// Fields absent from the text keep their construction values; unknown members
// are ignored. Any value of the wrong kind fails the whole read.
SaveReadResult ReadSaveJson(std::string_view text);

// "" when the tree is consistent, otherwise what is wrong. A tree that breaks
// these must be treated like a failed load.
std::string CheckSaveInvariants(const DataModel& data);

}  // namespace contrail
