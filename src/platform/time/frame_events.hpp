#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/callback.hpp"

namespace jumblix {

/// A list of listeners that are called once a frame, in order of registration.
class FrameEvents {
public:
  int count() const;
  void dispatch();

private:
  friend class FrameListener;
  struct Entry {
    Callback<> callback;
    bool registered = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

/// One place in that list. Stopped and started again within a frame, it still runs once in it.
class FrameListener {
public:
  explicit FrameListener(FrameEvents& events) : events_(events) {}
  ~FrameListener() { clear(); }
  FrameListener(const FrameListener&) = delete;
  FrameListener& operator=(const FrameListener&) = delete;

  /// Keeps its place when it is listening already, and otherwise joins the end of the list.
  void set(Owner owner, std::function<void()> action);
  void clear();
  void pause();
  void resume();
  bool listening() const { return entry_ && entry_->registered && entry_->callback; }

private:
  FrameEvents& events_;
  std::shared_ptr<FrameEvents::Entry> entry_;
};

}  // namespace jumblix
