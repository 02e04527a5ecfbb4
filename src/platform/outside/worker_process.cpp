#include "platform/outside/worker_process.hpp"

#include <array>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/outside/message.hpp"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace jumblix {
namespace {

/// The processor time of a worker's whole life, which it cannot raise: a backstop beneath each
/// job's deadline.
constexpr Millis lifeProcessorTime = 1h;

std::vector<std::string> argumentsOf(const WorkerLaunch& launch) {
  return {launch.program.string(),
          "--parent",
          std::to_string(getpid()),
          "--fonts",
          launch.fonts.string(),
          "--memory",
          std::to_string(launch.limits.memory),
          "--processor-ms",
          std::to_string(static_cast<long long>(lifeProcessorTime.count()))};
}

/// The sanitizers' shadow counts as data, so there the worker is held to its memory by their own
/// watch of what it has resident, in which little of what it frees is held back to catch its use,
/// and its leaks are not looked for: it is ended, not taken down.
std::vector<std::string> environmentOf(const WorkerLaunch& launch) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (!std::string_view(*entry).starts_with("ASAN_OPTIONS=")) environment.emplace_back(*entry);
  }
#if defined(__SANITIZE_ADDRESS__)
  environment.push_back(
      "ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:quarantine_size_mb=8:"
      "hard_rss_limit_mb=" +
      std::to_string(launch.limits.memory >> 20));
#else
  (void)launch;
#endif
  return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::unique_ptr<WorkerProcess> WorkerProcess::start(const WorkerLaunch& launch) {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
    return nullptr;
  }
  // The worker's end becomes its descriptor 3, which a dup2 onto itself would leave closing on
  // exec.
  int theirs = ends[1];
  if (theirs == wire::workerSocket) {
    theirs = fcntl(ends[1], F_DUPFD_CLOEXEC, wire::workerSocket + 1);
    close(ends[1]);
  }
  // Its own reads block; the game's end does not.
  const int flags = fcntl(theirs, F_GETFL);
  fcntl(theirs, F_SETFL, flags & ~O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, theirs, wire::workerSocket);
  std::vector<std::string> arguments = argumentsOf(launch);
  std::vector<std::string> environment = environmentOf(launch);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, launch.program.c_str(), &actions, nullptr,
                                  pointersTo(arguments).data(), pointersTo(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(theirs);
  if (spawned != 0) {
    close(ends[0]);
    return nullptr;
  }
  return std::unique_ptr<WorkerProcess>(new WorkerProcess(pid, ends[0]));
}

WorkerProcess::~WorkerProcess() {
  close(socket_);
  // Ended so, it is gone within moments, unless the system is stuck in a read for it.
  if (!end()) waitpid(pid_, nullptr, 0);
}

bool WorkerProcess::end() {
  if (!reaped_) {
    kill(pid_, SIGKILL);
    reaped_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
  }
  failed_ = true;
  deadline_.reset();
  output_.reset();
  return reaped_;
}

bool WorkerProcess::give(std::uint64_t number, WorkerJob& job, Millis deadline) {
  if (failed_ || busy()) return false;
  MessageWriter head;
  head.integer(static_cast<std::int64_t>(number))
      .choice(job.kind)
      .integer(job.input ? 1 : 0)
      .integer(job.output ? 1 : 0)
      .text(job.fields);
  const std::string packet = head.take();

  std::array<int, 2> descriptors{};
  std::size_t handed = 0;
  if (job.input) descriptors[handed++] = job.input->descriptor();
  if (job.output) descriptors[handed++] = job.output->descriptor();
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof descriptors)> control{};
  iovec data{.iov_base = const_cast<char*>(packet.data()), .iov_len = packet.size()};
  msghdr message{.msg_iov = &data, .msg_iovlen = 1};
  if (handed > 0) {
    message.msg_control = control.data();
    message.msg_controllen = CMSG_SPACE(handed * sizeof(int));
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(handed * sizeof(int));
    std::memcpy(CMSG_DATA(header), descriptors.data(), handed * sizeof(int));
  }
  if (packet.size() > wire::largestPacket ||
      sendmsg(socket_, &message, MSG_NOSIGNAL) != static_cast<ssize_t>(packet.size())) {
    failed_ = true;
    return false;
  }
  job.input.reset();
  number_ = number;
  output_ = job.output;
  deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(deadline);
  return true;
}

std::optional<WorkerReply> WorkerProcess::answer() {
  if (!busy()) return std::nullopt;
  std::string packet(wire::largestPacket, '\0');
  // Room for descriptors that a worker should not send, so that they can be closed.
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int) * 8)> control{};
  iovec data{.iov_base = packet.data(), .iov_len = packet.size()};
  msghdr message{.msg_iov = &data,
                 .msg_iovlen = 1,
                 .msg_control = control.data(),
                 .msg_controllen = control.size()};
  const ssize_t got = recvmsg(socket_, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  for (const int descriptor : wire::descriptorsIn(message)) close(descriptor);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
    if (Clock::now() < *deadline_) return std::nullopt;
    return fail();
  }
  if (got <= 0 || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) return fail();

  packet.resize(static_cast<std::size_t>(got));
  MessageReader reader(packet);
  const auto number = static_cast<std::uint64_t>(reader.integer());
  std::string fields = reader.text(wire::largestPacket);
  if (!reader.done() || number != number_) return fail();
  deadline_.reset();
  return WorkerReply{.failed = false, .fields = std::move(fields), .output = std::move(output_)};
}

void WorkerProcess::waitForAnswer() {
  if (!busy()) return;
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - Clock::now());
    if (left.count() <= 0) return;
    pollfd readable{.fd = socket_, .events = POLLIN};
    if (poll(&readable, 1, static_cast<int>(left.count())) != 0) return;
  }
}

std::vector<int> wire::descriptorsIn(msghdr& message) {
  std::vector<int> descriptors;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
    const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < count; ++i) {
      int descriptor = -1;
      std::memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
      descriptors.push_back(descriptor);
    }
  }
  return descriptors;
}

WorkerReply WorkerProcess::fail() {
  end();
  return {};
}

}  // namespace jumblix
