/*
 * Plays a sound when a body hits an obstacle, but not over and over while it rests or is dragged
 * there. Each obstacle remembers when it last sounded, and each body carries marks, shared by all
 * obstacles, of where it sounded along either axis. A mark mutes its axis until a later hit,
 * ageSoundMarks or clearSoundMarks wipes it.
 */
#include "kitchen/physics/knocks.hpp"

#include "foundation/display/attachments.hpp"
#include "foundation/touch/drag.hpp"
#include "platform/physics/body.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double minForceForCollisionSound = 0.5;
constexpr Millis minTimeDiffForCollisionSound = 500ms;
constexpr double markReach = 50;

struct SoundMarks : Attachment {
  void clear() { x = y = std::nullopt; }

  std::optional<double> x;
  std::optional<double> y;
  bool hitBorder = false;
};

}  // namespace

void addKnockSound(Node& obstacle, KnockParams params) {
  const Clock& clock = obstacle.platform().clock;
  auto onHit = [&clock, params = std::move(params),
                timeHit = clock.now()](const PostCollisionEvent& hit) mutable {
    auto& marks = attachmentOf<SoundMarks>(hit.other);
    const bool loose = !isFocus(hit.other);
    // Reading the flag also resets it, so a loose body's first hit after a border sound wipes both
    // marks and may sound again.
    if (loose && (params.wipe == Wipe::always || std::exchange(marks.hitBorder, false))) {
      marks.clear();
    }

    std::optional<double>& mark = along(params.axis, marks);
    if (mark || hit.force <= minForceForCollisionSound) return;
    // timeHit starts at set-up, so a new obstacle is mute for its first 500 ms.
    if (clock.now() - timeHit <= minTimeDiffForCollisionSound) return;
    timeHit = clock.now();
    mark = along(params.axis, hit.other);
    marks.hitBorder = marks.hitBorder || params.isBorder;
    params.play(hit.force);
  };
  obstacle.postCollision.set(obstacle, std::move(onHit));
}

void ageSoundMarks(Node& dragged) {
  auto* marks = dragged.attached<SoundMarks>();
  if (!marks) return;
  for (const Axis axis : {Axis::x, Axis::y}) {
    std::optional<double>& mark = along(axis, *marks);
    // A mark set at 100 survives at 150 and is wiped at 151.
    if (mark && std::abs(*mark - along(axis, dragged)) > markReach) mark.reset();
  }
}

void clearSoundMarks(Node& dragged) {
  if (auto* marks = dragged.attached<SoundMarks>()) marks->clear();
}

}  // namespace jumblix::kitchen
