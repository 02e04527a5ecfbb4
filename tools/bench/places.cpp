/*
 * Plays the game's busiest places for about numFrames frames each and reports what the frames cost
 * beside a floor. The scenarios derive from Visitor, which does the measuring; each sets up its
 * own scene in visit() before measure() or watch() starts to time. measurePlaces() shares one
 * Floor among them and runs them one after another, each as a temporary that is gone before the
 * next is made.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "bench/child.hpp"
#include "bench/figures.hpp"
#include "bench/parts.hpp"
#include "kitchen/food_catalogue.hpp"
#include "platform/time/clock.hpp"
#include "play/winning_touches.hpp"

namespace jumblix::bench {
namespace {

constexpr int numFrames = 200;
template <class Scenario>
class Visitor : public Child<Scenario> {
public:
  explicit Visitor(Floor& floor) : floor_(floor) {}

protected:
  /// `play` runs a frame or a few, and is repeated.
  void measure(const Place& place, const std::function<void()>& play) {
    const Clock& clock = this->game->platform.clock;
    const Millis end = clock.now() + numFrames * frameTime;
    // `play` must move the game's clock on, or this never ends. The half frame keeps rounding in
    // the times from adding one more round; a `play` of several frames may still run past the end.
    const auto playToTheEnd = [&] {
      while (clock.now() + frameTime / 2 < end) play();
    };
    report(place, this->meter->measure(playToTheEnd, &floor_));

    // Nothing has stepped the game since the last frame, so this asks for the same picture again:
    // the figure is 1 if it was drawn all the same and 0 if not, against a budget of 0.
    const FrameCost again = this->meter->draw();
    print({"unchanged picture", again.drawn ? 1.0 : 0.0, "drawn", 0,
           fmt::format("{:.2f} ms to find that out", again.picture.count())});
  }

  void watch(const Place& place) {
    measure(place, [this] { this->game->step(); });
  }

private:
  Floor& floor_;
};

struct AtHome : Visitor<GameTest> {
  using Visitor::Visitor;

  void visit() {
    start({.allCharacters = true});
    watch({"Home"});

    enterRoom(RoomID::dressing);
    game->wait(1500ms);
    // Flipped before each drag, so the first goes down from 768 to 1168 and the next up to 368.
    // The locker thus keeps moving back and forth instead of resting at one end.
    double way = -400;
    measure({"Dressing room, scrolling the locker"}, [&] {
      constexpr Point besideGarments{235, 768};
      game->drag(besideGarments, besideGarments + Point{0, way = -way}, 23);
    });
  }
};

struct KitchenVisitor : Visitor<KitchenTest> {
  using Visitor::Visitor;

  void enterWithAllFoods() {
    start({.allFoods = true});
    enterRoom(RoomID::kitchen);
    waitForOpenFridge();
  }
};

struct InTheKitchen : KitchenVisitor {
  using KitchenVisitor::KitchenVisitor;

  void visit() {
    enterWithAllFoods();
    constexpr std::size_t numFoods = 30;
    // Counts the foods in the room, not the turns of the loop, and starts the catalogue again if
    // it runs out first.
    for (std::size_t i = 0; foodsInRoom().size() < numFoods; ++i) {
      put(foodCatalogue()[i % foodCatalogue().size()].id, abovePlate);
    }
    const kitchen::FoodPtr stirred = foodsInRoom().back();
    measure({"Kitchen, dropping one of 30 foods on the others"}, [&] {
      put(*stirred, abovePlate);
      game->wait(1s);
    });
  }
};

struct AtThePot : KitchenVisitor {
  using KitchenVisitor::KitchenVisitor;

  void visit() {
    enterWithAllFoods();
    game->tap({164, 776});  // The pot.
    game->wait(1100ms);
    for (const char* food :
         {"watermelon", "broccoli", "fish", "chicken", "grapes", "bread", "leek"}) {
      constexpr Point abovePot{692, 120};
      put(food, abovePot);
    }
    watch({"Pot, boiling seven foods", 4, 2});
    const auto boils = [](const kitchen::FoodPtr& food) { return food->cooking.isCooking; };
    // Without this, a pot in which nothing cooks would yield figures that pass for those of
    // boiling.
    if (std::ranges::none_of(foodsInRoom(), boils)) throw std::runtime_error("nothing boiled");
  }
};

struct AtTheBlender : KitchenVisitor {
  using KitchenVisitor::KitchenVisitor;

  void visit() {
    enterWithAllFoods();
    constexpr Point blender{484, 250};
    put("watermelon", blender);
    game->wait(1100ms);
    constexpr Point aboveJar{720, 560};
    for (const char* food : {"orange", "apple"}) put(food, aboveJar);
    watch({"Blender, three foods melting into a drink"});
  }
};

struct OnTheTrack : Visitor<GymTest> {
  using Visitor::Visitor;

  void visit(const Place& place, const std::string& sport) {
    start({.sport = sport, .skipDemo = true});
    enterRoom(RoomID::sports);
    waitForGo();
    measure(place, [this] { touchToWin(*game); });
  }
};

}  // namespace

void measurePlaces() {
  // Made before the floor and the games, and destroyed after them.
  const OffscreenContext context(fullSize);
  Floor floor;
  AtHome(floor).visit();
  InTheKitchen(floor).visit();
  AtThePot(floor).visit();
  AtTheBlender(floor).visit();
  OnTheTrack(floor).visit({"Running"}, "running");
  OnTheTrack(floor).visit({"Skiing"}, "skiing");
}

}  // namespace jumblix::bench
