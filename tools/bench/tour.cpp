#include <algorithm>

#include <fmt/core.h>

#include "bench/child.hpp"
#include "bench/figures.hpp"
#include "bench/parts.hpp"
#include "sports/room/sport_buttons.hpp"

namespace jumblix::bench {
namespace {

constexpr double buildBudget = 300;
/// Has the largest sheets of the six.
constexpr int heaviestCharacter = 4;

struct Zone {
  std::string_view name;
  Point point;  ///< On a 4:3 screen.
};

// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr Zone applianceZones[]{{"blender", {484, 250}}, {"microwave", {1300, 330}},
                                {"oven", {304, 1216}},   {"pot", {164, 776}},
                                {"pan", {484, 800}},     {"cutting board", {1300, 700}}};

struct AllGestures : KitchenTest, GymTest {};

/// One game for the whole tour, so that what a room leaves behind counts in the next.
class Tourist : public Child<AllGestures> {
public:
  explicit Tourist(PixelSize pixels) {
    start({.character = heaviestCharacter,
           .allCharacters = true,
           .allFoods = true,
           .allSports = true,
           .skipDemo = true},
          pixels);
    tap("play_button.png");
    waitFor(SceneID::sceneSelect);
  }

  void visitDressingRoom() {
    build("dressing room", [this] { enterRoom(RoomID::dressing); });
    game->wait(1500ms);
    play("switching characters", [this] {
      for (const char* row : {"menuRow 2", "menuRow 4"}) {
        tap(row);
        game->wait(2500ms);
      }
    });
    leaveRoom();
  }

  void visitKitchen() {
    build("kitchen", [this] { enterRoom(RoomID::kitchen); });
    waitForOpenFridge();
    play("feeding", [this] {
      put("apple", mouth());
      game->wait(3s);
    });
    for (const Zone& zone : applianceZones) {
      carry("orange", abovePlate);
      play(zone.name, [&] {
        game->move(zone.point);
        game->wait(400ms);
        game->up(zone.point);
        game->wait(1800ms);
      });
      game->wait(6s);
      pressBackKey();
      game->wait(4s);
    }
    leaveRoom();
  }

  void visitSports() {
    build("sports room", [this] {
      enterRoom(RoomID::sports);
      waitForCurtain();
    });
    std::vector<std::string> ids = getSportIDs();
    std::rotate(ids.begin(), ids.begin() + 1, ids.end());  // The room opens with the first.
    for (const std::string& sport : ids) {
      waitForGo();
      game->wait(1s);  // The bar slides away.
      choose(sports::iconNameOf(sport));
      build(sport, [&] {
        waitUntil([&] { return game->state().sport == sport; }, sport);
        waitForCurtain();
      });
    }
  }

private:
  void waitForCurtain() {
    waitUntil([this] { return !game->find("loaderCurtain"); }, "the curtain to lift");
  }

  /// A room is built behind a cover and first seen some frames later. The slowest logic and the
  /// slowest picture of the way in are added up, as if they fell in one frame.
  void build(std::string_view what, const std::function<void()>& wayIn) {
    const std::vector<FrameCost> frames = meter->measure(wayIn);
    const double logic = std::ranges::max(frames, {}, &FrameCost::logic).logic.count();
    const double picture = std::ranges::max(frames, {}, &FrameCost::picture).picture.count();
    print({fmt::format("building: {}", what), logic + picture, "ms", buildBudget,
           fmt::format("logic {:.0f}, picture {:.0f}", logic, picture)});
  }

  void play(std::string_view what, const std::function<void()>& gestures) {
    const auto busy = [](const FrameCost& frame) { return frame.whole() + frame.spare; };
    const FrameCost worst = std::ranges::max(meter->measure(gestures), {}, busy);
    // With what it did ahead in its spare time, which must not make it late for the next.
    print({fmt::format("worst frame: {}", what), busy(worst).count(), "ms", frameTime.count(),
           fmt::format("logic {:.0f}, picture {:.0f}, ahead {:.0f}", worst.logic.count(),
                       worst.picture.count(), worst.spare.count())});
  }
};

}  // namespace

void measureTour(PixelSize pixels, double megabytes) {
  printHeading(
      fmt::format("Every room, appliance and sport at {}x{}", pixels.width, pixels.height));
  const OffscreenContext context(pixels);
  Tourist tourist(pixels);
  tourist.visitDressingRoom();
  tourist.visitKitchen();
  tourist.visitSports();
  print({"peak memory", peakMegabytes(), "MB", megabytes});
}

}  // namespace jumblix::bench
