/*
 * Runs one GET per request object, from set-up in the constructor through repeated Poll calls to a
 * stored response. Poll drives libcurl, whose data callback appends to the response body, and
 * hands the final code to Finish, which sorts it into success, HTTP error or network error and
 * frees the transfer. The transfer exists for as long as the outcome is Pending, and Poll relies
 * on that. Failures met in the constructor set the outcome instead of throwing, so the first Poll
 * returns true.
 */
#include "platform/services/http_client.h"

#include <curl/curl.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/shared_library.h"

namespace contrail {
namespace {

constexpr long kMaxRedirects = 5;

// libcurl, opened and set up at the first request that goes out.
struct Curl {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  std::string error;  // empty once everything was found and set up

  Curl() {
    SharedLibrary library(CONTRAIL_CURL_SONAME);
    // The chain stops at the first function not found, and libcurl is set up only after all were
    // bound.
    const bool found = library.Bind(global_init, "curl_global_init") &&
                       library.Bind(easy_init, "curl_easy_init") &&
                       library.Bind(easy_setopt, "curl_easy_setopt") &&
                       library.Bind(easy_getinfo, "curl_easy_getinfo") &&
                       library.Bind(easy_strerror, "curl_easy_strerror") &&
                       library.Bind(easy_cleanup, "curl_easy_cleanup") &&
                       library.Bind(multi_init, "curl_multi_init") &&
                       library.Bind(multi_add_handle, "curl_multi_add_handle") &&
                       library.Bind(multi_perform, "curl_multi_perform") &&
                       library.Bind(multi_info_read, "curl_multi_info_read") &&
                       library.Bind(multi_poll, "curl_multi_poll") &&
                       library.Bind(multi_remove_handle, "curl_multi_remove_handle") &&
                       library.Bind(multi_cleanup, "curl_multi_cleanup");
    if (!found)
      error = library.error();
    else if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      error = "libcurl could not be set up";
  }
};

const Curl& TheCurl() {
  // Built once, on first use; a failed load is remembered too, so later requests fail with the
  // same text without another try.
  static const Curl curl;
  return curl;
}

// Names under "invalid" never resolve (RFC 6761), so a request for one fails
// at once instead of after a lookup whose time depends on the network; the
// placeholder server addresses of the settings use it. Read here, without
// libcurl, so that the placeholder never loads it; an address of another
// form is left to libcurl to judge.
bool IsReservedInvalidHost(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return false;
  std::string_view host = url.substr(scheme + 3);
  // The path goes first, since an '@' or ':' in it would mislead the steps below.
  host = host.substr(0, host.find_first_of("/?#"));
  if (const std::size_t at = host.rfind('@'); at != std::string_view::npos)
    host.remove_prefix(at + 1);
  if (host.starts_with('[')) return false;  // an IPv6 address
  host = host.substr(0, host.find(':'));
  std::string name(host);
  if (name.ends_with('.')) name.pop_back();
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // A host "Game.INVALID.:80" has become "game.invalid" by now and matches; the leading dot in the
  // test keeps "notinvalid" out.
  return name == "invalid" || name.ends_with(".invalid");
}

}  // namespace

struct HttpRequest::Transfer {
  const Curl& curl;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::size_t maxBody = 0;
  bool finishWithinPoll = false;
  std::string* body = nullptr;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  explicit Transfer(const Curl& library) : curl(library) {}
  // Also runs for a half-built transfer, so each handle is tested. The easy handle leaves the
  // multi handle before either is destroyed.
  ~Transfer() {
    if (multi && easy) curl.multi_remove_handle(multi, easy);
    if (easy) curl.easy_cleanup(easy);
    if (multi) curl.multi_cleanup(multi);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // The server need not announce a length, so the bytes are counted here too. With a cap of 10
    // and 8 held, 2 more fit and 3 are refused whole.
    if (transfer.body->size() + bytes > transfer.maxBody) {
      transfer.tooLarge = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    transfer.body->append(data, bytes);
    return bytes;
  }
};

HttpRequest::HttpRequest(std::string url, const HttpLimits& limits) : url_(std::move(url)) {
  if (IsReservedInvalidHost(url_)) {
    Fail("Couldn't resolve host name");  // as libcurl words it
    return;
  }
  const Curl& curl = TheCurl();
  if (!curl.error.empty()) {
    Fail(curl.error);
    return;
  }
  transfer_ = std::make_unique<Transfer>(curl);
  Transfer& t = *transfer_;
  t.maxBody = limits.maxBodyBytes;
  t.finishWithinPoll = limits.finishWithinPoll;
  // Points into this object, so a request must stay where it was built; its copying is deleted.
  t.body = &response_.body;
  t.multi = curl.multi_init();
  t.easy = curl.easy_init();
  if (!t.multi || !t.easy) {
    Finish(CURLE_FAILED_INIT);
    return;
  }
  curl.easy_setopt(t.easy, CURLOPT_URL, url_.c_str());
  curl.easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(t.easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl.easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl.easy_setopt(t.easy, CURLOPT_TIMEOUT, limits.totalSeconds);
  // Refuses a body whose announced length is over the cap before it is received; Write catches the
  // others.
  curl.easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl.easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
  curl.easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl.easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  if (curl.multi_add_handle(t.multi, t.easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
  constexpr int kSocketWaitMilliseconds = 100;
  while (response_.outcome == HttpResponse::Outcome::Pending) {
    const Curl& curl = transfer_->curl;
    int running = 0;
    if (curl.multi_perform(transfer_->multi, &running) != CURLM_OK) {
      Finish(CURLE_FAILED_INIT);
      break;
    }
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(transfer_->multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        // Finish destroys the multi handle that owns this message, so the loop must not go round
        // again.
        Finish(message->data.result);
        return true;
      }
    }
    if (!transfer_->finishWithinPoll) return false;
    // Sleeps until a socket is ready or 100 ms pass, so waiting for the end does not spin.
    curl.multi_poll(transfer_->multi, nullptr, 0, kSocketWaitMilliseconds, nullptr);
  }
  return true;
}

void HttpRequest::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  const Curl& curl = transfer_->curl;
  // Read before the transfer is freed, and on failures too: a connection lost midway keeps the
  // status it had received.
  if (transfer_->easy)
    curl.easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &response_.status);
  // Comes before the general failure: a refusal by Write reaches here as a plain write error, and
  // tooLarge tells what it meant.
  if (transfer_->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    Fail("the response is larger than " + std::to_string(transfer_->maxBody) + " bytes");
  } else if (code != CURLE_OK) {
    // libcurl may leave its own text empty; the general wording for the code then stands in.
    Fail(transfer_->errorText[0] ? transfer_->errorText : curl.easy_strerror(code));
  } else if (response_.status >= 400) {
    response_.outcome = HttpResponse::Outcome::HttpError;
    response_.error = "GET " + url_ + ": HTTP error " + std::to_string(response_.status);
    response_.body.clear();
  } else {
    response_.outcome = HttpResponse::Outcome::Success;
  }
  // The connection is let go at once; the response stays.
  transfer_.reset();
}

// Leaves transfer_ alone, so the constructor can call it before there is one.
void HttpRequest::Fail(const std::string& reason) {
  response_.outcome = HttpResponse::Outcome::NetworkError;
  response_.error = "GET " + url_ + ": " + reason;
  response_.body.clear();
}

std::unique_ptr<HttpRequest> HttpClient::Get(std::string url) const {
  // The request takes over the limits as it is built; changing them later affects later requests
  // alone.
  return std::make_unique<HttpRequest>(std::move(url), limits);
}

}  // namespace contrail
