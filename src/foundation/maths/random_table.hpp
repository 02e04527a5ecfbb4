#pragma once

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "foundation/log.hpp"
#include "platform/core/random.hpp"

namespace jumblix {

enum class BagOrder { shuffled, inOrder };

/// A shuffle bag, for variants that should not repeat soon. Every value comes once a cycle, and a
/// bag of distinct values never gives the same one twice in a row.
template <class T = int>
class RandomTable {
public:
  RandomTable(const Platform& platform, std::vector<T> values, BagOrder order = BagOrder::shuffled)
      : platform_(&platform), cycle_(values.rbegin(), values.rend()), order_(order) {
    refill();
  }

  bool empty() const { return cycle_.empty(); }

  /// A bag without values gives a warning and T's default.
  T giveRandomValue() {
    if (empty()) {
      mOut(*platform_, "WARNING: in M.giveRandomValue randomTable is empty");
      return T();
    }
    T value = std::move(left_.back());
    left_.pop_back();
    if (left_.empty()) {
      refill();
      avoidRepeating(value);
    }
    return value;
  }

private:
  void refill() {
    left_ = cycle_;
    if (order_ == BagOrder::shuffled) platform_->random.shuffle(left_);
  }

  void avoidRepeating(const T& given) {
    if (left_.size() < 2 || left_.back() != given) return;
    if (left_.size() == 2) return left_.pop_back();
    std::iter_swap(left_.rbegin(), left_.rbegin() + 1);
  }

  const Platform* platform_;
  std::vector<T> cycle_;  // Both are drawn from the end.
  std::vector<T> left_;
  BagOrder order_;
};

/// A bag of the numbers 1 to `count`.
inline RandomTable<int> createRandomTable(const Platform& platform, int count,
                                          BagOrder order = BagOrder::shuffled) {
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), 1);
  return {platform, std::move(numbers), order};
}

template <class T>
RandomTable<T> createRandomTable(const Platform& platform, std::vector<T> values,
                                 BagOrder order = BagOrder::shuffled) {
  return {platform, std::move(values), order};
}

template <class T>
RandomTable<T> createRandomTable(const Platform& platform, std::initializer_list<T> values,
                                 BagOrder order = BagOrder::shuffled) {
  return {platform, values, order};
}

}  // namespace jumblix
