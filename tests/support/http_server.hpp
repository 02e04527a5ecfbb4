#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/device_profile.hpp"

/// Skips the rest of a test that needs the game to reach `server`, and says why it cannot.
#define SKIP_UNLESS_REACHABLE(server) \
  if (const std::optional<std::string> whyNot = (server).unreachable()) GTEST_SKIP() << *whyNot

namespace jumblix {

/// A real HTTP server on a free loopback port. What it has not been given is answered with 404.
/// Where the loopback is down, as in a packager's build without network, it is there but cannot be
/// reached.
class HttpServer {
public:
  struct Reply {
    /// A slow reply comes whole, `slowBy` after it was asked for, while others are served.
    enum class Fault { none, stall, cutShort, slow };
    static constexpr std::chrono::milliseconds slowBy{300};

    int status = 200;
    std::string body;
    std::string location;
    std::string type;  ///< Its Content-Type, where it has one.
    Fault fault = Fault::none;
  };

  HttpServer();
  ~HttpServer();

  /// A path starts with a slash. A request's query does not count.
  void serve(const std::string& path, Reply reply);
  /// Every file that is in or below the folder now, at `prefix` and its path from there.
  void serveFolder(const std::string& folder, const std::string& prefix = "/");
  /// In place of 404.
  void serveOtherwise(Reply reply);

  /// Why the game cannot reach it, if it cannot: the loopback is down, or the game is built
  /// without network.
  std::optional<std::string> unreachable() const;

  Endpoint endpoint() const { return {"127.0.0.1", port_}; }
  std::string address(const std::string& path = "/") const;
  /// The paths that were asked for so far, with their queries.
  std::vector<std::string> requests() const;

private:
  void run();
  Reply replyTo(const std::string& target);

  int listener_;
  int port_ = 0;
  std::optional<std::string> fault_;  ///< Why it does not listen.
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  Reply otherwise_{.status = 404};
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace jumblix
