#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/device_profile.hpp"

namespace jumblix {

/// A real HTTP server on a free loopback port. What it has not been given is answered with 404.
class HttpServer {
public:
  struct Reply {
    enum class Fault { none, stall, cutShort };

    int status = 200;
    std::string body;
    std::string location;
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

  Endpoint endpoint() const { return {"127.0.0.1", port_}; }
  std::string address(const std::string& path = "/") const;
  /// The paths that were asked for so far, with their queries.
  std::vector<std::string> requests() const;

private:
  void run();
  Reply replyTo(const std::string& target);

  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  Reply otherwise_{.status = 404};
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace jumblix
