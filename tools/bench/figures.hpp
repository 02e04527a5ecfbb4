#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"

namespace jumblix::bench {

/// From now on `now` estimates what a quiet machine would take: the processor time of this thread,
/// and that of the renderer's threads spread over all cores. Waiting for the disk is left out.
void useProcessorTime();
bool usesProcessorTime();
inline constexpr const char* processorTimeFlag = "--cpu";
Millis now();

Millis timeOf(const auto& work) {
  const Millis start = now();
  work();
  return now() - start;
}

/// The least value that this share of them does not exceed.
double percentile(std::vector<double> values, double share);
double median(std::vector<double> values);

struct Figure {
  std::string_view what;
  double value = 0;
  std::string_view unit;
  std::optional<double> budget;
  std::string_view note;
};

void printHeading(std::string_view heading);
void print(const Figure& figure);
/// Of the figures that this process has printed.
bool allWithinBudget();
/// The most memory that this process has held.
double peakMegabytes();

}  // namespace jumblix::bench
