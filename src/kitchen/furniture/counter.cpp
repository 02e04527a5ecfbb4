/*
 * Draws the counter as stacked strips with a plate and a group for the glass, and gives the front
 * strip and the plate fixed bodies that sound when hit. All of it shares one layer, and the
 * constructor adds strips, plate and glass group in the order in which they must cover each other.
 * receive puts a food into the same layer, so it has to bring the glass group forward again each
 * time. Heights are given upwards from the floor, while y grows downwards.
 */
#include "kitchen/furniture/counter.hpp"

#include "foundation/colors.hpp"
#include "foundation/display/order.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/foods/food.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/physics/filters.hpp"
#include "kitchen/physics/knocks.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Color lightWood = convertColorFrom255(220, 170, 119);
constexpr Color darkWood = convertColorFrom255(190, 143, 99);
constexpr Color front = convertColorFrom255(235, 233, 234);
constexpr Color frontInShade{0.86 * front.r, 0.86 * front.g, 0.86 * front.b};

constexpr int numPlies = 7;
constexpr double plyHeight = 2;
constexpr double plyGap = 6.25;

// The body reaches from the middle of the worktop to well below the screen.
constexpr double bodyAboveFront = 90;
constexpr double bodyBelowFront = 200;
constexpr double density = 10;
constexpr double friction = 5;

// addKnockSound reports only forces above 0.5, so the soft plate sound covers those from there up
// to and including 1.
constexpr double minForceForHardPlateCollision = 1;

constexpr Millis glassFadeTime = 200ms;
constexpr Millis glassFadeDelay = 650ms;  ///< By then the zoom has all but carried it off.

}  // namespace

Counter::Counter(const RoomContext& room)
    : room_(room),
      layer_(room.layer(Layer::counter)),
      sounds_(room.services, commonSoundsDir, {{"plate_soft", "on_plate_soft.mp3"}}),
      bounce_(room.services, sounds_, commonSoundsDir, "bounce", 3),
      plateHard_(room.services, sounds_, commonSoundsDir, "on_plate", 3) {
  addStrips();
  addPlate();
  glassGroup_ = layer_.addGroup("glassGroup");
  glassGroup_->setPosition(glassHome());
}

void Counter::receive(Food& food) const {
  reorderGroup(food.node(), layer_);
  // Without this the food that has just joined the layer would be drawn over the glass.
  glassGroup_->toFront();
}

void Counter::hideGlass() const {
  gradualAlpha(*glassGroup_, {.alpha = 0, .dur = glassFadeTime, .del = glassFadeDelay});
}

void Counter::showGlass() const {
  gradualAlpha(*glassGroup_, {.alpha = 1, .dur = glassFadeTime});
}

void Counter::addStrips() {
  const Layout& layout = room_.layout;
  // aboveFloor is the height of the strip's lower edge. The light strip at 141 with height 66 thus
  // reaches from 141 to 207 above the floor, and its centre is at floor - 174.
  const auto addStrip = [&](double aboveFloor, double height, Color color) -> Rectangle& {
    auto& strip = layer_.add<Rectangle>(Point{halfW, layout.floor - aboveFloor - height / 2},
                                        Size{layout.visible.width(), height});
    strip.fill = color;
    return strip;
  };

  addStrip(141, 66, lightWood);
  addStrip(77, 64, darkWood);
  for (int ply = 0; ply < numPlies; ++ply) {
    // Seven plies of 2 and eight gaps of 6.25 make 14 + 50 = 64, just the height of the dark
    // strip. Change one of these numbers and the last gap no longer matches the others.
    addStrip(77 + plyGap + ply * (plyGap + plyHeight), plyHeight, lightWood);
  }
  // Starts 2 below the floor line and ends at 77, where the dark strip begins. The shaded strip
  // added next covers its top 23.
  Rectangle& solid = addStrip(-2, 79, front);
  addStrip(54, 23, white).gradient = Gradient{frontInShade, front};

  // The box is 79 + 90 + 200 = 369 high and its centre is moved 55 down, so it reaches from 167
  // above the floor to 202 below it. Foods therefore rest within the light strip, not on its upper
  // edge.
  const BoxShape box{{solid.width(), solid.height() + bodyAboveFront + bodyBelowFront},
                     {0, (bodyBelowFront - bodyAboveFront) / 2}};
  room_.services.physics.addBody(solid, BodyType::fixed,
                                 {{.shape = box,
                                   .density = density,
                                   .friction = friction,
                                   .filter = physicsFilters::counter}});
  addKnockSound(solid,
                {.wipe = Wipe::afterBorder, .play = {life_, [this](double) { bounce_.play(); }}});
}

void Counter::addPlate() {
  Sprite& plate = room_.art.applianceSheet.createSingleObj(layer_, "plate");
  plate.setPosition({charHome.x, room_.layout.floor - 215});
  room_.services.physics.addBody(
      plate, BodyType::fixed,
      room_.art.applianceShapes.get(
          "plate", {.density = density, .friction = friction, .filter = physicsFilters::plate}));

  const auto clink = [this](double force) {
    if (force > minForceForHardPlateCollision) return plateHard_.play();
    sounds_.playSound("plate_soft");
  };
  addKnockSound(plate, {.play = {life_, clink}});
}

/// To the right of the plate, where the screen is wide enough for the fridge not to cover it.
Point Counter::glassHome() const {
  const double width = room_.layout.visible.width();
  const double y = room_.layout.floor - 155;
  // Both limits are exclusive: a width of 2450 still gives 1310, and one of 2210 gives charHome.x
  // - 350.
  if (width > 2450) return {1400, y};
  return {width > 2210 ? 1310 : charHome.x - 350, y};
}

}  // namespace jumblix::kitchen
