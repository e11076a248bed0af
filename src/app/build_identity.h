#pragma once
// What `contrail --version` prints after the name: the version, then the
// commit, build type and compiler it was built from ("1.0.0 (commit 0d21f2b,
// RelWithDebInfo, GNU 12.2.0)"). Generated at build time, so a new commit
// shows without configuring again.
#include <string_view>

namespace contrail::app {

std::string_view BuildIdentity();

}  // namespace contrail::app
