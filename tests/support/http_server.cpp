/*
 * Answers HTTP requests on the loopback address from a table of prepared replies. The constructor
 * binds a port and starts one thread, which accepts a connection, reads the target, looks its
 * reply up and then sends it, holds it back or leaves the peer waiting, as the reply's fault says.
 * The table and the log of requests are shared with the test's thread under one mutex. The
 * destructor shuts the listening socket down to end the loop, and joins the thread before it
 * closes that socket.
 */
#include "support/http_server.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/network.hpp"

namespace jumblix {
namespace {

using Fault = HttpServer::Reply::Fault;

sockaddr_in loopback(int port) {
  return {.sin_family = AF_INET,
          .sin_port = htons(static_cast<std::uint16_t>(port)),
          .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

std::string failure(const char* what) {
  // Kept first, as building the string may change errno.
  const int error = errno;
  return std::string(what) + ": " + std::strerror(error);
}

/// Empty when the peer hangs up first, as a probe does.
std::string readTarget(int connection) {
  // One thread serves all connections, so a peer that sends nothing would otherwise hold up the
  // rest and the destructor's join.
  const timeval patience{.tv_sec = 5};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string head;
  std::array<char, 1024> block{};
  // The head may come in pieces. The whole of it is searched each time, so a blank line split
  // between two blocks is still found.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t count = recv(connection, block.data(), block.size(), 0);
    if (count <= 0) return {};
    head.append(block.data(), count);
  }
  // In "GET /a?b HTTP/1.1" the target starts at 4 and the next space is at 8, which gives "/a?b".
  const std::size_t start = head.find(' ') + 1;
  return head.substr(start, head.find(' ', start) - start);
}

void sendReply(int connection, const HttpServer::Reply& reply) {
  // Cut short, a body of 10 bytes is announced as 11, so the client sees the connection close
  // before the last one.
  const std::size_t promised = reply.body.size() + (reply.fault == Fault::cutShort ? 1 : 0);
  std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " \r\nConnection: close\r\n";
  if (!reply.location.empty()) text += "Location: " + reply.location + "\r\n";
  if (!reply.type.empty()) text += "Content-Type: " + reply.type + "\r\n";
  text += "Content-Length: " + std::to_string(promised) + "\r\n\r\n" + reply.body;
  // Without the flag, a client that has gone would raise SIGPIPE and end the test program.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 has the system choose a free one, which getsockname then writes back into `place`.
  sockaddr_in place = loopback(0);
  socklen_t size = sizeof place;
  auto* const generic = reinterpret_cast<sockaddr*>(&place);
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    fault_ = failure("cannot listen on the loopback address");
    return;
  }
  port_ = ntohs(place.sin_port);
  // Started last, so after a failure above there is no thread and the destructor skips the join.
  thread_ = std::thread(&HttpServer::run, this);
}

HttpServer::~HttpServer() {
  shutdown(listener_, SHUT_RDWR);  // Ends the wait for a connection.
  if (thread_.joinable()) thread_.join();
  // Closed after the join, as the thread uses the descriptor until then.
  close(listener_);
}

std::optional<std::string> HttpServer::unreachable() const {
  if (!Network::connects()) return "the game is built without network";
  if (fault_) return fault_;
  // Where the loopback is down, a socket can still be bound to it, but nothing connects. The
  // server takes this connection for a probe's.
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in place = loopback(port_);
  std::optional<std::string> fault;
  if (connect(probe, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0) {
    fault = failure("cannot connect to the loopback address");
  }
  close(probe);
  return fault;
}

void HttpServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(mutex_);
  replies_[path] = std::move(reply);
}

void HttpServer::serveFolder(const std::string& folder, const std::string& prefix) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    // With the prefix "/", the file a/b.png of the folder is served as "/a/b.png".
    serve(prefix + entry.path().lexically_relative(folder).string(),
          {.body = std::string(std::istreambuf_iterator<char>(file), {})});
  }
}

void HttpServer::serveOtherwise(Reply reply) {
  const std::scoped_lock lock(mutex_);
  otherwise_ = std::move(reply);
}

std::string HttpServer::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

HttpServer::Reply HttpServer::replyTo(const std::string& target) {
  const std::scoped_lock lock(mutex_);
  requests_.push_back(target);
  // The log keeps the query, the lookup drops it: "/a?b" finds "/a". Without a question mark, find
  // gives npos and the whole target is used.
  const auto found = replies_.find(target.substr(0, target.find('?')));
  return found == replies_.end() ? otherwise_ : found->second;
}

void HttpServer::run() {
  struct Delayed {
    int connection;
    Reply reply;
    std::chrono::steady_clock::time_point due;
  };
  std::vector<int> stalled;
  std::vector<Delayed> delayed;
  while (true) {
    const auto now = std::chrono::steady_clock::now();
    // What is due goes out first, so each entry left is due after `now` and gives a positive wait
    // below.
    std::erase_if(delayed, [now](const Delayed& slow) {
      if (slow.due > now) return false;
      sendReply(slow.connection, slow.reply);
      close(slow.connection);
      return true;
    });
    // With nothing delayed, -1 has poll wait without a limit.
    int wait = -1;
    for (const Delayed& slow : delayed) {
      // Rounded up, so that poll does not return just before the reply is due and spin: 0.4 ms
      // left waits for 1 ms.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(slow.due - now).count();
      wait = wait < 0 ? static_cast<int>(left) : std::min(wait, static_cast<int>(left));
    }
    pollfd listening{.fd = listener_, .events = POLLIN};
    const int ready = poll(&listening, 1, wait);
    // A timeout means that a delayed reply has fallen due, which the top of the loop sends.
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    // Also the way out: once the destructor has shut the listener down, poll returns and accept4
    // fails.
    if (connection < 0) break;
    if (const std::string target = readTarget(connection); !target.empty()) {
      const Reply reply = replyTo(target);
      if (reply.fault == Fault::stall) {
        // Kept open without an answer until the server ends.
        stalled.push_back(connection);
        continue;
      }
      if (reply.fault == Fault::slow) {
        delayed.push_back({connection, reply, std::chrono::steady_clock::now() + Reply::slowBy});
        continue;
      }
      sendReply(connection, reply);
    }
    close(connection);
  }
  for (const Delayed& slow : delayed) close(slow.connection);
  for (const int connection : stalled) close(connection);
}

}  // namespace jumblix
