#pragma once

#include <optional>
#include <variant>

#include "platform/core/time.hpp"
#include "platform/display/group.hpp"
#include "rig/face/expr.hpp"

namespace jumblix {

struct EyeParams;
struct FaceParams;

/// 0 degrees is up and 90 to the right. From a distance of 200 the irises turn all the way.
struct LookDirection {
  double angle = 0;
  double dist = 200;
};

/// Nothing in particular; a node, which is followed; a point measured from the left eye; or a
/// direction.
using LookTarget = std::variant<std::monostate, Handle<Node>, Point, LookDirection>;

struct LookParams {
  LookTarget lookAt;
  Millis del = 1ms;
  std::optional<Millis> totalTime;  ///< Without it the look lasts until the next one.
  bool singleCall = false;          ///< Aim once, and end.
  bool freezeOnComplete = false;    ///< At the end the eyes stay, instead of wandering again.
  bool quickMove = false;
  Callback<> onComplete;  ///< Never called for a look that is replaced.
};

/// A room's answer to what the wandering eyes should look at next.
struct LookProposal {
  Handle<Node> target;  ///< Empty: anywhere.
  bool end = false;     ///< The room has started a look of its own instead.
};

/// The two loose irises above the expression art.
class Eyes : public Group {
public:
  Eyes(Birth birth, const FaceParams& params, FaceSize size);

  Callback<LookProposal()> getObjToLookAt;

  /// Replaces the running look. Without parameters the eyes wander.
  void look(LookParams params = {});
  void cancelLookTimers();
  bool eyesAreActive() const { return active_; }

  /// From the centre of its eye.
  Point rightIris() const { return right_.iris->position(); }
  Point leftIris() const { return left_.iris->position(); }
  /// Keeps the irises from rising above this y, for as long as the lids hang low.
  void setCeiling(std::optional<double> ceiling) { ceiling_ = ceiling; }

private:
  struct Eye {
    Handle<Group> socket;
    Handle<Node> iris;
    double radius = 0;
  };

  Eye addEye(const EyeParams& params, double hiderScale, FaceSize size);
  void schedule(LookParams params, bool isRecall);
  void step(const LookParams& params, const LookTarget& target);
  LookDirection directionOf(const LookTarget& target) const;
  void aim(LookDirection direction);
  void finish(const LookParams& params);
  void onFree() override { getObjToLookAt = {}; }

  Eye right_;
  Eye left_;
  std::optional<double> ceiling_;
  Task nextStep_;
  Task end_;
  bool active_ = false;
};

}  // namespace jumblix
