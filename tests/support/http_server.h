#pragma once
// A web server on 127.0.0.1 inside a test, on a port the system picks, that
// answers GET requests for the paths it is given. A path may also stall until
// released, or be answered by a handler of the test's own.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace contrail::testing {

class TestHttpServer {
 public:
  // On `port`, or on one the system picks when it is 0.
  explicit TestHttpServer(int port = 0) {
    if (port == 0) {
      port_ = server_.bind_to_any_port("127.0.0.1");
    } else if (server_.bind_to_port("127.0.0.1", port)) {
      port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("the test server cannot listen");
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      ++hits_;
      Handler handler;
      {
        std::unique_lock lock(mutex_);
        if (stalled_) released_.wait(lock, [this] { return !stalled_; });
        auto it = handlers_.find(request.path);
        if (it == handlers_.end()) {
          response.status = 404;
          return;
        }
        handler = it->second;
      }
      handler(response);
    });
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stopping works only once the loop runs; connections queue until then.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~TestHttpServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  using Handler = std::function<void(httplib::Response&)>;

  // "http://127.0.0.1:PORT/".
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int port() const { return port_; }
  int hits() const { return hits_; }

  void Serve(const std::string& path, std::string body) {
    Handle(path, [body = std::move(body)](httplib::Response& response) {
      response.set_content(body, "application/zip");
    });
  }
  void Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
  }
  void Remove(const std::string& path) {
    std::lock_guard lock(mutex_);
    handlers_.erase(path);
  }
  // Requests arriving from now on wait, unanswered, until Release.
  void Stall() {
    std::lock_guard lock(mutex_);
    stalled_ = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      stalled_ = false;
    }
    released_.notify_all();
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::condition_variable released_;
  bool stalled_ = false;
  std::map<std::string, Handler> handlers_;
};

}  // namespace contrail::testing
