#include "platform/outside/worker_process.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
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

constexpr std::string_view nameOf(WorkerKind kind) {
  switch (kind) {
    case WorkerKind::pictures: return "pictures";
    case WorkerKind::film: return "film";
    case WorkerKind::page: return "page";
  }
  return "";
}

constexpr int mostThreadsOf(WorkerKind kind) {
  switch (kind) {
    case WorkerKind::pictures: return worker_limits::pictureThreads;
    case WorkerKind::film: return worker_limits::filmThreads;
    case WorkerKind::page: return worker_limits::pageThreads;
  }
  return 1;
}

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

/// Its descriptors: the socket alone as 3, standard input and output on /dev/null, error output
/// its own pipe, and nothing else, whether or not the game's close on exec.
bool describeDescriptors(posix_spawn_file_actions_t& actions, int socket, int errors) {
  return posix_spawn_file_actions_adddup2(&actions, socket, wire::workerSocket) == 0 &&
         posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO) == 0 &&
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

/// The worker's end, blocking, on a descriptor above those that it is given: a dup2 onto itself
/// would leave it closing on exec, and one onto another of them would close it.
int workersEnd(int end) {
  int theirs = end;
  if (theirs <= wire::workerSocket) {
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

pid_t spawn(const WorkerLaunch& launch, int theirs, int theirErrors) {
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
  if (!describeDescriptors(actions, theirs, theirErrors) || !describeSignals(attributes) ||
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

/// Of the system's file about a process, those of its threads and of what it has resident.
struct Usage {
  long long threads = 0;
  std::size_t resident = 0;
};

std::optional<Usage> usageOf(int status) {
  std::array<char, 1024> bytes{};
  ssize_t got = 0;
  do {
    got = pread(status, bytes.data(), bytes.size() - 1, 0);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return std::nullopt;
  // Its name, in brackets, may hold anything; what follows are numbers, the state first.
  const std::string_view text(bytes.data(), static_cast<std::size_t>(got));
  const std::size_t named = text.rfind(')');
  if (named == std::string_view::npos) return std::nullopt;
  constexpr int threadsField = 17;
  constexpr int residentField = 21;
  std::istringstream fields(std::string(text.substr(named + 1)));
  std::string field;
  Usage usage;
  for (int i = 0; i <= residentField && fields >> field; ++i) {
    if (i == threadsField) usage.threads = std::atoll(field.c_str());
    if (i == residentField) {
      usage.resident = static_cast<std::size_t>(std::max(0LL, std::atoll(field.c_str()))) *
                       static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
      return usage;
    }
  }
  return std::nullopt;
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
  // The game's end of the pipe never blocks; the worker's does, so that a worker that says more
  // than the game takes waits on itself.
  std::array<int, 2> errors{};
  if (pipe2(errors.data(), O_CLOEXEC) != 0) {
    close(ends[0]);
    close(ends[1]);
    return nullptr;
  }
  const int flags = fcntl(errors[0], F_GETFL);
  const int theirs = workersEnd(ends[1]);
  const int theirErrors = workersEnd(errors[1]);
  const pid_t pid = theirs < 0 || theirErrors < 0 || flags < 0 ||
                            fcntl(errors[0], F_SETFL, flags | O_NONBLOCK) != 0
                        ? -1
                        : spawn(launch, theirs, theirErrors);
  if (theirs >= 0) close(theirs);
  if (theirErrors >= 0) close(theirErrors);
  if (pid < 0) {
    close(ends[0]);
    close(errors[0]);
    return nullptr;
  }
  // Its number stays its own until it is reaped, by the game alone.
  const std::string status = "/proc/" + std::to_string(pid) + "/stat";
  const int statusFile = ::open(status.c_str(), O_RDONLY | O_CLOEXEC);
  return std::unique_ptr<WorkerProcess>(new WorkerProcess(
      pid, {.socket = ends[0], .errors = errors[0], .status = statusFile}, launch));
}

WorkerProcess::WorkerProcess(pid_t pid, Ends ends, const WorkerLaunch& launch)
    : pid_(pid),
      socket_(ends.socket),
      errors_(ends.errors),
      status_(ends.status),
      kind_(launch.kind),
      told_(launch.errors),
      mostThreads_(mostThreadsOf(launch.kind)),
      mostResident_(worker_limits::residentDataShare * launch.limits.memory +
                    worker_limits::residentBeyondData),
      lineCreditAt_(Clock::now()),
      greetBy_(Clock::now() +
               std::chrono::duration_cast<Clock::duration>(launch.limits.startAllowance)) {
  clockid_t clock{};
  if (clock_getcpuclockid(pid, &clock) == 0) processorClock_ = clock;
  nextLook_ = lookedAt_ = Clock::now();
}

WorkerProcess::~WorkerProcess() {
  close(socket_);
  // Ended so, it is gone within moments, unless the system is stuck in a read for it.
  if (!end()) reap(pid_, 0);
  if (status_ >= 0) close(status_);
}

bool WorkerProcess::end() {
  if (errors_ >= 0) {
    // What it said before it was ended, or as it ended itself.
    drainErrors();
    endLine();
    close(std::exchange(errors_, -1));
  }
  if (!reaped_) {
    kill(pid_, SIGKILL);
    reaped_ = reap(pid_, WNOHANG) == pid_;
  }
  failed_ = true;
  if (!greeting_) greeting_ = WorkerTrouble::silent;
  lost_ = lost_ || busy();
  deadline_.reset();
  output_.reset();
  return reaped_;
}

bool WorkerProcess::watch() {
  if (failed_) return !overstep_;
  drainErrors();
  const Clock::time_point now = Clock::now();
  if (!failed_ && now >= nextLook_) {
    nextLook_ = now + std::chrono::duration_cast<Clock::duration>(worker_limits::workerLook);
    look(now);
  }
  return !overstep_;
}

void WorkerProcess::look(Clock::time_point now) {
  if (!idleWithin(now)) return overstep(Overstep::idleTime);
  if (busy() && processorTimeSpent() > processorBy_) return overstep(Overstep::jobTime);
  const std::optional<Usage> usage = status_ >= 0 ? usageOf(status_) : std::nullopt;
  if (!usage) return;
  if (usage->threads > mostThreads_) return overstep(Overstep::threads);
  if (usage->resident > mostResident_) return overstep(Overstep::resident);
}

void WorkerProcess::waitsFromNow() {
  lookedAt_ = Clock::now();
  spentAtLook_ = processorTimeSpent();
  idleCredit_ = worker_limits::idleProcessorTime;
}

bool WorkerProcess::idleWithin(Clock::time_point now) {
  const Millis spent = processorTimeSpent();
  // Before its greeting it is starting, which its start's allowance bounds, and it has read no
  // outside bytes yet.
  if (greeting_ == WorkerTrouble::none && !busy()) {
    const Millis waited = std::chrono::duration_cast<Millis>(now - lookedAt_);
    idleCredit_ = std::min(idleCredit_ + waited * worker_limits::idleProcessorShare,
                           worker_limits::idleProcessorTime) -
                  std::max(spent - spentAtLook_, Millis{});
  }
  lookedAt_ = now;
  spentAtLook_ = spent;
  return idleCredit_ >= Millis{};
}

void WorkerProcess::overstep(Overstep overstep) {
  if (overstep_) return;
  overstep_ = overstep;
  end();
  if (!told_) return;
  const std::string worker = fmt::format("jumblix: its {} worker ", nameOf(kind_));
  switch (overstep) {
    case Overstep::jobTime:
      return told_->tell(worker + "spent more processor time than its job may, and was ended");
    case Overstep::idleTime:
      return told_->tell(worker + "spent processor time with no job, and was ended");
    case Overstep::threads:
      return told_->tell(worker +
                         fmt::format("made more than {} threads, and was ended", mostThreads_));
    case Overstep::resident:
      return told_->tell(
          worker + fmt::format("had more than {} MB resident, and was ended", mostResident_ >> 20));
    case Overstep::errorOutput:
      return told_->tell(worker + "said more on its error output than it may, and was ended");
  }
}

void WorkerProcess::drainErrors() {
  std::array<char, 4096> bytes{};
  while (errors_ >= 0 && !overstep_) {
    const ssize_t got = read(errors_, bytes.data(), bytes.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    for (const char byte : std::string_view(bytes.data(), static_cast<std::size_t>(got))) {
      if (!takeError(byte)) return;
    }
  }
}

bool WorkerProcess::takeError(char byte) {
  if (++said_ > worker_limits::errorBytes) {
    overstep(Overstep::errorOutput);
    return false;
  }
  if (byte == '\n') {
    endLine();
  } else if (line_.size() < worker_limits::longestErrorLine) {
    // Nothing that a terminal would take as a command.
    if (byte == '\t') line_ += ' ';
    if (byte >= ' ' && byte <= '~') line_ += byte;
  }
  return !overstep_;
}

void WorkerProcess::endLine() {
  if (line_.empty()) return;
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - lineCreditAt_).count();
  lineCreditAt_ = now;
  lineCredit_ = std::min<double>(lineCredit_ + seconds * worker_limits::errorLinesASecond,
                                 worker_limits::errorLinesAtOnce);
  if (lineCredit_ < 1) return overstep(Overstep::errorOutput);
  lineCredit_ -= 1;
  if (told_) told_->tell(fmt::format("jumblix: {} worker: {}", nameOf(kind_), line_));
  line_.clear();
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
  if (trouble == WorkerTrouble::none) waitsFromNow();
  return greeting_;
}

bool WorkerProcess::give(std::uint64_t number, WorkerJob& job, Millis processorTime,
                         Millis deadline) {
  if (failed_ || busy() || greeting_ != WorkerTrouble::none) return false;
  // What it spent since the last look counts as waiting, as it was.
  if (!idleWithin(Clock::now())) {
    overstep(Overstep::idleTime);
    return false;
  }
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
  if (std::exchange(lost_, false)) return WorkerReply{};
  if (!busy()) return std::nullopt;
  wire::Packet packet;
  const wire::Arrival arrival = wire::receive(socket_, packet, false);
  // A worker has no descriptor to send.
  for (const int descriptor : packet.descriptors) close(descriptor);
  if (arrival == wire::Arrival::nothing) {
    // Processor time is what the job takes; wall time also counts a machine busy with others.
    if (Clock::now() >= *deadline_) return fail();
    if (processorTimeSpent() <= processorBy_) return std::nullopt;
    overstep(Overstep::jobTime);
    return fail();
  }
  if (arrival == wire::Arrival::broken) return fail();
  std::optional<wire::AnswerHead> head = wire::AnswerHead::read(packet.bytes);
  if (!head || head->number != number_) return fail();
  deadline_.reset();
  waitsFromNow();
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
    // What it says is passed on meanwhile, so that it cannot wait on the game.
    std::array<pollfd, 2> readable{pollfd{.fd = socket_, .events = POLLIN},
                                   pollfd{.fd = errors_, .events = POLLIN}};
    if (poll(readable.data(), readable.size(), static_cast<int>(look)) < 0 && errno != EINTR) {
      return;
    }
    if (readable[0].revents != 0 || !watch()) return;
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
  lost_ = false;
  return {};
}

void ErrorOutput::tell(std::string_view line) {
  if (waitingBytes_ + line.size() + 1 > worker_limits::errorOutputWaiting) return;
  waiting_.push_back(std::string(line) + "\n");
  waitingBytes_ += waiting_.back().size();
  flush();
}

void ErrorOutput::flush() {
  // A line at a time, each no longer than a pipe takes whole once it has room for any.
  while (!waiting_.empty()) {
    pollfd writable{.fd = STDERR_FILENO, .events = POLLOUT};
    if (poll(&writable, 1, 0) != 1 || (writable.revents & POLLOUT) == 0) {
      // One that is closed or broken takes nothing, now or later.
      if (writable.revents & (POLLERR | POLLHUP | POLLNVAL)) {
        waiting_.clear();
        waitingBytes_ = 0;
      }
      return;
    }
    std::string& line = waiting_.front();
    const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    if (written < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (written > 0 && static_cast<std::size_t>(written) < line.size()) {
      line.erase(0, static_cast<std::size_t>(written));
      waitingBytes_ -= static_cast<std::size_t>(written);
      continue;
    }
    waitingBytes_ -= line.size();
    waiting_.pop_front();
  }
}

}  // namespace jumblix
