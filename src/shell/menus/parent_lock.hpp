#pragma once

#include <array>

#include "platform/core/callback.hpp"
#include "platform/core/handle.hpp"

namespace jumblix {

class GateBoard;
class Group;
class Language;
struct Services;

/// The parental gate, before everything that leads out of the game: a grown-up reads which of six
/// numbers to press, and holds it. At most one is open.
class ParentLock {
public:
  ParentLock(const Services& services, Language& language)
      : services_(services), language_(language) {}

  /// `returnFunc` is called once, when the gate has closed, and never when the gate is removed with
  /// its group. Answers false, and does nothing, while a gate is open.
  bool show(Group& groupToInsert, Callback<void(bool passed)> returnFunc);
  /// Closes it as not passed.
  void onExitTouched();
  /// Also while it fades.
  bool isOpen() const { return static_cast<bool>(gate_); }

private:
  const Services& services_;
  Language& language_;
  std::array<int, 9> numbers_{1, 2, 3, 4, 5, 6, 7, 8, 9};
  Handle<GateBoard> gate_;
};

}  // namespace jumblix
