#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/random.hpp"

namespace jumblix {

/// A value that is listed three times has three chances. An empty list gives the type's default.
template <class List>
auto randChoose(Random& random, const List& list) {
  return std::empty(list) ? std::iter_value_t<decltype(std::begin(list))>() : random.pick(list);
}

template <class T>
T randChoose(Random& random, std::initializer_list<T> list) {
  return randChoose(random, std::span(list));
}

/// A shuffled copy; Random::shuffle works in place.
template <class List>
[[nodiscard]] List shuffleTable(Random& random, List list) {
  random.shuffle(list);
  return list;
}

template <class List>
void reverseTable(List& list) {
  std::ranges::reverse(list);
}

template <class List, class T>
bool existsInTable(const List& list, const T& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends `more` to `list`.
template <class T>
std::vector<T>& joinTables(std::vector<T>& list, std::vector<T> more) {
  std::ranges::move(more, std::back_inserter(list));
  return list;
}

enum class Sorting { forbidden, allowed };

/// When sorting is allowed, the order of the entries does not count.
template <class List>
bool areTablesEqual(const List& a, const List& b, Sorting sorting = Sorting::forbidden) {
  return sorting == Sorting::allowed ? std::ranges::is_permutation(a, b) : a == b;
}

enum class SortDirection { ascending, descending };

/// A copy, sorted by a member or a function: `sortObjectsByNumericValue(clothes, &Garment::id)`.
template <class T, class Key>
[[nodiscard]] std::vector<T> sortObjectsByNumericValue(
    std::vector<T> list, Key key, SortDirection direction = SortDirection::ascending) {
  const auto before = [direction](auto a, auto b) {
    return direction == SortDirection::ascending ? a < b : b < a;
  };
  std::ranges::stable_sort(list, before, key);
  return list;
}

}  // namespace jumblix
