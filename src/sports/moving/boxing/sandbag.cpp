/*
 * Builds the physical side of boxing: a bag that swings on a jointed chain, and gloves that can
 * strike it. An unseen fixed anchor carries the chain, and the chain carries the bag. The glove
 * pictures hang on the arms, while separate invisible circles take part in the physics and have to
 * be moved to the hands on every frame.
 */
#include "sports/moving/boxing/sandbag.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/services.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics.hpp"
#include "rig/view/char_view.hpp"
#include "sports/gym/gym_props.hpp"

namespace jumblix::sports {
namespace {

constexpr double chainAboveBag = 380;
constexpr double gloveRadius = 67;
/// The links are slim, so the chain is made dense: at the weight of a chain three times as wide it
/// still holds the bag, where a lighter one gives way at the bag's ring under every punch.
constexpr double chainDensity = 3.7;

double gloveScale(SizeClass size) {
  switch (size) {
    case SizeClass::large: return 1.55;
    case SizeClass::medium: return 1.35;
    case SizeClass::small: break;
  }
  return 1.2;
}

}  // namespace

Node& hangSandbag(const SportParams& params, Group& group, Point place) {
  Physics& physics = params.services.physics;
  Node& bag = params.gymProps.placeGymGraphic("box_sac", group,
                                              {.x = place.x, .y = place.y, .visibleOnDemo = true});
  Node& chain = params.gymProps.placeGymGraphic(
      "chain", group, {.x = place.x, .y = place.y - chainAboveBag, .visibleOnDemo = true});
  const Size links{ws(chain), hs(chain)};
  // The chain's position is its lower end, so its full height further up lies the upper end, where
  // the anchor goes.
  Node& anchor = group.add<Rectangle>(chain.position() - Point{0, links.height}, Size{fullW, 100});
  anchor.visible = false;

  physics.addBody(anchor, BodyType::fixed, {{.density = 1, .friction = 1, .bounce = 0.5}});
  // The box is shifted up by half the chain's height to cover the links from the lower end to the
  // upper. Centred on the position, it would reach down towards the bag.
  physics.addBody(chain, BodyType::dynamic,
                  {{.shape = BoxShape{links, {0, -links.height / 2}},
                    .density = chainDensity,
                    .friction = 1,
                    .bounce = 0.5}});
  Body& body =
      physics.addBody(bag, BodyType::dynamic, {{.density = 0.4, .friction = 1, .bounce = 1}});
  body.setLinearDamping(2);
  // The gloves are fixed bodies that are merely repositioned, so the bag has to stay awake by
  // itself to meet them.
  body.setSleepingAllowed(false);

  // The two pivots sit at the chain's ends, the bag's at the lower and the anchor's at the upper.
  // The limits keep the swing within 30 and 20 degrees to either side.
  physics.addPivotJoint(bag, chain, chain.position()).setRotationLimits(-30, 30);
  physics.addPivotJoint(anchor, chain, anchor.position()).setRotationLimits(-20, 20);
  return bag;
}

Gloves::Gloves(GymProps& props, Group& group, CharView& view) : view_(view) {
  const double scale = gloveScale(view.skin.size());
  for (const Limb limb : bothLimbs) {
    const Arm& arm = view.parts.arms[limb];
    view.clothes.keepInFront(
        props.placeGymGraphic(limb == Limb::right ? "glove_front" : "glove_back", *arm.botGr,
                              {.x = 9, .y = arm.handGr->y + 20, .sc = scale}));

    // Picture and circle share one scale, so the reach fits what is seen: a small character gets a
    // radius of 67 * 1.2 = 80.4.
    Node& circle = group.add<Circle>(Point{}, gloveRadius * scale);
    circle.alpha = 0;
    view.platform().physics.addBody(
        circle, BodyType::fixed,
        {{.shape = CircleShape{gloveRadius * scale}, .density = 2, .friction = 1, .bounce = 0.8}});
    circles_[limb] = circle;
  }
}

void Gloves::followHands() {
  for (const Limb limb : bothLimbs) {
    const Arm& arm = view_.parts.arms[limb];
    Node& circle = *circles_[limb];
    // The hand lies deep within the arm's groups, so its point is converted to the coordinates of
    // the circle's own parent.
    circle.setPosition(XYLocalToGroup(view_.skin.handPng(limb), *circle.parent()));
    // Nested rotations add up: 30, 40 and -10 degrees turn the glove by 60.
    circle.rotation = arm.whole->rotation + arm.botGr->rotation + arm.handGr->rotation;
  }
}

}  // namespace jumblix::sports
