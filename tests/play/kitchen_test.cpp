/*
 * Moves foods about the kitchen as a finger would, and watches the character. Taking a food first
 * opens and scrolls the fridge until the piece is in reach, then touches it, finds the food held
 * by that finger and moves it in a few steps. Putting does the same and lifts the finger. The
 * fridge is also the measure for what lies in the room: any food whose node is not under it.
 */
#include "play/kitchen_test.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/display/order.hpp"
#include "kitchen/layout.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {

using kitchen::Food;
using kitchen::FoodPtr;

void KitchenTest::enterKitchen(const Progress& progress) {
  launchInto(RoomID::kitchen, progress);
  waitForOpenFridge();
}

void KitchenTest::waitForOpenFridge() {
  // The door's group loses all its children when the fridge is open, and the reference is kept
  // across the whole wait.
  const Group& door = *game->find("fridgeDoor")->asGroup();
  waitUntil([&] { return door.numChildren() == 0; }, "the fridge to open");
}

const Node& KitchenTest::fridge() const {
  return *game->find("fridge");
}

Point KitchenTest::findInFridge(std::string_view id) {
  const Node* piece = nullptr;
  for (const Node* node : game->nodes()) {
    const Food* food = Food::of(*node);
    // The search runs on after a match, so of several pieces the last in drawing order is used.
    if (food && food->id() == id && derivesFromParent(*node, *fridge().asGroup())) piece = node;
  }
  if (!piece) throw std::runtime_error(fmt::format("the fridge has no {}", id));

  // Its left edge is bare, and in view also while it hides.
  const auto edgeAt = [this](double y) { return Point{fridge().contentBounds().left + 20, y}; };
  if (game->find("fridgeDoor")->asGroup()->numChildren() > 0) {
    game->wait(1s);
    game->tap(edgeAt(halfH));
    waitForOpenFridge();
  }
  // A piece 1000 below the middle gets a drag of 700 upwards and is then measured again, since the
  // part of a drag before the scroll takes over does not count. Within 650 it is left where it is.
  while (std::abs(piece->localToContent().y - halfH) > 650) {
    const double way = std::clamp(halfH - piece->localToContent().y, -700.0, 700.0);
    game->drag(edgeAt(halfH), edgeAt(halfH + way));
    game->wait(300ms);
  }
  waitUntil([piece] { return piece->shown(); }, "a new piece to appear");
  return piece->localToContent();
}

FoodPtr KitchenTest::carry(std::string_view id, Point to, FingerID finger) {
  const Point start = findInFridge(id);
  game->down(start, finger);
  FoodPtr taken;
  // The touch alone already makes the finger hold the food. If none is held, something else took
  // the touch, and the carry fails here and not at some later check.
  for (const Node* node : game->nodes()) {
    if (Food* food = Food::of(*node); food && food->isHeldBy(finger)) taken = food->ptr();
  }
  if (!taken) throw std::runtime_error(fmt::format("the {} cannot be taken", id));

  game->move(start - Point{1, 0}, finger);
  moveAndSettle(start, to, finger);
  return taken;
}

void KitchenTest::carry(const Food& food, Point to, FingerID finger) {
  // Uses the food's present place, so it works on a moving food and on one that another finger
  // holds.
  const Point start = food.node().localToContent();
  game->down(start, finger);
  moveAndSettle(start, to, finger);
}

FoodPtr KitchenTest::put(std::string_view id, Point at) {
  FoodPtr food = carry(id, at);
  game->up(at);
  return food;
}

void KitchenTest::put(const Food& food, Point at) {
  carry(food, at);
  game->up(at);
}

// Quickly, so that the appliances on the way take no notice.
void KitchenTest::moveAndSettle(Point from, Point to, FingerID finger) {
  constexpr int steps = 4;
  // From x 1700 to 924 the finger stops at 1506, 1312, 1118 and 924. The last step is exactly the
  // goal.
  for (int step = 1; step <= steps; ++step) game->move(from + (to - from) * step / steps, finger);
  game->wait(400ms);
}

Point KitchenTest::mouth() const {
  for (const Handle<Node>& child : game->find("charHolder")->asGroup()->children()) {
    if (const auto* view = dynamic_cast<const CharView*>(child.get())) {
      return view->localToContent({0, view->vars.mouthY});
    }
  }
  throw std::runtime_error("there is no character");
}

std::set<std::string> KitchenTest::facesDuring(Millis time) {
  std::set<std::string> faces;
  for (Millis waited{}; waited < time; waited += frameTime) {
    game->step();
    // A moment without a face enters the set as an empty string.
    faces.insert(game->state().face.value_or(""));
  }
  return faces;
}

void KitchenTest::waitForRest() {
  const Node& holder = *game->find("charHolder");
  int framesAtRest = 0;
  waitUntil(
      [&] {
        const bool atRest = game->state().face == "simpleNoIris" && holder.rotation == 0 &&
                            holder.position() == kitchen::charHome;
        framesAtRest = atRest ? framesAtRest + 1 : 0;
        // Seven frames in a row are needed, and one frame off starts the count again. A pose that
        // only passes through the resting place is not taken for rest.
        return framesAtRest > 6;
      },
      "the character to rest", 30s);
}

kitchen::FoodList KitchenTest::foodsInRoom() const {
  kitchen::FoodList foods;
  for (const Node* node : game->nodes()) {
    Food* food = Food::of(*node);
    // A food that a finger holds outside the fridge counts too.
    if (food && !derivesFromParent(*node, *fridge().asGroup())) foods.push_back(food->ptr());
  }
  return foods;
}

}  // namespace jumblix
