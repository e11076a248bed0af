#pragma once
// A system library opened at its first use instead of at the start. The
// network, zip and web server libraries pull in some forty others (TLS,
// Kerberos, LDAP, Unicode tables, compressors); loading and linking them at
// every start took more than half of the time to the menu, and most runs
// never use them. A library once opened stays open for the rest of the
// program, so the functions found in it stay valid.
#include <string>

namespace contrail {

class SharedLibrary {
 public:
  // `soname` is the file name the loader looks for ("libcurl.so.4").
  explicit SharedLibrary(const char* soname);

  // Points `function` at the library's `name`; false when the library did
  // not open or has no such name (error() tells which).
  template <class F>
  bool Bind(F*& function, const char* name) {
    function = reinterpret_cast<F*>(Find(name));
    return function != nullptr;
  }
  // Empty while every Bind succeeded; otherwise why the first one failed.
  const std::string& error() const { return error_; }

 private:
  void* Find(const char* name);

  std::string soname_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace contrail
