#include "platform/outside/worker_process.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/outside/message.hpp"

namespace jumblix {
namespace {

/// How often a busy worker's processor time is looked at while the game waits for it.
constexpr Millis processorLook = 20ms;

std::vector<std::string> argumentsOf(const WorkerLaunch& launch) {
  std::vector<std::string> arguments{
      launch.program.string(),
      "--parent",
      std::to_string(getpid()),
      "--memory",
      std::to_string(launch.limits.memory),
      "--processor-ms",
      std::to_string(static_cast<long long>(launch.limits.lifeProcessorTime.count()))};
  if (launch.fonts) arguments.insert(arguments.end(), {"--fonts", launch.fonts->string()});
  return arguments;
}

/// Nothing of the game's: no home, display, fonts' configuration or loader's path, which a worker
/// has no use for and which would let the machine change what it does. The sanitizers' shadow
/// counts as data, so there the worker is held to its memory by their own watch of what it has
/// resident, in which little of what it frees is held back to catch its use, and its leaks are not
/// looked for: it is ended, not taken down. That watch looks only now and then, so a single block
/// beyond its memory is refused at once, as the limit of its data refuses it elsewhere. What it has
/// resident there holds their shadow and its libraries as well, some as much again as its data.
std::vector<std::string> environmentOf(const WorkerLaunch& launch) {
  std::vector<std::string> environment;
#if defined(__SANITIZE_ADDRESS__)
  environment.push_back(
      "ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:quarantine_size_mb=8:color=never:"
      "hard_rss_limit_mb=" +
      std::to_string(2 * (launch.limits.memory >> 20)) +
      ":max_allocation_size_mb=" + std::to_string(launch.limits.memory >> 20));
  // A report says what it found without asking whether its output is a terminal, which the
  // worker may not.
  const char* undefined = std::getenv("UBSAN_OPTIONS");
  environment.push_back(std::string("UBSAN_OPTIONS=") + (undefined ? undefined : "") +
                        (undefined && *undefined ? ":" : "") + "color=never");
#else
  (void)launch;
#endif
  return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Its descriptors: the socket alone as 3, standard input and output on /dev/null, the game's own
/// error output, and nothing else, whether or not the game's close on exec.
bool describeDescriptors(posix_spawn_file_actions_t& actions, int socket) {
  return posix_spawn_file_actions_adddup2(&actions, socket, wire::workerSocket) == 0 &&
         posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
         posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
         posix_spawn_file_actions_addclosefrom_np(&actions, wire::workerSocket + 1) == 0;
}

/// No signal blocked or ignored, whatever the game does with its own.
bool describeSignals(posix_spawnattr_t& attributes) {
  sigset_t none;
  sigset_t all;
  return sigemptyset(&none) == 0 && sigfillset(&all) == 0 &&
         posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
         posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
         posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
}

/// The worker's end, blocking, on a descriptor other than its own number: a dup2 onto itself would
/// leave it closing on exec.
int workersEnd(int end) {
  int theirs = end;
  if (theirs == wire::workerSocket) {
    theirs = fcntl(end, F_DUPFD_CLOEXEC, wire::workerSocket + 1);
    close(end);
    if (theirs < 0) return -1;
  }
  const int flags = fcntl(theirs, F_GETFL);
  if (flags < 0 || fcntl(theirs, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(theirs);
    return -1;
  }
  return theirs;
}

pid_t spawn(const WorkerLaunch& launch, int theirs) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  std::vector<std::string> arguments = argumentsOf(launch);
  std::vector<std::string> environment = environmentOf(launch);
  pid_t pid = -1;
  if (!describeDescriptors(actions, theirs) || !describeSignals(attributes) ||
      posix_spawn(&pid, launch.program.c_str(), &actions, &attributes, pointersTo(arguments).data(),
                  pointersTo(environment).data()) != 0) {
    pid = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

Millis spentOn(clockid_t clock) {
  timespec spent{};
  if (clock_gettime(clock, &spent) != 0) return 0ms;
  return Millis{static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6};
}

bool sendWhole(int socket, const msghdr& message, std::size_t size) {
  ssize_t sent = 0;
  do {
    sent = sendmsg(socket, &message, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(size);
}

pid_t reap(pid_t pid, int options) {
  pid_t got = 0;
  do {
    got = waitpid(pid, nullptr, options);
  } while (got < 0 && errno == EINTR);
  return got;
}

}  // namespace

std::unique_ptr<WorkerProcess> WorkerProcess::start(const WorkerLaunch& launch) {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
    return nullptr;
  }
  const int theirs = workersEnd(ends[1]);
  const pid_t pid = theirs < 0 ? -1 : spawn(launch, theirs);
  if (theirs >= 0) close(theirs);
  if (pid < 0) {
    close(ends[0]);
    return nullptr;
  }
  const auto greetBy =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(launch.limits.startAllowance);
  return std::unique_ptr<WorkerProcess>(new WorkerProcess(pid, ends[0], greetBy));
}

WorkerProcess::WorkerProcess(pid_t pid, int socket, Clock::time_point greetBy)
    : pid_(pid), socket_(socket), greetBy_(greetBy) {
  clockid_t clock{};
  if (clock_getcpuclockid(pid, &clock) == 0) processorClock_ = clock;
}

WorkerProcess::~WorkerProcess() {
  close(socket_);
  // Ended so, it is gone within moments, unless the system is stuck in a read for it.
  if (!end()) reap(pid_, 0);
}

bool WorkerProcess::end() {
  if (!reaped_) {
    kill(pid_, SIGKILL);
    reaped_ = reap(pid_, WNOHANG) == pid_;
  }
  failed_ = true;
  if (!greeting_) greeting_ = WorkerTrouble::silent;
  deadline_.reset();
  output_.reset();
  return reaped_;
}

Millis WorkerProcess::processorTimeSpent() const {
  return processorClock_ && !reaped_ ? spentOn(*processorClock_) : 0ms;
}

std::optional<WorkerTrouble> WorkerProcess::greeting() {
  if (greeting_) return greeting_;
  wire::Packet packet;
  const wire::Arrival arrival = wire::receive(socket_, packet, false);
  for (const int descriptor : packet.descriptors) close(descriptor);
  if (arrival == wire::Arrival::nothing && Clock::now() < greetBy_) return std::nullopt;
  WorkerTrouble trouble = WorkerTrouble::silent;
  if (arrival == wire::Arrival::packet) {
    const std::optional<wire::Greeting> greeting = wire::Greeting::read(packet.bytes);
    trouble = !greeting                          ? WorkerTrouble::garbled
              : greeting->build != wire::build() ? WorkerTrouble::otherBuild
              : !greeting->confined              ? WorkerTrouble::unconfined
                                                 : WorkerTrouble::none;
  }
  if (trouble != WorkerTrouble::none) end();
  greeting_ = trouble;
  return greeting_;
}

bool WorkerProcess::give(std::uint64_t number, WorkerJob& job, Millis processorTime,
                         Millis deadline) {
  if (failed_ || busy() || greeting_ != WorkerTrouble::none) return false;
  const std::string packet = wire::JobHead{.number = number,
                                           .kind = job.fields.kind(),
                                           .hasInput = job.input.has_value(),
                                           .hasOutput = job.output != nullptr,
                                           .fields = job.fields.bytes()}
                                 .write();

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
  if (packet.size() > worker_limits::largestPacket) {
    failed_ = true;
    return false;
  }
  if (!sendWhole(socket_, message, packet.size())) {
    failed_ = true;
    return false;
  }
  job.input.reset();
  number_ = number;
  output_ = job.output;
  processorBy_ = processorTimeSpent() + processorTime;
  deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(deadline);
  return true;
}

std::optional<WorkerReply> WorkerProcess::answer() {
  if (!busy()) return std::nullopt;
  wire::Packet packet;
  const wire::Arrival arrival = wire::receive(socket_, packet, false);
  // A worker has no descriptor to send.
  for (const int descriptor : packet.descriptors) close(descriptor);
  if (arrival == wire::Arrival::nothing) {
    // Processor time is what the job takes; wall time also counts a machine busy with others.
    if (Clock::now() < *deadline_ && processorTimeSpent() <= processorBy_) return std::nullopt;
    return fail();
  }
  if (arrival == wire::Arrival::broken) return fail();
  std::optional<wire::AnswerHead> head = wire::AnswerHead::read(packet.bytes);
  if (!head || head->number != number_) return fail();
  deadline_.reset();
  return WorkerReply{
      .failed = false, .fields = std::move(head->fields), .output = std::move(output_)};
}

void WorkerProcess::waitForAnswer() {
  while (!failed_ && (busy() || !greeting_)) {
    const Clock::time_point until = busy() ? *deadline_ : greetBy_;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return;
    const auto look =
        std::min<long long>(left.count(), static_cast<long long>(processorLook.count()));
    pollfd readable{.fd = socket_, .events = POLLIN};
    if (poll(&readable, 1, static_cast<int>(look)) != 0) return;
    if (busy() && processorTimeSpent() > processorBy_) return;
  }
}

wire::Arrival wire::receive(int socket, Packet& packet, bool wait) {
  packet.bytes.assign(worker_limits::largestPacket, '\0');
  packet.descriptors.clear();
  // Room for more descriptors than a job has, so that those which should not come are closed.
  alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int) * 8)> control{};
  iovec data{.iov_base = packet.bytes.data(), .iov_len = packet.bytes.size()};
  msghdr message{.msg_iov = &data,
                 .msg_iovlen = 1,
                 .msg_control = control.data(),
                 .msg_controllen = control.size()};
  ssize_t got = 0;
  do {
    got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC | (wait ? 0 : MSG_DONTWAIT));
  } while (got < 0 && errno == EINTR);
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
    const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < count; ++i) {
      int descriptor = -1;
      std::memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
      packet.descriptors.push_back(descriptor);
    }
  }
  if (got < 0 && !wait && (errno == EAGAIN || errno == EWOULDBLOCK)) return Arrival::nothing;
  if (got <= 0 || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) {
    for (const int descriptor : packet.descriptors) close(descriptor);
    packet.descriptors.clear();
    return Arrival::broken;
  }
  packet.bytes.resize(static_cast<std::size_t>(got));
  return Arrival::packet;
}

bool wire::send(int socket, std::string_view bytes) {
  iovec data{.iov_base = const_cast<char*>(bytes.data()), .iov_len = bytes.size()};
  msghdr message{.msg_iov = &data, .msg_iovlen = 1};
  return sendWhole(socket, message, bytes.size());
}

WorkerReply WorkerProcess::fail() {
  end();
  return {};
}

}  // namespace jumblix
