#pragma once

#include <concepts>
#include <utility>

namespace jumblix {

/// Storage that lasts as long as anything refers to it. The base of display nodes.
class Counted {
public:
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  bool removed() const { return removed_; }

protected:
  Counted() = default;
  virtual ~Counted() = default;
  void markRemoved() { removed_ = true; }

private:
  friend class Reference;
  mutable int references_ = 0;
  bool removed_ = false;
};

/// The untyped half of Handle, which lets a handle be a member where its type is only declared.
class Reference {
public:
  Reference() = default;
  explicit Reference(Counted* target);
  Reference(const Reference& other) : Reference(other.target_) {}
  Reference(Reference&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
  Reference& operator=(Reference other) noexcept {
    std::swap(target_, other.target_);
    return *this;
  }
  ~Reference();

  bool alive() const { return target_ && !target_->removed(); }
  Counted* target() const { return target_; }
  /// Stops the program when the handle was never given a node.
  Counted& checkedTarget() const;

private:
  Counted* target_ = nullptr;
};

/// How everyone but its parent holds a node. It is true while the node has not been removed.
///
/// A removed node gives up its children, pictures and callbacks at the end of the frame, but its
/// empty shell lasts until the last handle lets go. So a late `handle->x = 0` is harmless, and
/// tweens or timers started on it never run. Only following an empty handle is an error.
template <class T>
class Handle : private Reference {
public:
  Handle() = default;
  Handle(T& node) : Reference(&node) {}
  Handle(T* node) : Reference(node) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
      : Reference(other.target()) {}

  explicit operator bool() const { return alive(); }
  /// The node, or null once it has been removed.
  T* get() const { return alive() ? &**this : nullptr; }
  T& operator*() const { return static_cast<T&>(checkedTarget()); }
  T* operator->() const { return &**this; }

  void reset() { *this = Handle(); }
  /// Removes the node, if there still is one, and empties the handle.
  void remove() {
    const Handle held = std::exchange(*this, Handle());
    if (held) held->remove();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.target() == b.target(); }

private:
  template <class U>
  friend class Handle;
};

/// A handle that removes its node when it goes: how a plain object owns its part of the screen.
template <class T>
class Owned : public Handle<T> {
public:
  Owned() = default;
  Owned(T& node) : Handle<T>(node) {}
  Owned(Owned&&) noexcept = default;
  Owned& operator=(Owned&& other) noexcept {
    Owned replaced = std::move(other);
    std::swap<Handle<T>>(*this, replaced);
    return *this;
  }
  ~Owned() { this->remove(); }
};

}  // namespace jumblix
