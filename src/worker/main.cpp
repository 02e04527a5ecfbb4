#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/text.hpp"
#include "platform/outside/worker_process.hpp"
#include "worker/confine.hpp"
#include "worker/page/page_session.hpp"
#include "worker/serve.hpp"

namespace jumblix {
namespace {

/// What the game tells its worker.
struct Flags {
  pid_t parent = 0;
  std::string fonts;
  std::size_t memory = WorkerLimits{}.memory;
  Millis processorTime = worker_limits::lifeProcessorTime;
};

/// The whole of `text` as a whole number from `least` to `most`, or nothing.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, Number least, Number most) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < least || number > most)
    return std::nullopt;
  return number;
}

/// Nothing unless each flag is one of the game's, with a fair value, and the game named itself.
std::optional<Flags> flagsOf(int argc, char** argv) {
  Flags flags;
  if (argc % 2 == 0) return std::nullopt;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::string_view value = argv[i + 1];
    if (flag == "--parent") {
      const auto pid = wholeNumber<pid_t>(value, 1, std::numeric_limits<pid_t>::max());
      if (!pid) return std::nullopt;
      flags.parent = *pid;
    } else if (flag == "--fonts") {
      flags.fonts = value;
    } else if (flag == "--memory") {
      const auto memory = wholeNumber<std::size_t>(value, worker_limits::leastFlagMemory,
                                                   worker_limits::mostFlagMemory);
      if (!memory) return std::nullopt;
      flags.memory = *memory;
    } else if (flag == "--processor-ms") {
      const auto time = wholeNumber<long long>(
          value, 1, static_cast<long long>(worker_limits::mostFlagProcessorTime.count()));
      if (!time) return std::nullopt;
      flags.processorTime = Millis{static_cast<double>(*time)};
    } else {
      return std::nullopt;
    }
  }
  if (flags.parent == 0) return std::nullopt;
  return flags;
}

}  // namespace
}  // namespace jumblix

// The game's worker, which it starts itself. It reads nothing but what the game hands it.
int main(int argc, char** argv) {
  using namespace jumblix;
  const std::optional<Flags> flags = flagsOf(argc, argv);
  if (!flags) {
    std::fprintf(stderr, "jumblix-worker: started by the game alone\n");
    return 2;
  }
  // First of all, and by the game's own word of who it is: one that has gone already has left
  // the worker to another parent.
  if (!endWithGame(flags->parent)) return 2;
  shareOneHeap();
  // Only a worker that sets text is handed the fonts, since opening them all takes a while.
  std::optional<Fonts> fonts;
  if (!flags->fonts.empty()) {
    fonts.emplace(flags->fonts).openEveryFont();
    PageSession::prepare();
  }
  const WorkerSetup setup{.fonts = fonts ? &*fonts : nullptr};
  const Confinement confined =
      confine({.memory = flags->memory, .processorTime = flags->processorTime});
  const int result = serve(wire::workerSocket, setup, confined);
  std::fflush(nullptr);
  std::_Exit(result);  // What it holds goes with the process.
}
