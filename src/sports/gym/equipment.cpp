/*
 * Builds the props of the gym exercises and fits them to each character. The constructors place a
 * prop around the character's view, layer hand patches so that palm and fingers close round it,
 * and for the bars and rings set charOffset from the prop's position. Most numbers come from a
 * pose looked up by charID. After construction, the rings react to onAction and the balance ball
 * keeps its layers in order for a while; the other kinds stay as built.
 */
#include "sports/gym/equipment.hpp"

#include "characters/sport_poses.hpp"
#include "foundation/display/order.hpp"
#include "foundation/services.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/hand_patch.hpp"
#include "sports/gym/gym_props.hpp"
#include "sports/kit/obj_list.hpp"

namespace jumblix::sports {
namespace {

using enum HandPatchType;

// One hand patch. `at` is in the coordinates of the group that receives the patch, and `stretch`
// multiplies the scale that the patch already has.
struct Grip {
  Limb arm;
  HandPatchType type;
  double scale;
  Point at;
  double rot = 0;
  Point stretch{1, 1};  ///< Negative mirrors.
};

constexpr Point mirrorX{-1, 1};
constexpr Point mirrorY{1, -1};

/// At the front of the parent.
Node& addGrip(CharView& view, Group& parent, const Grip& grip) {
  Node& patch =
      createHandPatch(view, parent, {.arm = grip.arm, .type = grip.type, .scale = grip.scale});
  patch.setPosition(grip.at);
  patch.rotation = grip.rot;
  // Multiplies instead of setting, so `scale` survives: a stretch of {1, -1.4} flips the patch
  // upright and makes it 1.4 times as long.
  patch.scaleBy(grip.stretch.x, grip.stretch.y);
  setVisibleOnDemo(patch);
  return patch;
}

// Adds the patch to the scene's group and then moves it next to `reference` in the drawing order:
// `bef` puts it behind, `aft` in front.
void addGrip(const GymScene& scene, Order order, const Node& reference, const Grip& grip) {
  reorderGroup(addGrip(scene.view, scene.group, grip), scene.group,
               {.type = order, .objReference = &reference, .skipXY = true});
}

// Layers the prop against the character's view. A grip that takes the prop as its reference must
// therefore be added after this.
Node& place(const GymScene& scene, Order toView, std::string_view name, PropPlace where) {
  where.visibleOnDemo = true;
  Node& prop = scene.params.gymProps.placeGymGraphic(name, scene.group, where);
  reorderGroup(prop, scene.group, {.type = toView, .objReference = &scene.view, .skipXY = true});
  return prop;
}

class PullupBar final : public Equipment {
public:
  // The palms lie behind the character and the fingers in front of the bar, so the bar seems to
  // run through the hands. The exercise's own y is 0, so charOffset alone sets the height.
  explicit PullupBar(const GymScene& scene) {
    constexpr double barY = 300;
    constexpr double scale = 0.6;
    const PullupsPose& pose = pullupsPose(scene.view.charID);
    const auto& hands = pose.handPatch;
    const Node& bar = place(scene, Order::aft, "pullupBar_gr", {.x = halfW, .y = barY + pose.barY});
    charOffset.y = bar.y + pose.charOffY;

    // rX and lX both count outwards from the bar's middle: with the bar at x = 1000 and 150 for
    // each, the palms are at 850 and 1150.
    const Point right{bar.x - hands.rX, bar.y + hands.palmRY};
    const Point left{bar.x + hands.lX, bar.y + hands.palmLY};
    // The height comes from the bar and not from the palm, so the fingers stay on the bar even
    // where the two palms differ in height.
    const auto fingersOver = [&bar](Point palm) { return Point{palm.x - 5, bar.y - 17}; };
    addGrip(scene, Order::bef, scene.view, {Limb::right, frontPalm, scale, right});
    addGrip(scene, Order::bef, scene.view,
            {Limb::left, frontPalm, scale, left, hands.lRot, mirrorX});
    addGrip(scene, Order::aft, bar, {Limb::right, frontFingers, scale, fingersOver(right)});
    addGrip(scene, Order::aft, bar,
            {Limb::left, frontFingers, scale, fingersOver(left), 0, mirrorX});
  }
};

class DipBars final : public Equipment {
public:
  // The near bar is drawn in front of the character and the far one behind, so the body hangs
  // between them.
  explicit DipBars(const GymScene& scene) {
    constexpr double scale = 0.85 * 0.42;
    const DipsPose& pose = dipsPose(scene.view.charID);
    const auto& hands = pose.handPatch;
    const Node& near = place(scene, Order::aft, "dipBar_1_gr", {.x = 360, .y = 1175});
    const Node& far = place(scene, Order::bef, "dipBar_2_gr", {.x = 510, .y = 1120});
    // Counts from the near bar. With that bar at 1175 and the exercise's own y of 192, the
    // character lands at 1367 plus charOffY.
    charOffset.y = near.y + pose.charOffY;
    scene.view.vars.sportX = halfW;

    // With loadedPlace at {1024, 1486} this is {941 + rX, 824 + rY}.
    const Point fist = loadedPlace + Point{hands.rX - 83, hands.rY - 662};
    addGrip(scene, Order::aft, near,
            {Limb::right, frontOut, scale * hands.rSc, fist, hands.rRot, mirrorY});
    // The near hand is already on its bar; a pose that hides the left hand just skips the two
    // patches below.
    if (hands.lHide) return;

    const Point palm{1119 + hands.lX, loadedPlace.y - 750 + hands.lY};
    // x follows the palm, so a change to lX moves both patches; y follows the far bar.
    const Point fingers{palm.x + hands.fingersX, far.y - 320 + hands.fingersY};
    addGrip(scene, Order::bef, far,
            {Limb::left, frontPalm, scale * hands.lSc, palm, hands.lRot, {1, -1.4}});
    addGrip(scene, Order::aft, far,
            {Limb::left, frontFingers, scale * hands.lSc, fingers, 0, mirrorY});
  }
};

class Rings final : public Equipment {
public:
  // The rings hang from the visible top edge, which differs between screens, so the hands and the
  // character are measured from there too.
  explicit Rings(const GymScene& scene) {
    const RingsPose& pose = ringsPose(scene.view.charID);
    const auto& hands = pose.handPatch;
    const double scale = hands.sc * 0.85 * 0.6;
    const double top = scene.params.services.screen.topEdge;
    // The crocodile alone hangs in front of both rings.
    const Order nearOrder = scene.view.charID == CharID::char4 ? Order::bef : Order::aft;
    // With anchorY 0 the position is the ring's top end: a top edge at -100 and a ringLy of 0 put
    // it at -105, just out of sight.
    far_ = place(scene, Order::bef, "ring_2",
                 {.x = halfW + 80 + pose.ringLx, .y = top - 5 + pose.ringLy, .anchorY = 0});
    near_ = place(scene, nearOrder, "ring",
                  {.x = halfW - 50 + pose.ringRx, .y = top - 5 + pose.ringRy, .anchorY = 0});
    charOffset.y = near_->y + pose.charOffY;

    // Shifts the grips by the same top edge as the rings; without it the hands would miss them on
    // other screens.
    const Point origin = loadedPlace + Point{0, top};
    addGrip(scene, Order::aft, *near_,
            {Limb::right, frontOut, scale, origin + Point{hands.rX, hands.rY}, hands.rRot});
    addGrip(scene, Order::bef, *far_,
            {Limb::left, frontPalm, scale, origin + Point{hands.lX, hands.lY}, hands.lRot});
    addGrip(
        scene, Order::aft, *far_,
        {Limb::left, frontFingers, scale, origin + Point{hands.lX, hands.fingersY}, 0, mirrorX});
  }

  void onAction() override {
    // The different leg times let the rings drift out of step.
    wobble(*near_, 200ms);
    wobble(*far_, 160ms);
  }

private:
  // Plays one width after the other, each leg starting the next when it ends. The swings shrink
  // and the last width is 1.0, so the ring ends at its normal width. At 200 ms a leg, with the 200
  // ms delay before the first, the whole wobble takes 1.4 seconds.
  static void wobble(Node& ring, Millis time, std::size_t leg = 0) {
    static constexpr std::array widths{1.1, 1.0, 1.06, 1.0, 1.03, 1.0};
    if (leg == widths.size()) return;
    scaleObj(ring, {.xSc = widths.at(leg),
                    .dur = time,
                    .del = leg == 0 ? 200ms : 0ms,
                    .func = {ring, [&ring, time, leg] { wobble(ring, time, leg + 1); }}});
  }

  Handle<Node> near_;
  Handle<Node> far_;
};

class Dumbbells final : public Equipment {
public:
  explicit Dumbbells(const GymScene& scene) {
    // The weights go into the character's own arm groups and not into the scene's group, so this
    // object keeps hold of them itself.
    for (const Limb arm : bothLimbs) held_[arm] = addTo(scene, arm);

    // Character 1 has narrow shoulders, and would bring the weights down on its head.
    if (scene.view.charID == CharID::char1) {
      scene.view.vars.rotLimits = {
          .armR{.max = 138}, .armL{.min = -138}, .armRBot{.min = 30}, .armLBot{.max = -30}};
    }
  }

private:
  static Group& addTo(const GymScene& scene, Limb arm) {
    const ShoulderPressPose pose = shoulderPressPose(scene.view.charID);
    const double scale = scene.view.xScale;
    const double x = arm == Limb::right ? pose.rX : pose.lX;
    const Point fingersMirror{arm == Limb::right ? -1.0 : 1.0, -1};

    Group& held = scene.view.parts.arms[arm].botGr->addGroup("dumbbell");
    held.toBack();
    // Cancels the view's scale so that the offsets below are in scene units: a view at 0.5 makes
    // this 2. The patches get `scale` again to match the character's size, while the weight keeps
    // its own.
    held.setScale(1 / scale);
    // The order of these three calls is the layering: palm, then weight, then fingers in front.
    addGrip(scene.view, held, {arm, frontPalm, scale, {x, pose.palmY + 155}, 0, mirrorY});
    scene.params.gymProps.createGymImage(held, "dumbell_single", {.x = -4, .y = 208 + pose.wY});
    addGrip(scene.view, held,
            {arm, frontFingers, scale, {x - 5, pose.fingersY + 220}, 0, fingersMirror});
    return held;
  }

  PerLimb<Owned<Group>> held_;
};

class BalanceBall final : public Equipment {
public:
  explicit BalanceBall(const GymScene& scene) : reorder_(scene.params.services.frames) {
    Node& ball = scene.params.gymProps.createGymImage(scene.group, "balance_ball_no_shadow",
                                                      {.x = halfW + 5, .y = 1403});
    setVisibleOnDemo(ball);
    // From front to back: character, ball, shadow, scenery.
    frontToBack_ = {scene.view, ball, scene.view.shadow(), scene.scenery};
    keepOrder();

    // The room puts every shadow right behind its character, and this one belongs behind the ball.
    reorder_.set(life_, [this] {
      keepOrder();
      // 150 frames are 2.5 seconds at 60 frames a second; after that the order is no longer
      // enforced.
      if (--framesLeft_ == 0) reorder_.clear();
    });
  }

private:
  void keepOrder() const {
    // Each call goes behind the one before, so the last node in the array ends up rearmost.
    for (const Handle<Node>& node : frontToBack_) node->toBack();
  }

  std::array<Handle<Node>, 4> frontToBack_;
  int framesLeft_ = 150;
  FrameListener reorder_;
  Lifetime life_;
};

class BallOnLeg final : public Equipment {
public:
  // As a child of the right leg, the ball follows every movement of the leg, and its position is
  // in the leg's coordinates.
  explicit BallOnLeg(const GymScene& scene)
      : ball_(scene.params.gymProps.createGymImage(*scene.view.parts.legs.right.whole,
                                                   "green_ball2", {.x = 130, .y = 550})) {
    ball_->rotation = 135;
    ball_->toBack();
  }

private:
  Owned<Node> ball_;
};

}  // namespace

// These makers share the EquipmentMaker signature, so the exercise table can name them as plain
// function pointers while the classes stay local.
std::unique_ptr<Equipment> pullupBar(const GymScene& scene) {
  return std::make_unique<PullupBar>(scene);
}

std::unique_ptr<Equipment> dipBars(const GymScene& scene) {
  return std::make_unique<DipBars>(scene);
}

std::unique_ptr<Equipment> rings(const GymScene& scene) {
  return std::make_unique<Rings>(scene);
}

std::unique_ptr<Equipment> dumbbells(const GymScene& scene) {
  return std::make_unique<Dumbbells>(scene);
}

std::unique_ptr<Equipment> balanceBall(const GymScene& scene) {
  return std::make_unique<BalanceBall>(scene);
}

std::unique_ptr<Equipment> ballOnLeg(const GymScene& scene) {
  return std::make_unique<BallOnLeg>(scene);
}

}  // namespace jumblix::sports
