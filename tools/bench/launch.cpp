#include <stdexcept>

#include "bench/figures.hpp"
#include "bench/floor.hpp"
#include "bench/parts.hpp"
#include "bench/process.hpp"
#include "player/player.hpp"

namespace jumblix::bench {
namespace {

constexpr int numLaunches = 7;
constexpr double launchBudget = 350;

/// The new process answers with its clock's reading at the first picture.
double timeLaunch() {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answer(std::tmpfile(), std::fclose);
  const Millis start = usesProcessorTime() ? Millis{} : now();
  const bool drawn =
      answer && inOwnProcess([&] {
        dup2(fileno(answer.get()), STDOUT_FILENO);
        const char* clock = usesProcessorTime() ? processorTimeFlag : nullptr;
        return execl("/proc/self/exe", "jumblix-bench", firstPictureFlag, clock, nullptr) == 0;
      });
  Millis end{};
  if (!drawn || pread(fileno(answer.get()), &end, sizeof end, 0) != sizeof end) {
    throw std::runtime_error("the game did not start");
  }
  return (end - start).count();
}

}  // namespace

void measureLaunch() {
  std::vector<double> times(numLaunches);
  std::ranges::generate(times, timeLaunch);
  printHeading("Launch, with an empty documents folder and no window");
  print({"to the first picture", median(times), "ms", launchBudget});
}

void drawFirstPicture() {
  const OffscreenContext context(fullSize);
  Player game;
  Renderer renderer(game.platform);
  game.step();
  drawAndFinish(renderer, fullSize);
  const Millis end = now();
  std::fwrite(&end, sizeof end, 1, stdout);
}

}  // namespace jumblix::bench
