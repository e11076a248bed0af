#include "platform/storage/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace contrail {
namespace {

// The writer's replacement of bad runs is held by the save tests; this holds
// the yes-or-no answer the preference store refuses texts by.
TEST(Utf8, AcceptsWellFormedTextOnly) {
  struct Case {
    const char* name;
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ascii with controls", std::string("a\x01\x7f", 3), true},
      {"embedded zero", std::string("a\0b", 3), true},
      {"two to four bytes", "\xC3\xA9 \xE2\x9C\x88 \xF0\x9F\x9A\x80", true},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"lone continuation", "a\x80", false},
      {"truncated at end", "ok\xE6\x97", false},
      {"overlong", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above the highest", "\xF4\x90\x80\x80", false},
      {"never a lead byte", "\xFF", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsUtf8(c.text), c.valid) << c.name;
}

}  // namespace
}  // namespace contrail
