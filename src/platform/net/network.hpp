#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"
#include "platform/device/device_profile.hpp"
#include "platform/platform.hpp"

namespace jumblix {

class Transfer;
class Transfers;

struct Request {
  std::string address;  ///< Only http and https, also after redirects.
  Millis timeout = 30s;
  std::size_t maxBytes = 8 << 20;
};

struct Response {
  bool failed = true;  ///< No whole answer came: refused, timed out, too large.
  int status = 0;
  std::string body;
  std::string type;  ///< Its Content-Type, as the server wrote it.
  /// Where the answer came from, after any redirects: what its own relative addresses build on.
  std::string address;
  /// Of a download: its copy has been written whole.
  bool kept = false;

  bool ok() const { return !failed && status == 200; }
};

/// Answers come on the game's thread at the start of a frame, never inside a call. A request ends
/// with the owner of its callback. Only a few requests are under way at once, together allowed a
/// bounded number of bytes; the others wait their turn, in the order in which they were made.
class Network {
public:
  /// False in a build without network: there every probe and request fails at once, as offline,
  /// and no name is looked up nor any connection opened.
  static bool connects();

  /// `platform` may still be under construction.
  explicit Network(const Platform& platform);
  ~Network();

  Task get(const Request& request, const Callback<void(const Response&)>& onAnswer);
  /// The file appears, whole, only for status 200, and only where it can be written: that it
  /// cannot changes nothing of the answer but `kept`.
  Task download(const Request& request, Folder folder, std::string path,
                const Callback<void(const Response&)>& onAnswer);

  /// Blocks until a TCP connection is made or `timeout`, name look-up included, has passed.
  bool canConnect(const Endpoint& endpoint, Millis timeout);
  /// The same question without blocking.
  Task checkReachable(const Endpoint& endpoint, const Callback<void(bool)>& onAnswer);

  /// Starts what may start and hands out the answers that have come; with `wait`, first waits for
  /// all that are under way, but not for those still waiting their turn.
  void update(bool wait);

private:
  struct Pending {
    Task task;
    std::optional<Request> waiting;      ///< Until there is room for it.
    std::unique_ptr<Transfer> transfer;  ///< Null when it was refused.
    std::function<void(Response)> answer;
    std::size_t reserved = 0;  ///< The bytes its answer may hold, from its start.

    bool underWay() const;
  };

  Task add(std::unique_ptr<Transfer> transfer, const Owner& owner,
           std::function<void(Response)> answer);
  Task queue(const Request& request, const Owner& owner, std::function<void(Response)> answer);
  /// Null when it is refused.
  std::unique_ptr<Transfer> fetch(const Request& request);
  std::unique_ptr<Transfer> probe(const Endpoint& endpoint, Millis timeout);
  void startWaiting();
  Transfers& transfers();

  const Platform& platform_;
  std::unique_ptr<Transfers> transfers_;  // Made on first use: most runs never need it.
  std::vector<Pending> pending_;
};

}  // namespace jumblix
