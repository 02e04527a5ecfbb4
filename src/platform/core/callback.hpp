#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/lifetime.hpp"

namespace jumblix {

/// A function and its owner, written `{life_, [this] { ... }}`. There is no way to make one
/// without an owner. Calling one that is empty or whose owner is gone does nothing and answers
/// the result type's default. The function may replace or destroy the callback that runs it.
template <class Signature = void()>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
  using Function = std::function<Result(Args...)>;

  Callback() = default;
  Callback(Owner owner, Function function)
      : owner_(std::move(owner)), function_(std::make_shared<Function>(std::move(function))) {}

  /// Whether a call would reach the function.
  explicit operator bool() const { return owner_.alive() && function_ && *function_; }
  const Owner& owner() const { return owner_; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto running = function_;
    return (*running)(std::forward<Args>(args)...);
  }

private:
  Owner owner_;
  std::shared_ptr<const Function> function_;
};

/// The one handler that an object has for a kind of event. It can be paused and resumed.
template <class Signature>
class Listener {
public:
  void set(Owner owner, std::function<Signature> function) {
    set({std::move(owner), std::move(function)});
  }
  void set(Callback<Signature> callback) {
    callback_ = std::move(callback);
    paused_ = false;
  }
  void clear() { callback_ = {}; }
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }

  bool listening() const { return !paused_ && callback_; }
  /// The handler, also while it is paused.
  const Callback<Signature>& handler() const { return callback_; }

  template <class... Args>
  auto operator()(Args&&... args) const {
    using Result = std::invoke_result_t<Signature, Args...>;
    return paused_ ? Result() : callback_(std::forward<Args>(args)...);
  }

private:
  Callback<Signature> callback_;
  bool paused_ = false;
};

/// An event with any number of subscribers, told in the order in which they subscribed.
template <class... Args>
class Signal {
public:
  Task connect(Owner owner, std::function<void(Args...)> function) {
    std::erase_if(subscribers_, [](const Subscriber& s) { return !s.task.pending(); });
    return subscribers_.emplace_back(Task(std::move(owner)), std::move(function)).task;
  }

  void emit(Args... args) const {
    const auto subscribers = subscribers_;  // They may come and go meanwhile.
    for (const Subscriber& subscriber : subscribers) {
      if (subscriber.task.pending()) subscriber.function(args...);
    }
  }

private:
  struct Subscriber {
    Subscriber(Task t, std::function<void(Args...)> f)
        : task(std::move(t)), function(std::move(f)) {}
    Task task;
    std::function<void(Args...)> function;
  };
  std::vector<Subscriber> subscribers_;
};

}  // namespace jumblix
