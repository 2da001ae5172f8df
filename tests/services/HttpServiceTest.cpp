// The HTTP service's own edges: addresses it accepts, and quitting while a request hangs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/services/HttpService.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

TEST(HttpService, SplitsOnlyHttpAddresses) {
  struct Case {
    const char* url;
    bool ok;
    const char* origin;
    const char* path;
  } cases[] = {{"http://127.0.0.1:8787/abc/pipe/0/100", true, "http://127.0.0.1:8787", "/abc/pipe/0/100"},
               {"https://board.example/", true, "https://board.example", "/"},
               {"http://host", true, "http://host", "/"},
               {"ftp://host/x", false, "", ""},
               {"http:///x", false, "", ""},
               {"127.0.0.1:8787/x", false, "", ""}};
  for (const Case& c : cases) {
    std::string origin, path;
    EXPECT_EQ(HttpService::SplitUrl(c.url, origin, path), c.ok) << c.url;
    if (c.ok) {
      EXPECT_EQ(origin, c.origin);
      EXPECT_EQ(path, c.path);
    }
  }
}

TEST(HttpService, QuittingCutsShortARequestThatGetsNoAnswer) {
  // A socket that listens but never accepts: the connection is made, the answer never comes.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x";

  PrefStore prefs;
  Runtime rt(prefs, 1);
  bool called = false;
  auto http = std::make_unique<HttpService>(rt);
  http->Get({url, url, 30, 30}, [&](const HttpReply&) { called = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  http->DeliverAnswers();
  EXPECT_EQ(http->outstanding(), 1u);  // still waiting, and the frame did not wait for it
  auto start = std::chrono::steady_clock::now();
  http.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_FALSE(called);
  close(fd);
}

}  // namespace
}  // namespace nr
