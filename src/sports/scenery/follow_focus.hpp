#pragma once

#include <optional>

#include "platform/display/group.hpp"
#include "platform/time/easing.hpp"

namespace jumblix::sports {

struct FocusMove {
  std::optional<double> x;  ///< What is left out stays.
  std::optional<double> y;
  std::optional<Millis> dur;  ///< At once, unless given.
  Ease ease = Ease::linear;
};

/// The unseen target of a scrolling camera. A sport moves it along with the character; the marker
/// inside it looks ahead.
class FollowFocus : public Group {
public:
  explicit FollowFocus(Birth birth);

  void moveInside(const FocusMove& move);

  template <class CameraView>
  void cameraFocus(CameraView& view) const {
    view.toPoint(position() + marker_->position());
  }

private:
  Handle<Node> marker_;
};

inline FollowFocus& createFollowFocus(Group& insertTo) {
  return insertTo.add<FollowFocus>();
}

}  // namespace jumblix::sports
