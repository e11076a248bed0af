#pragma once
// The player plane's nose collider: its object's name contains "NoseCapsule"
// (case-sensitive), and it sits two levels below the plane's root.
#include <string>

namespace contrail {

inline bool IsNoseCollider(const std::string& objectName) {
  return objectName.find("NoseCapsule") != std::string::npos;
}

}  // namespace contrail
