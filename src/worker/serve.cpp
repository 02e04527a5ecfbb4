#include "worker/serve.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/socket.h>

#include "platform/outside/worker_process.hpp"
#include "worker/job.hpp"

namespace jumblix {
namespace {

constexpr int mostDescriptors = 2;

struct Packet {
  std::string bytes;
  std::vector<int> descriptors;
};

/// Nothing once the game has closed its end.
std::optional<Packet> receive(int socket) {
  Packet packet{std::string(wire::largestPacket, '\0'), {}};
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int) * mostDescriptors)> control{};
  iovec data{.iov_base = packet.bytes.data(), .iov_len = packet.bytes.size()};
  msghdr message{.msg_iov = &data,
                 .msg_iovlen = 1,
                 .msg_control = control.data(),
                 .msg_controllen = control.size()};
  ssize_t got = 0;
  do {
    got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return std::nullopt;
  packet.descriptors = wire::descriptorsIn(message);
  packet.bytes.resize(static_cast<std::size_t>(got));
  return packet;
}

bool send(int socket, const std::string& bytes) {
  ssize_t sent = 0;
  do {
    sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(bytes.size());
}

}  // namespace

int serve(int socket, const WorkerSetup& setup, bool /*confined*/) {
  Sessions sessions(setup);
  while (std::optional<Packet> packet = receive(socket)) {
    MessageReader head(packet->bytes);
    const std::int64_t number = head.integer();
    Job job{.kind = head.choice(JobKind::last), .fields = MessageReader({})};
    const bool hasInput = head.integer(0, 1) == 1;
    const bool hasOutput = head.integer(0, 1) == 1;
    const std::string fields = head.text(wire::largestPacket);
    // The game is the only peer, so a packet that it did not write is a fault of its own.
    if (!head.done() || packet->descriptors.size() != std::size_t{hasInput} + hasOutput) return 2;
    job.fields = MessageReader(fields);
    std::size_t next = 0;
    if (hasInput && !(job.input = SharedMemory::adopt(packet->descriptors[next++]))) return 2;
    if (hasOutput && !(job.output = SharedMemory::adopt(packet->descriptors[next++]))) return 2;

    MessageWriter answer;
    answer.integer(number).text(work(job, sessions));
    if (!send(socket, answer.bytes())) return 2;
  }
  return 0;
}

}  // namespace jumblix
