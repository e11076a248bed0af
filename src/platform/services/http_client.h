#pragma once
// HTTP GET that never holds up a frame. A request is a libcurl transfer on
// its own multi handle (libcurl is loaded at the first request that goes
// out); Poll moves it on with whatever the network has ready and returns at
// once, so a sequence waiting on it polls once per frame.
// Every request has a connect limit, a total time limit and a body size cap.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace contrail {

struct HttpLimits {
  long connectSeconds = 10;
  long totalSeconds = 120;
  std::size_t maxBodyBytes = 32u << 20;
  // For the headless scenario runner only, whose frames are not real time:
  // a poll then waits for the transfer to end (within the limits above), so
  // every run of a scenario prints the same frames. The game never sets it.
  bool finishWithinPoll = false;
};

struct HttpResponse {
  enum class Outcome { Pending, Success, NetworkError, HttpError };
  Outcome outcome = Outcome::Pending;
  long status = 0;    // the HTTP status, 0 when none arrived
  std::string error;  // what went wrong, for the error log; empty on success
  std::string body;   // the bytes received (whole only on success)
};

class HttpRequest {
 public:
  HttpRequest(std::string url, const HttpLimits& limits);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  // Abandons a transfer still running.
  ~HttpRequest();

  // Moves the transfer on without waiting; true once it has finished.
  bool Poll();
  const HttpResponse& response() const { return response_; }

 private:
  struct Transfer;
  // Ends the transfer with libcurl's result.
  void Finish(int curlCode);
  void Fail(const std::string& reason);

  std::string url_;
  std::unique_ptr<Transfer> transfer_;
  HttpResponse response_;
};

class HttpClient {
 public:
  HttpLimits limits;
  // Only http and https addresses are fetched, redirects included.
  std::unique_ptr<HttpRequest> Get(std::string url) const;
};

}  // namespace contrail
