#include "platform/services/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/http_server.h"

namespace contrail::testing {
namespace {
using Outcome = HttpResponse::Outcome;
using ::testing::HasSubstr;

// Polls as a frame loop would, a millisecond apart, up to a bound that only a
// hung transfer reaches.
const HttpResponse& Finish(HttpRequest& request) {
  for (int polls = 0; polls < 30'000 && !request.Poll(); ++polls)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return request.response();
}

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClient client_;
  TestHttpServer server_;
};

TEST_F(HttpClientTest, GetsTheBodyOfAnAnswer) {
  const std::string body(200'000, 'z');
  server_.Serve("/contrail.zip", body);
  const auto request = client_.Get(server_.address() + "contrail.zip");
  const HttpResponse& response = Finish(*request);
  EXPECT_EQ(response.outcome, Outcome::Success);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, body);
  EXPECT_TRUE(response.error.empty());

  // The scenario runner's way: one poll sees the whole transfer.
  client_.limits.finishWithinPoll = true;
  const auto settled = client_.Get(server_.address() + "contrail.zip");
  EXPECT_TRUE(settled->Poll());
  EXPECT_EQ(settled->response().body, body);
}

TEST_F(HttpClientTest, FailuresCarryTheirReasonAndNoBody) {
  server_.Serve("/big.zip", std::string(5000, 'b'));
  server_.Handle("/cut.zip", [](httplib::Response& response) {
    // Promises 1000 bytes, sends 10 and hangs up.
    response.set_content_provider(1000, "application/zip",
                                  [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write("0123456789", 10);
                                    return false;
                                  });
  });
  // A port that was just let go refuses connections.
  const std::string refused = TestHttpServer().address() + "x.zip";

  client_.limits.maxBodyBytes = 4096;
  const struct {
    std::string url;
    Outcome outcome;
    const char* reason;
  } cases[] = {
      {server_.address() + "missing.zip", Outcome::HttpError, "HTTP error 404"},
      {server_.address() + "big.zip", Outcome::NetworkError, "larger than 4096 bytes"},
      {server_.address() + "cut.zip", Outcome::NetworkError, ""},
      {refused, Outcome::NetworkError, ""},
      {"https://promo.contrail.invalid/contrail.zip", Outcome::NetworkError, "resolve"},
      {"HTTP://someone@Promo.Contrail.INVALID.:8080/a.zip?x", Outcome::NetworkError, "resolve"},
      // A name under "invalid" before the '@' is only the user's.
      {"http://me.invalid@" + server_.address().substr(7) + "missing.zip", Outcome::HttpError,
       "HTTP error 404"},
      {"file:///etc/passwd", Outcome::NetworkError, ""},
      {"not an address", Outcome::NetworkError, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const auto request = client_.Get(c.url);
    const HttpResponse& response = Finish(*request);
    EXPECT_EQ(response.outcome, c.outcome);
    EXPECT_THAT(response.error, HasSubstr("GET " + c.url + ": "));
    EXPECT_THAT(response.error, HasSubstr(c.reason));
    EXPECT_TRUE(response.body.empty());
  }
}

TEST_F(HttpClientTest, AStalledServerNeverHoldsAPollAndTimesOut) {
  server_.Serve("/contrail.zip", "late");
  server_.Stall();
  client_.limits.totalSeconds = 1;
  const auto request = client_.Get(server_.address() + "contrail.zip");
  // The server holds the request, so a poll that waited would only come back finished.
  for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(request->Poll());
  const HttpResponse& response = Finish(*request);
  EXPECT_EQ(response.outcome, Outcome::NetworkError);
  EXPECT_THAT(response.error, HasSubstr("imed out"));
  server_.Release();
}

TEST_F(HttpClientTest, AnAbandonedRequestLetsGoAtOnce) {
  server_.Serve("/contrail.zip", "late");
  server_.Stall();
  auto request = client_.Get(server_.address() + "contrail.zip");
  EXPECT_FALSE(request->Poll());
  request.reset();  // a restart mid-download: gone without waiting for the server
  server_.Release();
}

}  // namespace
}  // namespace contrail::testing
