/*
 * Reads the clocks, reduces lists of times to one value and prints figures beside their budgets.
 * Two flags hold for the whole process: one picks the clock, the other remembers a missed budget.
 * Neither is ever cleared, so the clock must be chosen before the first reading that is to be
 * compared.
 */
#include "bench/figures.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

#include <fmt/core.h>
#include <sys/resource.h>

namespace jumblix::bench {
namespace {

bool byProcessorTime = false;
bool missed = false;

Millis read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

void useProcessorTime() {
  byProcessorTime = true;
}

bool usesProcessorTime() {
  return byProcessorTime;
}

Millis now() {
  if (!byProcessorTime) return read(CLOCK_MONOTONIC);
  static const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  const Millis own = read(CLOCK_THREAD_CPUTIME_ID);
  // The thread's clock was read first, so the difference cannot be negative. With 4 cores, 10 ms
  // here and 50 ms in the whole process give 10 + 40 / 4 = 20 ms.
  return own + (read(CLOCK_PROCESS_CPUTIME_ID) - own) / cores;
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Half of 7 values gives ceil(3.5) - 1, index 3. For an empty list the index wraps and `at`
  // throws.
  return values.at(static_cast<std::size_t>(std::ceil(share * std::ssize(values))) - 1);
}

double median(std::vector<double> values) {
  return percentile(std::move(values), 0.5);
}

void printHeading(std::string_view heading) {
  fmt::print("\n{}\n", heading);
}

void print(const Figure& figure) {
  const bool over = figure.budget && figure.value > *figure.budget;
  missed = missed || over;
  const std::string budget = figure.budget ? fmt::format("of {:.3g}", *figure.budget) : "";
  fmt::print("  {:<34}{:8.2f} {:<9}{:<8}{:<8}{}\n", figure.what, figure.value, figure.unit, budget,
             over ? "MISSED" : "", figure.note);
}

bool allWithinBudget() {
  return !missed;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace jumblix::bench
