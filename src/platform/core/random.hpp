#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace jumblix {

/// The game's one random generator. A seed gives the same draws on every machine.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  void reseed(std::uint64_t seed) { state_ = seed; }

  /// A whole number from `low` to `high`, both included; `low` when the range is empty.
  int between(int low, int high);
  /// A whole number from 1 to `count`.
  int upTo(int count) { return between(1, count); }
  bool oneIn(int count) { return upTo(count) == 1; }
  /// A real number from `low` up to, but not including, `high`.
  double real(double low = 0, double high = 1);

  /// One element of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
  }

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[between(0, i)]);
    }
  }

private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace jumblix
