#pragma once
// A web server on 127.0.0.1 that hands out the files of one folder, so a
// scenario can stand in for the promotion content server.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace contrail {

class LoopbackServer {
 public:
  // Listens on a port the system picks. Throws std::runtime_error when the
  // folder is not a folder or the server cannot start.
  explicit LoopbackServer(const std::filesystem::path& folder);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  std::uint16_t port() const { return port_; }
  // "http://127.0.0.1:PORT/".
  std::string address() const;

  // The regular file inside the folder that a request path ("/promo/a.json")
  // names; nothing for "..", ".", empty parts, or a file reached through a
  // symlink that leads out of the folder.
  std::optional<std::filesystem::path> Resolve(std::string_view requestPath) const;

 private:
  std::filesystem::path root_;
  MHD_Daemon* daemon_ = nullptr;
  std::uint16_t port_ = 0;
};

}  // namespace contrail
