#include "platform/services/http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <utility>

namespace contrail {
namespace {

constexpr long kMaxRedirects = 5;

// Names under "invalid" never resolve (RFC 6761), so a request for one fails
// at once instead of after a lookup whose time depends on the network; the
// placeholder server addresses of the settings use it.
bool IsReservedInvalidHost(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return false;
  char* host = nullptr;
  bool invalid = false;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    std::string name(host);
    if (name.ends_with('.')) name.pop_back();
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    invalid = name == "invalid" || name.ends_with(".invalid");
  }
  curl_free(host);
  curl_url_cleanup(parsed);
  return invalid;
}

// At the first request that goes out, not at the start: the set-up of the
// TLS libraries takes half a millisecond, and the placeholder server needs none.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpRequest::Transfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::size_t maxBody = 0;
  bool finishWithinPoll = false;
  std::string* body = nullptr;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer.body->size() + bytes > transfer.maxBody) {
      transfer.tooLarge = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    transfer.body->append(data, bytes);
    return bytes;
  }
};

HttpRequest::HttpRequest(std::string url, const HttpLimits& limits)
    : url_(std::move(url)), transfer_(std::make_unique<Transfer>()) {
  Transfer& t = *transfer_;
  t.maxBody = limits.maxBodyBytes;
  t.finishWithinPoll = limits.finishWithinPoll;
  t.body = &response_.body;
  if (IsReservedInvalidHost(url_)) {
    Finish(CURLE_COULDNT_RESOLVE_HOST);
    return;
  }
  InitCurlOnce();
  t.multi = curl_multi_init();
  t.easy = curl_easy_init();
  if (!t.multi || !t.easy) {
    Finish(CURLE_FAILED_INIT);
    return;
  }
  curl_easy_setopt(t.easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT, limits.totalSeconds);
  curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
  curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  if (curl_multi_add_handle(t.multi, t.easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
  constexpr int kSocketWaitMilliseconds = 100;
  while (response_.outcome == HttpResponse::Outcome::Pending) {
    int running = 0;
    if (curl_multi_perform(transfer_->multi, &running) != CURLM_OK) {
      Finish(CURLE_FAILED_INIT);
      break;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        Finish(message->data.result);
        return true;
      }
    }
    if (!transfer_->finishWithinPoll) return false;
    curl_multi_poll(transfer_->multi, nullptr, 0, kSocketWaitMilliseconds, nullptr);
  }
  return true;
}

void HttpRequest::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  const std::string prefix = "GET " + url_ + ": ";
  if (transfer_->easy)
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &response_.status);
  if (transfer_->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response_.outcome = HttpResponse::Outcome::NetworkError;
    response_.error =
        prefix + "the response is larger than " + std::to_string(transfer_->maxBody) + " bytes";
  } else if (code != CURLE_OK) {
    response_.outcome = HttpResponse::Outcome::NetworkError;
    response_.error =
        prefix + (transfer_->errorText[0] ? transfer_->errorText : curl_easy_strerror(code));
  } else if (response_.status >= 400) {
    response_.outcome = HttpResponse::Outcome::HttpError;
    response_.error = prefix + "HTTP error " + std::to_string(response_.status);
  } else {
    response_.outcome = HttpResponse::Outcome::Success;
  }
  if (response_.outcome != HttpResponse::Outcome::Success) response_.body.clear();
  // The connection is let go at once; the response stays.
  transfer_.reset();
}

std::unique_ptr<HttpRequest> HttpClient::Get(std::string url) const {
  return std::make_unique<HttpRequest>(std::move(url), limits);
}

}  // namespace contrail
