/*
 * Throws a few dishes up from the bottom edge, behind the character. throwDishes sets the timers
 * for one round, and each throw draws a dish, a starting place and a slightly varied impulse.
 * thrown_ owns the sprites until the round ends or another one begins, and round_ ties the timers
 * to that round.
 */
#include "kitchen/character/dishes.hpp"

#include "foundation/display/order.hpp"
#include "foundation/display/placement.hpp"
#include "foundation/physics/bodies.hpp"
#include "kitchen/character/char_holder.hpp"
#include "kitchen/fridge/fridge_slide.hpp"
#include "kitchen/kitchen_art.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

struct Dish {
  std::string_view frame;
  double impulseRatio;  ///< In step with the area of its picture, which is its mass.
  double impulseOffX;
};

constexpr std::array<Dish, 5> dishes{{
    {"cup", 0.25, 0.5},
    {"drainer", 1, 1},
    {"pot_yellow", 1, 1},
    {"spatoula", 0.4, 1},
    {"stirrer", 0.3, 1},
}};

constexpr Point baseImpulse{0.2, -0.4};
constexpr int numThrows = 3;
constexpr Millis throwInterval = 100ms;
constexpr Millis flightTime = 3000ms;

/// As it is shown, so that it weighs the same in both art sets.
PolygonShape boxOf(const Node& node) {
  // Half the shown size, as the corners lie around the sprite's centre. A picture of 100 by 60
  // gets corners at 50 and 30 to either side.
  const double x = ws(node) / 2;
  const double y = hs(node) / 2;
  return {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
}

}  // namespace

Dishes::Dishes(const RoomContext& room, const CharHolder& character, const FridgeSlide& fridge)
    : room_(room),
      character_(character),
      fridge_(fridge),
      dishBag_(createRandomTable(room.services, dishes.size())),
      sideBag_(createRandomTable(room.services, {1, -1, 1, -1})) {}

void Dishes::throwDishes(Fall direction, Millis delay) {
  thrown_.clear();
  // Throws of the previous round that are still waiting must not add to this one.
  round_.renew();

  Timers& timers = room_.services.timers;
  for (int i = 1; i <= numThrows; ++i) {
    timers.after(delay + i * throwInterval, round_, [this, direction] { throwOne(direction); });
  }
  // Counted from the last throw: with no delay the dishes start at 100, 200 and 300 ms and are
  // removed at 3300.
  timers.after(delay + numThrows * throwInterval + flightTime, round_, [this] { thrown_.clear(); });
}

Dishes::Start Dishes::drawStart(Fall direction) {
  Random& random = room_.services.random;
  // Dishes that start at one side drift towards the other. After a fall straight down they start
  // near the middle, spread out from 870, and drift to the right only half as far while the fridge
  // is shown.
  if (direction == Fall::left) return {-300.0 + random.upTo(200), 1};
  if (direction == Fall::right) return {fullW - random.upTo(200), -1};
  if (sideBag_.giveRandomValue() < 0) return {550.0 + random.between(0, 320), -0.5};
  return {870.0 + random.between(0, 180), fridge_.isShown() ? 0.25 : 0.5};
}

void Dishes::throwOne(Fall direction) {
  // Checked for each throw, since a zoom may begin between two of them.
  if (room_.state.inZoomMode()) return;

  // The table counts from 1, the array from 0.
  const Dish& dish = dishes.at(dishBag_.giveRandomValue() - 1);
  const Start start = drawStart(direction);
  Sprite& sprite = room_.art.applianceSheet.createSingleObj(room_.mainGroup, dish.frame);
  thrown_.emplace_back(sprite);
  sprite.myName = dish.frame;
  reorderGroup(sprite, room_.mainGroup, {.type = Order::aft, .objReference = &character_.group()});
  sprite.setPosition({start.x, room_.layout.visible.bottom});

  // A push beside its centre makes it spin.
  Random& random = room_.services.random;
  // At drift 1 this gives 1.8 to 2.2 sideways and -3.6 to -4.4 upwards. Each axis has its own
  // draw, so the angle varies too.
  const Point impulse{baseImpulse.x * start.drift * random.between(9, 11),
                      baseImpulse.y * random.between(9, 11)};
  // For a width of 200 the push lands 0.6 to 2 units right of the centre, and for the cup half as
  // far.
  const double offCentre = ws(sprite) * random.between(3, 10) * 0.001 * dish.impulseOffX;
  // As a sensor the dish collides with nothing on its way. Scaling the impulse with the mass gives
  // light and heavy dishes a similar speed.
  addPhBody(sprite, {.shape = boxOf(sprite), .fixRot = false, .isSensor = true})
      .applyLinearImpulse(impulse * dish.impulseRatio, sprite.position() + Point{offCentre, 0});
}

}  // namespace jumblix::kitchen
