/*
 * Turns the irises toward a target, step by step on timers. schedule settles the target and sets
 * the next step; step aims and then schedules again, unless a single aim was asked for. A request
 * without a target is wandering, and the room is asked before each step what to look at. A look
 * that runs out ends in finish, which goes back to wandering unless told to freeze.
 */
#include "rig/face/eyes.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/folders.hpp"
#include "foundation/maths/angles.hpp"
#include "foundation/maths/numbers.hpp"
#include "platform/core/random.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/timers.hpp"
#include "rig/params/head.hpp"

namespace jumblix {
namespace {

constexpr double farAway = LookDirection().dist;
constexpr double hiderRadiusPerIris = 0.6;
constexpr Millis followGap = 60ms;
constexpr Millis quickGap = 100ms;

const Node* nodeOf(const LookTarget& target) {
  const auto* handle = std::get_if<Handle<Node>>(&target);
  return handle ? handle->get() : nullptr;
}

LookDirection anywhere(Random& random) {
  const double angle = random.between(1, 359);
  return {angle, random.oneIn(3) ? farAway : farAway * random.between(2, 9) / 10};
}

Millis gapAfter(const LookParams& params, Random& random) {
  // Goes by the request and not by the resolved target: a node that the room proposes during
  // wandering is not followed at the short gap.
  if (nodeOf(params.lookAt)) return followGap;
  return params.quickMove ? quickGap : Millis{random.between(500, 2500)};
}

}  // namespace

Eyes::Eyes(Birth birth, const FaceParams& params, FaceSize size)
    : Group(birth, "eyes"),
      right_(addEye(params.right, params.hiderScale, size)),
      left_(addEye(params.left, params.hiderScale, size)) {
  setPosition({params.at.x, params.at.y});
}

Eyes::Eye Eyes::addEye(const EyeParams& params, double hiderScale, FaceSize size) {
  Group& socket = addGroup();
  socket.setPosition({params.iris.x, params.iris.y});
  if (size == FaceSize::small) {  // Some frames of the small art have irises to be covered.
    socket.add<Circle>(Point{params.hiderOffset.x, params.hiderOffset.y},
                       params.irisW * hiderRadiusPerIris * hiderScale);
  }
  auto& iris =
      socket.add<Image>(charactersDir + "common/iris.png", Size{params.irisW, params.irisW});
  return {socket, iris, params.eyeWhiteRadius};
}

void Eyes::look(LookParams params) {
  schedule(std::move(params), false);
}

void Eyes::cancelLookTimers() {
  nextStep_.cancel();
  end_.cancel();
  active_ = false;
}

void Eyes::schedule(LookParams params, bool isRecall) {
  LookTarget target = params.lookAt;
  if (std::holds_alternative<std::monostate>(target)) {
    const LookProposal proposal = getObjToLookAt();
    // The timers now belong to the look that the room has started, and must not be touched.
    if (proposal.end) return;
    target = proposal.target;
  }

  // A recall keeps the end timer, or each step would put off the end of the look.
  if (!isRecall) end_.cancel();
  active_ = true;
  // Read before params is moved into the callback, as the order in which arguments are evaluated
  // is not fixed.
  const Millis del = params.del;
  nextStep_.replaceWith(platform().timers.after(
      del, *this, [this, params = std::move(params), target] { step(params, target); }));
}

void Eyes::step(const LookParams& params, const LookTarget& target) {
  aim(directionOf(target));
  if (params.singleCall) return finish(params);

  if (params.totalTime) {
    end_ = platform().timers.after(*params.totalTime, *this, [this, params] {
      cancelLookTimers();
      finish(params);
    });
  }
  // Passed on without totalTime and onComplete, so later steps do not restart the end timer; its
  // callback above holds the full parameters.
  schedule({.lookAt = params.lookAt,
            .del = gapAfter(params, platform().random),
            .quickMove = params.quickMove},
           true);
}

void Eyes::finish(const LookParams& params) {
  // Wandering starts first, so that a look begun in onComplete replaces it and not the reverse.
  if (!params.freezeOnComplete) look();
  params.onComplete();
}

// Both eyes take the bearing from the middle between them, so that they never squint.
LookDirection Eyes::directionOf(const LookTarget& target) const {
  if (const auto* direction = std::get_if<LookDirection>(&target)) return *direction;
  const Node* node = nodeOf(target);
  const auto* given = std::get_if<Point>(&target);
  if (!node && !given) return anywhere(platform().random);

  const Point point = node ? XYLocalToGroup(*node, *left_.socket) : *given;
  if (point == Point{}) return {.dist = 0};
  // With the left socket at 10 and the right at -10, the middle lies at -10 from the left eye: a
  // point at (0, -100) becomes (10, -100), about 6 degrees to the right of up.
  const Point way = point - Point{(right_.socket->x - left_.socket->x) / 2, 0};
  return {toDegrees(std::atan2(way.x, -way.y)), way.length()};
}

void Eyes::aim(LookDirection direction) {
  for (const Eye* eye : {&left_, &right_}) {
    // Distance 0 needs its own case to centre the iris, because the mapping starts at a radius of
    // 1.
    const double radius =
        direction.dist > 0 ? twoDistMatch(direction.dist, 0, farAway, 1, eye->radius) : 0;
    const Point place = pointInCircle({}, radius, direction.angle);
    eye->iris->setPosition({place.x, inRange(place.y, ceiling_)});
  }
}

}  // namespace jumblix
