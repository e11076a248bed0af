# Writes OUTPUT, the definition of contrail::app::BuildIdentity(), from
# VERSION, BUILD_TYPE, COMPILER and the source tree's commit; runs at every
# build but rewrites the file only when the text changed, so nothing is
# compiled again for an unchanged commit.
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
endif()
if(BUILD_TYPE STREQUAL "")
  set(BUILD_TYPE "no build type")
endif()
set(identity "${VERSION} (commit ${commit}, ${BUILD_TYPE}, ${COMPILER})")
set(text "#include \"app/build_identity.h\"

namespace contrail::app {

std::string_view BuildIdentity() { return \"${identity}\"; }

}  // namespace contrail::app
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
