#pragma once

#include <memory>

namespace jumblix {

class Node;

/// The span during which an object's callbacks may run. A plain object keeps one as its last
/// member and names it whenever it registers a callback; a display node has one built in.
class Lifetime {
public:
  Lifetime();
  ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// Silences every callback registered so far, and all that are registered later.
  void end();
  /// Silences every callback registered so far, and starts afresh.
  void renew();

private:
  friend class Owner;
  std::shared_ptr<bool> alive_;
};

/// Whose callback something is: a view of a lifetime that stays safe to ask after its end.
class Owner {
public:
  Owner(const Lifetime& lifetime) : alive_(lifetime.alive_) {}
  Owner(const Node& node);
  Owner(const Lifetime&&) = delete;

  bool alive() const { return alive_ && *alive_; }

private:
  template <class Signature>
  friend class Callback;
  Owner() = default;

  std::shared_ptr<const bool> alive_;
};

/// Something that goes on over time: a timer, a tween, a request, a subscription. Copies refer to
/// the same task, and dropping them does not stop it; the end of its owner does.
class Task {
public:
  /// A task that is already over.
  Task() = default;
  explicit Task(Owner owner);

  bool pending() const { return state_ && !state_->over && state_->owner.alive(); }
  /// Ends the task without running any callback. Harmless when it is over already.
  void cancel() const;
  /// Cancels this task and from now on refers to `next`.
  void replaceWith(Task next);

private:
  struct State {
    Owner owner;
    bool over = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace jumblix
