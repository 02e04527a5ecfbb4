/*
 * Makes small round bodies at the character's mouth, pushes them with a random force and lets them
 * fade away. chew sets up its whole series of timers in advance, while spit acts at once on the
 * frame the face shows. Both end in createCrumb, which looks at the face again and makes nothing
 * if the mouthful is over.
 */
#include "kitchen/character/crumbs.hpp"

#include "foundation/tweens/tweens.hpp"
#include "kitchen/character/char_holder.hpp"
#include "platform/core/random.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/timers.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double radius = 10;
constexpr double forceUnit = 0.007;
constexpr int numChewCrumbs = 11;

/// Whole numbers, both included.
struct Range {
  int low;
  int high;

  bool contains(int value) const { return value >= low && value <= high; }
  int draw(Random& random) const { return random.between(low, high); }
};

}  // namespace

/// From the mouth.
struct Crumbs::Spray {
  // Forces are whole steps of forceUnit, and offsets are distances. Positive y points down the
  // screen.
  Range forceX;
  Range forceY{-1, 2};
  Range offX{-30, 30};
  Range offY{-10, 10};
};

Crumbs::Crumbs(const RoomContext& room, const CharHolder& character)
    : room_(room), character_(character), crumbsGr_(room.mainGroup.addGroup("crumbsGr")) {}

void Crumbs::chew(Color color) {
  // Static because the timers read it long after chew has returned.
  static constexpr Spray spray{{-2, 2}, {-3, 1}, {-50, 50}, {-15, 15}};
  for (int i = 0; i < numChewCrumbs; ++i) {
    // The first crumb comes at 100 ms, the second between 120 and 220, the last between 1200 and
    // 1300. The random part stays below the step of 120, so the crumbs keep their order.
    const Millis wait = i == 0 ? 100ms : i * 120ms + Millis(room_.services.random.between(0, 100));
    room_.services.timers.after(wait, pending_, [this, color] { createCrumb(spray, color); });
  }
}

void Crumbs::spit(Color color) {
  // Each face turns its mouth its own way.
  struct Spit {
    CharID id;
    Range frames;
    Range count;
    Spray spray;
  };
  using enum CharID;
  // Fields that a row leaves out keep the defaults of Spray. For one character the frame ranges
  // must not overlap, or a single picture would spit twice.
  static constexpr std::array<Spit, 11> spits{{
      {char1, {5, 11}, {1, 2}, {.forceX{0, 4}, .offY{-105, -75}}},
      {char1, {18, 25}, {1, 2}, {.forceX{-4, 0}, .offY{-40, -40}}},
      {char2, {5, 10}, {2, 2}, {.forceX{-1, 1}}},
      {char2, {16, 22}, {2, 2}, {{1, 4}, {0, 2}, {30, 30}}},
      {char4, {8, 15}, {2, 2}, {{-1, 1}, {1, 3}, {20, 30}, {150, 150}}},
      {char5, {7, 12}, {2, 2}, {{-3, -2}, {1, 3}, {-30, -30}, {-80, -80}}},
      {char5, {24, 31}, {2, 2}, {.forceX{-1, 1}, .forceY{1, 3}, .offY{30, 30}}},
      {char7, {5, 11}, {1, 2}, {.forceX{1, 4}, .offX{-30, 70}, .offY{-45, -15}}},
      {char7, {15, 25}, {1, 2}, {.forceX{-4, 1}, .offX{-30, 70}, .offY{-60, -40}}},
      {char8, {5, 12}, {1, 2}, {{-3, -1}, {0, 2}, {-30, 70}, {-125, -95}}},
      {char8, {21, 27}, {1, 2}, {{-3, -1}, {0, 2}, {-30, 70}, {-55, -25}}},
  }};

  for (const Spit& spit : spits) {
    if (spit.id != character_.view().charID) continue;
    // At frame 20, char1 fails its first row, 5 to 11, and matches its second, 18 to 25. It then
    // gets one or two crumbs, pushed to the left or not sideways at all. Between the ranges
    // nothing flies.
    if (!spit.frames.contains(character_.face().frame())) continue;
    for (int left = spit.count.draw(room_.services.random); left > 0; --left) {
      createCrumb(spit.spray, color);
    }
  }
}

void Crumbs::clear() {
  // Waiting crumbs are called off first, so that none turns up in the emptied group.
  pending_.renew();
  crumbsGr_->removeChildren();
}

void Crumbs::createCrumb(const Spray& spray, Color color) {
  const Face& face = character_.face();
  // A timer from chew may fire after the face has moved on, so the state is checked here and not
  // when the timer is set.
  const bool mouthIsFull = face.isChewing() || face.getSeq() == Expr::spit;
  if (!mouthIsFull || face.frame() == face.getSeqLastFrame()) return;

  Random& random = room_.services.random;
  const auto drawPoint = [&random](Range x, Range y) {
    // The factor 1.0 makes doubles of the whole numbers, which braces would otherwise refuse to
    // narrow.
    return Point{1.0 * x.draw(random), 1.0 * y.draw(random)};
  };
  // The crumbs' group lies beside the holder's and not inside it, so the holder's position has to
  // be added to the mouth's.
  auto& crumb = crumbsGr_->add<Circle>(
      character_.group().position() + character_.mouth() + drawPoint(spray.offX, spray.offY),
      radius);
  crumb.fill = color;
  // Scales from 0.8 to 1.6, which shows a radius of 8 to 16.
  crumb.setScale(random.between(8, 16) / 10.0);
  room_.services.physics
      .addBody(crumb, BodyType::dynamic,
               {{.shape = CircleShape{radius}, .density = 0.1, .friction = 1, .bounce = 0.3}})
      .applyForce(drawPoint(spray.forceX, spray.forceY) * forceUnit);

  // Made up front and copied into the callback below, as this call has returned by then. A crumb
  // is removed 1280 to 2280 ms after it appears: 30 to fade in, 1000 to 2000 of waiting and 250 to
  // fade out.
  const TweenParams fadeOut{.alpha = 0,
                            .dur = 250ms,
                            .del = Millis(random.between(1000, 2000)),
                            .func = {crumb, [&crumb] { crumb.remove(); }}};
  crumb.alpha = 0;
  gradualAlpha(crumb, {.alpha = 1, .dur = 30ms, .func = {crumb, [&crumb, fadeOut] {
                                                           gradualAlpha(crumb, fadeOut);
                                                         }}});
}

}  // namespace jumblix::kitchen
