#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/outside/film_job.hpp"
#include "platform/outside/message.hpp"
#include "platform/outside/page_job.hpp"
#include "platform/outside/worker_process.hpp"

extern char** environ;  // NOLINT(readability-redundant-declaration)

// A worker for the tests of the game's side, which speaks the wire but does as its first argument
// says rather than work:
//   serve                 greets, and answers every job with no fields
//   sleep MS              the same, after that long a wait for each job
//   spin                  greets, then spends processor time on its first job for good
//   burn MS               greets, and spends that much processor time on each job before it answers
//   report FILE           writes its descriptors, environment and signals to the file, then serves
//   unconfined            greets saying that it is not confined, and then serves
//   other-build           greets as another build, and then serves
//   garbage               greets with bytes that are no greeting, and then serves
//   silent                never greets
//   late MS               greets after that long, then serves
//   hang, die, nonsense   greets, then on its first job hangs, exits or answers out of turn
//   idle-spin             answers its first job, then spends processor time with no job
//   threads N             makes that many more threads on its first job, which wait, and answers
//   resident MB           touches that much memory that it shares on its first job, and answers
//   say                   writes a line with control characters on its error output, held as the
//                         worker holds itself, to no file, then serves
//   flood                 serves, while a thread writes lines on its error output without end
//   page                  greets, and lays out a tall page whose first picture is not drawn
//   beginning FILE        greets, and lays out a red page that waits for its sheet; opened to lay
//                         out its beginning first, it exits when asked for the whole. Notes in the
//                         file whether each opening laid out its beginning first
//   film FILE             greets, and plays a white film, noting in the file the memory of each
//                         picture
// What follows the mode is what the game started it with.
namespace {

using namespace jumblix;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

void send(std::string_view bytes) {
  if (!wire::send(wire::workerSocket, bytes)) std::_Exit(3);
}

void greet(std::string build, bool confined) {
  send(wire::Greeting{.build = std::move(build), .confined = confined}.write());
}

struct FakeJob {
  wire::JobHead head;
  std::optional<SharedMemory> output;
};

/// The next job, its input closed; nothing once the game has gone.
std::optional<FakeJob> nextJob() {
  wire::Packet packet;
  if (wire::receive(wire::workerSocket, packet, true) != wire::Arrival::packet) return std::nullopt;
  std::optional<wire::JobHead> head = wire::JobHead::read(packet.bytes);
  if (!head) std::_Exit(3);
  FakeJob job{*head, std::nullopt};
  if (head->hasOutput && !packet.descriptors.empty()) {
    job.output = SharedMemory::adopt(packet.descriptors.back());
    packet.descriptors.pop_back();
  }
  for (const int descriptor : packet.descriptors) close(descriptor);
  return job;
}

void burn(std::chrono::milliseconds time) {
  const std::clock_t until =
      std::clock() + static_cast<std::clock_t>(time.count() * CLOCKS_PER_SEC / 1000);
  while (std::clock() < until) {
  }
}

int serve(std::chrono::milliseconds wait, std::chrono::milliseconds spend = {}) {
  while (std::optional<FakeJob> job = nextJob()) {
    std::this_thread::sleep_for(wait);
    burn(spend);
    send(wire::AnswerHead{.number = job->head.number}.write());
  }
  return 0;
}

/// A film of four seconds whose pictures are white, which notes the memory that each is drawn into.
int serveFilm(const fs::path& notes) {
  while (std::optional<FakeJob> job = nextJob()) {
    std::string answer;
    if (job->head.kind == JobKind::openFilm) {
      answer = FilmOpened{.found = true, .duration = 4s, .width = 4, .height = 4}.write();
    } else if (job->head.kind == JobKind::filmPicture && job->output) {
      struct stat status {};
      fstat(job->output->descriptor(), &status);
      std::ofstream(notes, std::ios::app) << status.st_ino << "\n";
      std::ranges::fill(job->output->bytes(), std::byte{255});
      answer = FilmPictureDrawn{.shown = true}.write();
    } else {
      answer = FilmSoundGiven{}.write();
    }
    send(wire::AnswerHead{.number = job->head.number, .fields = answer}.write());
  }
  return 0;
}

void answerLayout(FakeJob& job, const PageLayout& layout) {
  const std::span<std::byte> output = job.output->bytes();
  const std::string bytes = layout.write(output.size());
  std::memcpy(output.data(), bytes.data(), std::min(bytes.size(), output.size()));
  send(wire::AnswerHead{.number = job.head.number, .fields = PageLaidOut{bytes.size()}.write()}
           .write());
}

/// Red, opaque, in every pixel of the output.
void fillRed(std::span<std::byte> output) {
  for (std::size_t at = 0; at + 4 <= output.size(); at += 4) {
    output[at] = output[at + 3] = std::byte{255};
  }
}

/// A tall page, of which the first picture is not drawn and every later one is red.
int servePage() {
  bool drawnOnce = false;
  while (std::optional<FakeJob> job = nextJob()) {
    if (!job->output) std::_Exit(3);
    if (job->head.kind != JobKind::pageDraw) {
      answerLayout(*job, PageLayout{.title = "Tall", .height = 5000});
      continue;
    }
    if (drawnOnce) fillRed(job->output->bytes());
    const std::string answer = PageDrawn{.drawn = std::exchange(drawnOnce, true)}.write();
    send(wire::AnswerHead{.number = job->head.number, .fields = answer}.write());
  }
  return 0;
}

int serveBeginning(const fs::path& notes) {
  PageLayout layout{.title = "Red", .height = 5000};
  bool beginningFirst = false;
  while (std::optional<FakeJob> job = nextJob()) {
    if (!job->output) std::_Exit(3);
    MessageReader fields(job->head.fields);
    if (job->head.kind == JobKind::pageOpen) {
      const std::optional<PageOpening> opening = PageOpening::read(fields);
      if (!opening) std::_Exit(3);
      beginningFirst = opening->beginningFirst;
      std::ofstream(notes, std::ios::app) << beginningFirst << "\n";
      const std::string_view page = opening->address;
      layout.wanted = {{PageResourceKind::styleSheet,
                        std::string(page.substr(0, page.rfind('/') + 1)) + "sheet.css"}};
      layout.waiting = true;
      answerLayout(*job, layout);
    } else if (job->head.kind == JobKind::pageResource) {
      layout.waiting = false;
      layout.partial = beginningFirst;
      answerLayout(*job, layout);
    } else if (job->head.kind == JobKind::pageDraw) {
      fillRed(job->output->bytes());
      send(wire::AnswerHead{.number = job->head.number, .fields = PageDrawn{.drawn = true}.write()}
               .write());
    } else {
      return 3;
    }
  }
  return 0;
}

/// Does as that mode says on its first job, which it answers, and holds it or spins with no job.
int afterFirstJob(std::string_view mode, int amount) {
  std::optional<FakeJob> job = nextJob();
  if (!job) return 3;
  if (mode == "threads") {
    for (int i = 0; i < amount; ++i) {
      std::thread([] { std::this_thread::sleep_for(std::chrono::seconds(30)); }).detach();
    }
  } else if (mode == "resident") {
    const std::size_t size = static_cast<std::size_t>(amount) << 20;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return 3;
    std::memset(memory, 1, size);
  }
  send(wire::AnswerHead{.number = job->head.number}.write());
  volatile unsigned long long spent = 0;
  while (mode == "idle-spin") spent = spent + 1;
  std::this_thread::sleep_for(std::chrono::seconds(30));
  return 0;
}

void say() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_FSIZE, &none);
  signal(SIGXFSZ, SIG_IGN);
  constexpr std::string_view line =
      "\x1b]0;a title\x07"
      "a line\tof its own\x1b[2J\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

void report(const fs::path& file) {
  std::ostringstream out;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    out << "fd " << entry.path().filename().string() << " "
        << fs::read_symlink(entry.path(), error).string() << "\n";
  }
  for (char** entry = environ; *entry; ++entry) out << "env " << *entry << "\n";
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigBlk:") || line.starts_with("SigIgn:")) out << line << "\n";
  }
  std::ofstream(file) << out.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const std::string_view argument = argc > 2 ? argv[2] : "";
  const std::string build(wire::build());
  if (mode == "silent") {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
  if (mode == "report") report(fs::path(argument));
  if (mode == "say") say();
  if (mode == "late") std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
  if (mode == "unconfined") {
    greet(build, false);
  } else if (mode == "other-build") {
    greet(build + "+", true);
  } else if (mode == "garbage") {
    send("garbage");
  } else {
    greet(build, true);
  }
  if (mode == "page") return servePage();
  if (mode == "beginning") return serveBeginning(fs::path(argument));
  if (mode == "idle-spin" || mode == "threads" || mode == "resident") {
    return afterFirstJob(mode, std::atoi(std::string(argument).c_str()));
  }
  if (mode == "flood") {
    std::thread([] {
      constexpr std::string_view line = "a line that goes on and on and on\n";
      while (write(STDERR_FILENO, line.data(), line.size()) > 0) {
      }
    }).detach();
  }
  if (mode == "film") return serveFilm(fs::path(argument));
  if (mode == "burn") return serve({}, std::chrono::milliseconds(std::atoi(argv[2])));
  if (mode == "sleep") return serve(std::chrono::milliseconds(std::atoi(argv[2])));
  if (mode == "spin" || mode == "hang" || mode == "die" || mode == "nonsense") {
    std::optional<FakeJob> job = nextJob();
    if (!job || mode == "die") return 3;
    if (mode == "nonsense") send(wire::AnswerHead{.number = job->head.number + 1}.write());
    volatile unsigned long long spent = 0;
    while (mode == "spin") spent = spent + 1;
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
  return serve({});
}
