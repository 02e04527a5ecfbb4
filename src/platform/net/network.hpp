#pragma once

#include <cstddef>
#include <string>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"
#include "platform/device/device_profile.hpp"
#include "platform/platform.hpp"

namespace jumblix {

struct Request {
  std::string address;  ///< Only http and https, also after redirects.
  Millis timeout = 30s;
  std::size_t maxBytes = 8 << 20;
};

struct Response {
  bool failed = true;  ///< No whole answer came: refused, timed out, too large.
  int status = 0;
  std::string body;

  bool ok() const { return !failed && status == 200; }
};

/// Answers come on the game's thread at the start of a later frame. A request ends with the owner
/// of its callback.
class Network {
public:
  /// `platform` may still be under construction.
  explicit Network(const Platform& platform);
  ~Network();

  Task get(Request request, Callback<void(const Response&)> onAnswer);
  /// The file appears, whole, only for status 200. The answer has no body.
  Task download(Request request, Folder folder, std::string path,
                Callback<void(const Response&)> onAnswer);

  /// Blocks until a TCP connection is made or `timeout`, name look-up included, has passed.
  bool canConnect(const Endpoint& endpoint, Millis timeout);
  /// The same question without blocking.
  Task checkReachable(const Endpoint& endpoint, Callback<void(bool)> onAnswer);

  /// Hands out the answers that have come; with `wait`, first waits for all that are under way.
  void update(bool wait);
};

}  // namespace jumblix
