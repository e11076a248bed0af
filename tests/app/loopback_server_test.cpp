/*
 * Checks a file server on two levels: Resolve is asked directly which file a request path stands
 * for, and then raw HTTP requests go through a real socket to the server's port. Both use the same
 * small folder tree, built afresh for each test, in which the refused files do exist, so a refusal
 * cannot be mistaken for a missing file.
 */
#include "app/loopback_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;

// A promo folder with a file inside, a secret beside it and a symlink out.
class LoopbackServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "banners");
    std::ofstream(folder_ / "banners" / "promo.json") << R"({"game":"other"})";
    std::ofstream(base_ / "secret.txt") << "keep out";
    fs::create_symlink(base_ / "secret.txt", folder_ / "leak.txt");
  }

  // The order matters: each member is built from the one above it, and the temporary folder,
  // declared first, is destroyed last.
  const TempFolder temp_{"contrail-loopback"};
  const fs::path base_ = temp_.path();
  const fs::path folder_ = base_ / "served";
};

TEST_F(LoopbackServerTest, ResolvesOnlyRegularFilesInsideTheFolder) {
  const LoopbackServer server(folder_);
  EXPECT_EQ(server.Resolve("/banners/promo.json"),
            fs::canonical(folder_ / "banners" / "promo.json"));
  // Two of these lead back to promo.json itself, so a path with "." or ".." is refused for its
  // form, not for where it ends.
  for (const char* refused :
       {"/", "", "banners/promo.json", "/banners", "/banners/", "/missing.json", "/../secret.txt",
        "/banners/../banners/promo.json", "//etc/passwd", "/./banners/promo.json", "/leak.txt"})
    EXPECT_EQ(server.Resolve(refused), std::nullopt) << refused;
}

// Speaks HTTP/1.0 by hand, so the path goes out exactly as written and the end of the reply is the
// server closing the connection. Without a connection the text returned gives "con" as its status,
// which equals no expected code.
std::string Get(std::uint16_t port, const std::string& path) {
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(sock);
    return "no connection";
  }
  const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
  (void)!write(sock, request.data(), request.size());
  std::string reply;
  char buffer[4096];
  for (ssize_t n; (n = read(sock, buffer, sizeof buffer)) > 0;)
    reply.append(buffer, static_cast<std::size_t>(n));
  close(sock);
  return reply;
}

// "200" from "HTTP/1.1 200 OK".
std::string StatusOf(const std::string& reply) { return reply.substr(reply.find(' ') + 1, 3); }

TEST_F(LoopbackServerTest, ServesFilesOverHttpOnLoopback) {
  const LoopbackServer server(folder_);
  EXPECT_EQ(server.address(), "http://127.0.0.1:" + std::to_string(server.port()) + "/");

  const std::string found = Get(server.port(), "/banners/promo.json");
  EXPECT_EQ(StatusOf(found), "200") << found;
  EXPECT_NE(found.find("application/json"), std::string::npos) << found;
  EXPECT_EQ(found.substr(found.find("\r\n\r\n") + 4), R"({"game":"other"})");

  // "%2e" is an encoded dot: decoded, the last path is /banners/../../secret.txt, which climbs out
  // to the secret file.
  for (const char* refused : {"/leak.txt", "/../secret.txt", "/banners/%2e%2e/%2e%2e/secret.txt"}) {
    const std::string reply = Get(server.port(), refused);
    EXPECT_EQ(StatusOf(reply), "404") << refused;
  }
}

TEST_F(LoopbackServerTest, RefusesAFolderThatIsNotOne) {
  EXPECT_THROW(LoopbackServer(base_ / "missing"), std::runtime_error);
  EXPECT_THROW(LoopbackServer(base_ / "secret.txt"), std::runtime_error);
}

}  // namespace
}  // namespace contrail
