/*
 * Checks that a shared library's functions can be bound by name to typed pointers, and that the
 * error text keeps the first failure even after a later bind succeeds.
 */
#include "platform/core/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace contrail::testing {
namespace {

using ::testing::HasSubstr;

TEST(SharedLibrary, BindsWhatItHasAndSaysWhatIsMissing) {
  SharedLibrary math("libm.so.6");
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(math.Bind(cosine, "cos"));
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(math.error().empty());

  double (*missing)(double) = nullptr;
  EXPECT_FALSE(math.Bind(missing, "no_such_function"));
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(math.error(), "libm.so.6 has no no_such_function");
  EXPECT_TRUE(math.Bind(cosine, "cos"));  // the first failure stays the reason
  EXPECT_EQ(math.error(), "libm.so.6 has no no_such_function");

  SharedLibrary absent("libcontrail-absent.so.1");
  // The pointer was already bound through math, so the result and the error text show this
  // failure.
  EXPECT_FALSE(absent.Bind(cosine, "cos"));
  EXPECT_THAT(absent.error(), HasSubstr("libcontrail-absent.so.1 cannot be loaded"));
}

}  // namespace
}  // namespace contrail::testing
