/*
 * Serves the files below one folder over HTTP through libmicrohttpd, whose functions are looked up
 * at run time. The constructor fixes the root and starts the daemon, which then calls Answer on
 * its own thread for each request. Answer turns the URL into a file with Resolve and sends either
 * that file or a short text reply. The threads share the server object without a lock, which works
 * because Resolve only reads root_, and that is set before the daemon starts.
 */
#include "app/loopback_server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/shared_library.h"

namespace contrail {
namespace {

// libmicrohttpd, opened by the first `serve`.
struct MicrohttpdApi {
  decltype(&MHD_start_daemon) start_daemon = nullptr;
  decltype(&MHD_stop_daemon) stop_daemon = nullptr;
  decltype(&MHD_get_daemon_info) get_daemon_info = nullptr;
  decltype(&MHD_create_response_from_buffer) create_response_from_buffer = nullptr;
  decltype(&MHD_create_response_from_fd) create_response_from_fd = nullptr;
  decltype(&MHD_add_response_header) add_response_header = nullptr;
  decltype(&MHD_queue_response) queue_response = nullptr;
  decltype(&MHD_destroy_response) destroy_response = nullptr;
  std::string error;  // empty once everything was found

  MicrohttpdApi() {
    SharedLibrary library(CONTRAIL_MHD_SONAME);
    // The chain stops at the first name that cannot be bound, so the error kept is about that one
    // and the later pointers stay null.
    const bool found =
        library.Bind(start_daemon, "MHD_start_daemon") &&
        library.Bind(stop_daemon, "MHD_stop_daemon") &&
        library.Bind(get_daemon_info, "MHD_get_daemon_info") &&
        library.Bind(create_response_from_buffer, "MHD_create_response_from_buffer") &&
        library.Bind(create_response_from_fd, "MHD_create_response_from_fd") &&
        library.Bind(add_response_header, "MHD_add_response_header") &&
        library.Bind(queue_response, "MHD_queue_response") &&
        library.Bind(destroy_response, "MHD_destroy_response");
    if (!found) error = library.error();
  }
};

// Only called once a server has found the library complete.
const MicrohttpdApi& microhttpd() {
  // Built on the first call and shared by all servers after that. A failed lookup is kept too, so
  // a later server reports the same error without trying again.
  static const MicrohttpdApi library;
  return library;
}

// The comparison is case-sensitive: "a.PNG" goes out as application/octet-stream.
const char* ContentType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".json") return "application/json";
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".txt") return "text/plain; charset=utf-8";
  if (extension == ".html") return "text/html; charset=utf-8";
  return "application/octet-stream";
}

MHD_Result Reply(MHD_Connection* connection, unsigned status, std::string_view body) {
  // MHD_RESPMEM_PERSISTENT means the library keeps the pointer and makes no copy, so the body must
  // outlive the response. The callers here pass string literals; a local string would be gone
  // before it is sent.
  MHD_Response* response = microhttpd().create_response_from_buffer(
      body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_PERSISTENT);
  if (!response) return MHD_NO;
  microhttpd().add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE,
                                   "text/plain; charset=utf-8");
  const MHD_Result queued = microhttpd().queue_response(connection, status, response);
  // Gives up this function's own reference. A queued response is still held by the connection
  // until it has been sent.
  microhttpd().destroy_response(response);
  return queued;
}

MHD_Result ReplyWithFile(MHD_Connection* connection, const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  // The size and kind come from the open descriptor, so they describe the very file that will be
  // sent. A folder can be opened read-only too, hence the test for a regular file.
  if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (fd >= 0) close(fd);
    return Reply(connection, MHD_HTTP_NOT_FOUND, "not found\n");
  }
  // The response owns the descriptor from here on.
  MHD_Response* response =
      microhttpd().create_response_from_fd(static_cast<std::uint64_t>(status.st_size), fd);
  if (!response) {
    // No response was made to take the descriptor over, so it is still ours to close.
    close(fd);
    return MHD_NO;
  }
  microhttpd().add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, ContentType(file));
  const MHD_Result queued = microhttpd().queue_response(connection, MHD_HTTP_OK, response);
  microhttpd().destroy_response(response);
  return queued;
}

MHD_Result Answer(void* server, MHD_Connection* connection, const char* url, const char* method,
                  const char*, const char*, size_t*, void**) {
  const std::string_view verb = method;
  // HEAD takes the same path as GET; the library sends the headers and leaves out the body.
  if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD)
    return Reply(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "only GET and HEAD\n");
  const auto file = static_cast<const LoopbackServer*>(server)->Resolve(url);
  if (!file) return Reply(connection, MHD_HTTP_NOT_FOUND, "not found\n");
  return ReplyWithFile(connection, *file);
}

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  // Compares whole path parts, not characters: "/srv/promo-old/a" is not inside "/srv/promo",
  // because "promo-old" and "promo" differ as parts. The folder itself does not count as inside,
  // since nothing of the file's path is left over.
  const auto [folderEnd, fileAt] =
      std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return folderEnd == folder.end() && fileAt != file.end();
}

}  // namespace

LoopbackServer::LoopbackServer(const std::filesystem::path& folder) {
  const auto fail = [&](const std::string& reason) {
    return std::runtime_error("cannot serve " + folder.string() + ": " + reason);
  };
  if (!microhttpd().error.empty()) throw fail(microhttpd().error);
  std::error_code error;
  // Resolve compares canonical paths with this one, so the root must have its own symlinks
  // resolved or no file would seem to be inside it.
  root_ = std::filesystem::canonical(folder, error);
  if (error) throw fail(error.message());
  if (!std::filesystem::is_directory(root_, error)) throw fail("not a folder");

  sockaddr_in loopback{};
  loopback.sin_family = AF_INET;
  loopback.sin_port = 0;
  loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Requests can arrive as soon as this returns, so root_ has to be final by now.
  daemon_ =
      microhttpd().start_daemon(MHD_USE_AUTO | MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr,
                                &Answer, this, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_END);
  if (!daemon_) throw fail("the web server did not start");
  const MHD_DaemonInfo* info = microhttpd().get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  if (!info || info->port == 0) {
    // The destructor does not run for an object whose constructor throws, so the daemon is stopped
    // here.
    microhttpd().stop_daemon(daemon_);
    throw fail("no port was bound");
  }
  port_ = info->port;
}

LoopbackServer::~LoopbackServer() { microhttpd().stop_daemon(daemon_); }

std::string LoopbackServer::address() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::optional<std::filesystem::path> LoopbackServer::Resolve(std::string_view requestPath) const {
  if (requestPath.empty() || requestPath.front() != '/') return std::nullopt;
  std::filesystem::path relative;
  for (std::string_view rest = requestPath.substr(1);;) {
    const std::size_t slash = rest.find('/');
    // On the last part slash is npos, and substr then takes all that is left. "/promo/a.json"
    // gives "promo" and "a.json"; "/promo/" ends in an empty part and is turned down.
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    relative /= part;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  std::error_code error;
  // Follows symlinks, so the test below sees where the file really lies. A missing file is an
  // error here and gives nothing.
  const std::filesystem::path file = std::filesystem::canonical(root_ / relative, error);
  if (error || !IsInside(file, root_) || !std::filesystem::is_regular_file(file, error))
    return std::nullopt;
  return file;
}

}  // namespace contrail
