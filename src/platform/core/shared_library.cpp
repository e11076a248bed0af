/*
 * Opens a library with dlopen and looks up names in it, keeping the first failure as text.
 */
#include "platform/core/shared_library.h"

#include <dlfcn.h>

namespace contrail {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
  // RTLD_NOW makes unresolved symbols fail here, not at a later call.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = soname_ + " cannot be loaded: " + (why ? why : "unknown reason");
  }
}

void* SharedLibrary::Find(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (!found && error_.empty()) error_ = soname_ + " has no " + name;
  return found;
}

}  // namespace contrail
