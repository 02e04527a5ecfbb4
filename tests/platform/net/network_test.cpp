#include "platform/net/network.hpp"

#include <gmock/gmock.h>

#include "support/http_server.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

using Fault = HttpServer::Reply::Fault;
using testing::ElementsAre;

class NetworkTest : public OwnResourcesTest {
protected:
  Callback<void(const Response&)> note() {
    answer.reset();
    return {life, [this](const Response& response) { answer = response; }};
  }

  Response get(Request request) {
    network.get(std::move(request), note());
    EXPECT_FALSE(answer);
    step();
    return answer.value();
  }

  HttpServer server;
  Network& network = platform.network;
  std::optional<Response> answer;
};

TEST_F(NetworkTest, FollowsRedirectsAndTellsAStatusFromAFailure) {
  server.serve("/old", {.status = 302, .location = "/new"});
  server.serve("/new", {.body = "hello"});
  server.serve("/broken", {.status = 500});

  EXPECT_EQ(get({server.address("/old")}).body, "hello");
  EXPECT_THAT(journaled(Journal::Type::request), ElementsAre(server.address("/old")));
  const Response broken = get({server.address("/broken")});
  EXPECT_FALSE(broken.failed);
  EXPECT_EQ(broken.status, 500);
}

TEST_F(NetworkTest, FailsWithoutAWholeAnswerFromTheWeb) {
  writeResource("secret", "local");
  const std::string file = "file://" + resources.path() + "/secret";
  server.serve("/toFile", {.status = 302, .location = file});
  server.serve("/circle", {.status = 302, .location = "/circle"});
  server.serve("/large", {.body = std::string(101, 'x')});
  server.serve("/short", {.body = "half", .fault = Fault::cutShort});
  server.serve("/stall", {.fault = Fault::stall});

  for (const Request& request : {Request{file},
                                 {server.address("/toFile")},
                                 {server.address("/circle")},
                                 {.address = server.address("/large"), .maxBytes = 100},
                                 {server.address("/short")},
                                 {server.address("/stall"), 50ms}}) {
    const Response response = get(request);
    EXPECT_TRUE(response.failed) << request.address;
    EXPECT_EQ(response.body, "") << request.address;
  }
}

TEST_F(NetworkTest, OnlyAGoodDownloadReplacesTheFile) {
  server.serve("/good", {.body = "picture"});
  server.serve("/short", {.body = "pic", .fault = Fault::cutShort});
  server.serve("/broken", {.status = 500, .body = "sorry"});
  for (const std::string path : {"/good", "/short", "/broken"}) {
    network.download({server.address(path)}, Folder::temporary, "icon", note());
    step();
    EXPECT_EQ(answer.value().ok(), path == "/good");
    EXPECT_EQ(platform.files.read(Folder::temporary, "icon"), "picture");
  }

  network.download({server.address("/good")}, Folder::temporary, "../icon", note());
  step();
  EXPECT_TRUE(answer.value().failed);
}

TEST_F(NetworkTest, AnAnswerMayCancelAndMakeRequests) {
  server.serve("/stall", {.fault = Fault::stall});
  network.get({server.address("/stall"), 1h}, note()).cancel();

  Lifetime second;
  network.get({server.address("/first")}, {life, [&](const Response&) {
                                             second.end();
                                             network.get({server.address("/third")}, note());
                                           }});
  network.get({server.address("/second")}, {second, [](const Response&) { FAIL(); }});
  step();
  EXPECT_FALSE(answer);
  step();
  EXPECT_EQ(answer.value().status, 404);
}

TEST_F(NetworkTest, ProbesSucceedOnlyOnlineAndWhereSomethingListens) {
  const Endpoint closed = HttpServer().endpoint();
  EXPECT_TRUE(network.canConnect(server.endpoint(), 5s));
  EXPECT_FALSE(network.canConnect(closed, 5s));

  TestPlatform offline;
  EXPECT_FALSE(offline.platform.network.canConnect(server.endpoint(), 5s));
  offline.platform.network.get({server.address()}, note());
  offline.step();
  EXPECT_TRUE(answer.value().failed);

  std::vector<bool> reachable;
  for (const Endpoint& endpoint : {server.endpoint(), closed}) {
    network.checkReachable(endpoint, {life, [&](bool yes) { reachable.push_back(yes); }});
  }
  step();
  EXPECT_THAT(reachable, ElementsAre(true, false));
}

}  // namespace
}  // namespace jumblix
