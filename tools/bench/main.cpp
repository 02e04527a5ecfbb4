/*
 * Turns the command line into a list of parts and runs each in a process of its own, in the order
 * given. That keeps the peak memory and the missed budgets of one part out of the next. The same
 * program also serves as the launched game: the first-picture flags are handled before any part is
 * looked up.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "bench/figures.hpp"
#include "bench/floor.hpp"
#include "bench/parts.hpp"
#include "bench/process.hpp"

namespace jumblix::bench {
namespace {

constexpr const char* usage =
    "usage: jumblix-bench [--cpu] [launch] [places] [list] [page] [tour] [small-tour]\n"
    "Plays the game and prints what it costs beside its budgets; exits with 1 if one is missed.\n"
    "  --cpu  for a busy machine: estimate frames from processor time\n"
    "  page   also times the pages that the file JUMBLIX_BENCH_PAGES lists, a folder and a page "
    "of\n"
    "         it on each line, where that is set\n";

struct Part {
  std::string_view name;
  void (*measure)();
};

constexpr std::array<Part, 6> parts{{{"launch", measureLaunch},
                                     {"places", measurePlaces},
                                     {"list", measureList},
                                     {"page", measurePage},
                                     {"tour", [] { measureTour(fullSize, 400); }},
                                     {"small-tour", [] {
                                        measureTour({1024, 768}, 180);
                                      }}}};

bool passes(const Part& part) {
  try {
    part.measure();
  } catch (const std::exception& error) {
    fmt::print(stderr, "jumblix-bench: {}: {}\n", part.name, error.what());
    return false;
  }
  // The scenarios are built on test fixtures, whose failed expectations may be recorded without
  // throwing, so they are asked for here.
  return allWithinBudget() && !testing::Test::HasFailure();
}

int run(std::vector<std::string_view> arguments) {
  // Taken out first, so that it may stand anywhere and the first-picture modes already answer from
  // the chosen clock.
  if (std::erase(arguments, processorTimeFlag) > 0) useProcessorTime();
  if (std::erase(arguments, firstPictureFlag) > 0) {
    drawFirstPicture();
    return 0;
  }
  if (arguments.size() == 2 && arguments[0] == firstPictureInWindowFlag) {
    showFirstPictureInWindow(std::string(arguments[1]));
    return 1;  // The game ended before it showed anything.
  }

  std::vector<Part> chosen;
  for (const std::string_view argument : arguments) {
    const auto* part = std::ranges::find(parts, argument, &Part::name);
    if (part == parts.end()) {
      std::fputs(usage, stderr);
      // Nothing has run yet, so one unknown name stops the parts named before it too.
      return argument == "--help" ? 0 : 2;
    }
    chosen.push_back(*part);
  }
  if (chosen.empty()) chosen.assign(parts.begin(), parts.end());

  const auto fails = [](const Part& part) { return !inOwnProcess([&] { return passes(part); }); };
  // Counting goes through the whole list, so a part that fails does not keep later ones from
  // running.
  return std::ranges::count_if(chosen, fails) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace jumblix::bench

int main(int argc, char** argv) {
  // Each line goes out as it ends, even into a pipe or file, so text is not left in a buffer when
  // a process is split off. This must come before any output.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return jumblix::bench::run({argv + 1, argv + argc});
}
