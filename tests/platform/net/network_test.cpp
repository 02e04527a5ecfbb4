/*
 * Runs the network against a small HTTP server within the test and checks what each request
 * reports, when its answer arrives and how many run together. A request is made with a callback,
 * and answers are handed out during a later step or update, never within the call that asks.
 * Callbacks belong to a lifetime and are dropped when it ends. A response tells a failure, where
 * no whole answer came, from an answer with an error status. The final test applies only to a
 * build without network.
 */
#include "platform/net/network.hpp"

#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "support/http_server.hpp"
#include "support/own_resources_test.hpp"

namespace jumblix {
namespace {

using Fault = HttpServer::Reply::Fault;
using testing::ElementsAre;

class NetworkTest : public OwnResourcesTest {
protected:
  void SetUp() override { SKIP_UNLESS_REACHABLE(server); }

  // Clears the last answer first, so that a request that never answers cannot pass with the result
  // of the one before it.
  Callback<void(const Response&)> note() {
    answer.reset();
    return {life, [this](const Response& response) { answer = response; }};
  }

  // An answer must not come from within the call itself, and one step has to bring it. If none
  // came, value() throws and the test fails.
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
  // Only the address asked for is in the journal, not the one the redirect led to.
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
  // One byte more than the limit of 100 that its request sets below.
  server.serve("/large", {.body = std::string(101, 'x')});
  server.serve("/short", {.body = "half", .fault = Fault::cutShort});
  server.serve("/stall", {.fault = Fault::stall});

  // A local file is refused both when asked for directly and when a redirect leads to it. The
  // circle would never end without a bound on redirects, and the stalled answer ends by its time
  // limit of 50 ms.
  for (const Request& request : {Request{file},
                                 {server.address("/toFile")},
                                 {server.address("/circle")},
                                 {.address = server.address("/large"), .maxBytes = 100},
                                 {server.address("/short")},
                                 {server.address("/stall"), 50ms}}) {
    const Response response = get(request);
    EXPECT_TRUE(response.failed) << request.address;
    // What had arrived before the failure is not passed on, such as the "half" of the answer cut
    // short.
    EXPECT_EQ(response.body, "") << request.address;
  }
}

TEST_F(NetworkTest, OnlyAGoodDownloadReplacesTheFileAndOneThatCannotBeKeptIsStillAnAnswer) {
  server.serve("/good", {.body = "picture"});
  server.serve("/short", {.body = "pic", .fault = Fault::cutShort});
  server.serve("/broken", {.status = 500, .body = "sorry"});
  // The good download has to come first: the two after it use the same name, and the file must
  // still hold "picture" after each of them.
  for (const std::string path : {"/good", "/short", "/broken"}) {
    network.download({server.address(path)}, Folder::temporary, "icon", note());
    step();
    EXPECT_EQ(answer.value().ok(), path == "/good");
    EXPECT_EQ(answer->kept, path == "/good");
    EXPECT_EQ(platform.files.read(Folder::temporary, "icon"), "picture");
  }

  // What cannot be kept is still an answer, and nothing lands outside the folder.
  const std::string outside = "jumblix-network-test-outside";
  // The name climbs out of the folder, so the file is not kept, yet the answer is good and carries
  // its body.
  network.download({server.address("/good")}, Folder::temporary, "../" + outside, note());
  step();
  EXPECT_TRUE(answer.value().ok());
  EXPECT_FALSE(answer->kept);
  EXPECT_EQ(answer->body, "picture");
  const std::filesystem::path inside = platform.files.locate(Folder::temporary, "icon").value();
  // The first parent is the temporary folder and the second the one above it, where the name with
  // "../" would have led.
  EXPECT_FALSE(std::filesystem::exists(inside.parent_path().parent_path() / outside));
}

TEST_F(NetworkTest, AnAnswerMayCancelAndMakeRequests) {
  server.serve("/stall", {.fault = Fault::stall});
  // A cancelled request never calls back, which the empty answer after the first step confirms.
  // With a limit of an hour it would otherwise still be under way.
  network.get({server.address("/stall"), 1h}, note()).cancel();

  Lifetime second;
  network.get({server.address("/first")}, {life, [&](const Response&) {
                                             // Both answers are due in the same step. Ending the
                                             // lifetime while the first is handled must keep the
                                             // second callback from running, although its request
                                             // was already made.
                                             second.end();
                                             network.get({server.address("/third")}, note());
                                           }});
  network.get({server.address("/second")}, {second, [](const Response&) { FAIL(); }});
  step();
  EXPECT_FALSE(answer);
  // The request made inside a callback is answered one step later. The server has nothing under
  // that path, hence the 404.
  step();
  EXPECT_EQ(answer.value().status, 404);
}

// As soon as it is made, rather than at the next frame, so that the next frame has its answer where
// the server has answered meanwhile, which a page's chain of sheets waits for link by link.
TEST_F(NetworkTest, ARequestStartsAsItIsMadeAndTheNextFrameHasAnAnswerThatHasCome) {
  server.serve("/sheet", {.body = std::string(100 << 10, 'x')});
  network.get({server.address("/sheet")}, note());
  // The journal has the request before any step or update, which shows that it did not wait for a
  // frame.
  EXPECT_THAT(journaled(Journal::Type::request), ElementsAre(server.address("/sheet")));
  // Gives the server time to send all 102400 bytes, so that a single update finds the answer
  // complete.
  std::this_thread::sleep_for(200ms);
  network.update(false);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body.size(), 100 << 10);
}

// Hundreds of pictures asked for at once were held whole at once, a gigabyte of them.
TEST_F(NetworkTest, OnlyAFewRequestsAreUnderWayAtOnceAndTheOthersWaitTheirTurn) {
  std::vector<std::string> answered;
  const auto ask = [&](const std::string& path, std::size_t maxBytes) {
    // The path is copied into the callback, since the parameter is gone by the time the answer
    // comes, while the list outlives all requests.
    network.get({.address = server.address(path), .maxBytes = maxBytes},
                {life, [&answered, path](const Response&) { answered.push_back(path); }});
  };
  // Six of the eight are answered in the first step and the other two in the second, in the order
  // they were made.
  for (int small = 0; small < 8; ++small) ask("/small" + std::to_string(small), 1 << 20);
  step();
  EXPECT_EQ(answered.size(), 6);
  step();
  EXPECT_EQ(answered.size(), 8);
  EXPECT_EQ(answered.back(), "/small7");

  // Together these may hold more than is allowed, so they come one by one.
  for (const char* large : {"/large0", "/large1", "/large2"}) ask(large, 32 << 20);
  for (const std::size_t expected : {9, 10, 11}) {
    step();
    EXPECT_EQ(answered.size(), expected);
  }
}

TEST_F(NetworkTest, ProbesSucceedOnlyOnlineAndWhereSomethingListens) {
  // The unnamed server is gone at the end of this statement, which leaves an address where nothing
  // listens any more.
  const Endpoint closed = HttpServer().endpoint();
  EXPECT_TRUE(network.canConnect(server.endpoint(), 5s));
  EXPECT_FALSE(network.canConnect(closed, 5s));

  // A test platform is offline unless its options say otherwise, so both the probe and the request
  // fail although the server is running.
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

// So that a build without network can be shown to open nothing, with a server that would answer.
TEST(NetworkBuiltOut, EveryProbeAndRequestFailsAtOnce) {
  if (Network::connects()) GTEST_SKIP() << "the game is built with network";
  const HttpServer server;
  // The profile is set online, so that the failures below come from the build and not from the
  // offline setting.
  TestPlatform online([](RuntimeOptions& options) { options.profile.offline = false; });
  Network& network = online.platform.network;
  EXPECT_FALSE(network.canConnect(server.endpoint(), 5s));

  std::vector<bool> answers;
  network.checkReachable(server.endpoint(),
                         {online.life, [&](bool yes) { answers.push_back(yes); }});
  network.get({server.address()}, {online.life, [&](const Response& response) {
                                     answers.push_back(!response.failed);
                                   }});
  online.step();
  EXPECT_THAT(answers, ElementsAre(false, false));
  // The server would have noted a request, so an empty list shows that none got as far as it.
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace jumblix
