// The game in the hands of a very small child, on a machine that lets it down.

#include "play/shaken_test.hpp"

#include <csignal>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "app/flags.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/render/bitmap.hpp"
#include "sports/sport_catalogue.hpp"
#include "support/full_disk.hpp"

namespace jumblix {
namespace {

constexpr std::array allRooms{RoomID::kitchen, RoomID::dressing, RoomID::sports};

// Each string also becomes the test's name through the generator below, so it must be unique and
// made of letters, digits and underscores only, as GoogleTest demands.
std::vector<std::string> places() {
  std::vector<std::string> all = getSportIDs();
  all.insert(all.end(), {"home", "dressing", "kitchen", "cuttingBoard", "blender", "microwave",
                         "oven", "pan", "pot"});
  return all;
}

class ShakenPlaceTest : public ShakenTest, public testing::WithParamInterface<std::string> {
protected:
  ShakenPlaceTest() {
    // Folds the place's name into the seed letter by letter, each time drawing from the state that
    // the letter before has left. So every place plays a sequence of its own, while one
    // JUMBLIX_SHAKE_SEED still repeats them all.
    for (const char letter : GetParam()) random.reseed(random.upTo(1'000'000'000) + letter);
  }

  // Sports are looked up first, then the two named rooms; what remains is taken for an appliance.
  // A name that matches none would leave the game in the kitchen without a zoom.
  void goThere() {
    const std::string& place = GetParam();
    Progress progress = anyProgress();
    if (findSport(place)) {
      progress.sport = place;
      progress.allSports = random.oneIn(2);
      launchInto(RoomID::sports, progress);
    } else if (place == "dressing") {
      launchInto(RoomID::dressing, progress);
    } else if (place == "home") {
      prepare(progress);
      launchToHome();
    } else {
      enterKitchen(progress);
      for (const ID id : kitchen::allAppliances) {
        if (nameOf(id) != place) continue;
        zoomIn(id, "apple");
        ASSERT_TRUE(zoomedOn(id));
      }
    }
  }
};

TEST_P(ShakenPlaceTest, NothingBreaksAndBackLeadsHome) {
  // The budget is in frames, not in visits. shake() answers how many it really played, so a visit
  // that ends early costs only those: after 1200 of 1500 frames, the next visit gets at most 300.
  for (int left = 1500 * length; left > 0 && !HasFailure();) {
    goThere();
    // Must follow goThere(), as anyProgress() draws a new seed in there.
    SCOPED_TRACE(fmt::format("with the game's seed {}", options.seed));
    left -= shake(std::min(left, random.between(300, 3000)));
    if (random.oneIn(8)) game->capture();
    // Otherwise it is quit in the middle of whatever it was doing.
    if (!random.oneIn(3)) expectWayHome();
    quit();
  }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ShakenPlaceTest, testing::ValuesIn(places()),
                         [](const auto& place) { return place.param; });

TEST_F(ShakenTest, AKitchenThatHasBeenShakenStillWorks) {
  // Only rounds that are still in the game scene after the shaking count; the others are repeated
  // with a new progress.
  for (int left = 6 * length; left > 0 && !HasFailure();) {
    Progress progress = anyProgress();
    // anyProgress() leaves this to chance, but below, every kind in the catalogue is looked for in
    // the fridge.
    progress.allFoods = true;
    enterKitchen(progress);
    SCOPED_TRACE(fmt::format("with the game's seed {}", options.seed));
    // Measured before the shaking. The cake at the end goes to this old place, so it is only eaten
    // if the character has come back to it.
    const Point atMouth = mouth();
    shake(1200);
    // The monkey lifts its fingers only in some of its runs. Whatever it still holds has to be let
    // go before anything can come to rest.
    game->platform.touches.cancelAll();
    game->wait(4s);
    if (!isIn(SceneID::game)) continue;
    --left;
    if (!zoomedOut()) zoomOut();
    game->wait(10s);
    waitForRest();

    // The screen differs from round to round, so heights are measured from the plate. A resting
    // food may lie from 190 above its centre to 110 below it, the glass from 30 to 90 below.
    const double counterY = centreOf("plate").y;
    for (const kitchen::FoodPtr& food : foodsInRoom()) {
      EXPECT_TRUE(food->body() && food->touchEnabled && !food->inActivity) << food->id();
      EXPECT_NEAR(food->node().localToContent().y, counterY - 40, 150) << food->id();
    }
    EXPECT_NEAR(game->find("glassGroup")->y, counterY + 60, 30);
    for (const FoodKind& kind : foodCatalogue()) EXPECT_NO_THROW(findInFridge(kind.id));
    const kitchen::FoodPtr cake = put("cake", atMouth);
    game->wait(300ms);
    EXPECT_FALSE(cake->exists());
  }
}

TEST_F(ShakenTest, RoundsThroughAllRoomsLeaveNothingBehind) {
  prepare({.allFoods = true, .sport = "squats"});
  launchToHome();
  // Even with 0 frames, each room is entered and left by the way home. The ten seconds let what is
  // still running come to its end before the counting.
  const auto round = [this](int frames) {
    for (const RoomID room : allRooms) {
      enterRoom(room);
      shake(frames);
      expectWayHome();
    }
    game->wait(10s);
    return game->counts();
  };
  // The baseline comes after a whole round, not after the launch, so that what the rooms load once
  // and then keep is already part of it.
  const Counts first = round(0);
  for (int i = 1; i < 3 * length; ++i) {
    const Counts now = round(0);
    EXPECT_EQ(now.nodes, first.nodes);
    EXPECT_EQ(now.timers, first.timers);
    EXPECT_EQ(now.listeners, first.listeners);
    EXPECT_EQ(now.bodies, first.bodies);
    EXPECT_EQ(now.textureBytes, first.textureBytes);
  }

  // Wild play may change the character, which stays loaded, but leaves nothing running.
  for (int i = 0; i < length; ++i) {
    const Counts now = round(600);
    EXPECT_EQ(now.timers, first.timers);
    EXPECT_EQ(now.tweens, first.tweens);
    EXPECT_EQ(now.listeners, first.listeners);
    EXPECT_EQ(now.sounds, first.sounds);
    EXPECT_EQ(now.bodies, first.bodies);
    // Compared with the very first round, not with the one before, so that a few nodes left behind
    // by each round would add up and be noticed.
    EXPECT_LT(now.nodes, first.nodes + 40);
  }
}

TEST_F(ShakenTest, AKillAtAnyMomentCostsNoProgress) {
  prepare({.allCharacters = true, .allFoods = true, .allSports = true});
  launch();
  quit();
  const auto before = savedFiles();

  for (int kills = 0; kills < 8 * length; ++kills) {
    // The child draws from a copy of this generator, which does not move the parent's on. Without
    // a new seed here, every child would choose the same room and the same moment.
    random.reseed(random.upTo(1'000'000'000));
    const pid_t child = fork();
    if (child == 0) {
      setenv("TMPDIR", options.profile.folders.documents.c_str(), 1);  // It cannot tidy up.
      // The kill comes so much running time after the room has opened, wherever the game then is.
      launchInto(random.pick(allRooms));
      // SIGKILL cannot be caught and runs no destructors, so nothing is saved on the way out. The
      // alarm is set after the launch and goes off within 300,000 microseconds, or 0.3 s.
      std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
      ualarm(random.upTo(300'000), 0);
      // Never ends by itself, which also keeps the child from returning into the test runner.
      for (Monkey monkey(*game, random.upTo(1'000'000));;) monkey.step();
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A crash or a regular exit of the child would show up here as another status.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto after = savedFiles();
    // The files are not restored between kills, so damage from any of them stays visible. Sizes
    // are compared, not contents, since play may change a weight, but no list may get shorter. A
    // file that has vanished reads as null, whose size is 0.
    for (const auto& [name, old] : before) {
      ASSERT_EQ(after[name].size(), old.size()) << name;
      if (old.contains("unlocked")) {
        ASSERT_EQ(after[name]["unlocked"], true) << name;
      }
    }
  }
}

TEST_F(ShakenTest, AFullDiskKeepsTheOldSavesAndWhatItCouldNotSaveWaits) {
  launch();
  quit();
  const auto before = savedFiles();
  const auto savedWeight = [this] { return savedFile("charData_07.json")["weight"].get<double>(); };
  const double weight = savedWeight();

  launchToHome();
  enterRoom(RoomID::kitchen);
  waitForOpenFridge();
  {
    // The disk is full for as long as this object lives, so the block's end makes room again.
    const FullDisk full;
    put("apple", mouth());
    game->wait(5s);
  }
  EXPECT_TRUE(foodsInRoom().empty()) << "the apple was eaten";
  // No frame has run since the disk got room again, so this is what the failed saving left: the
  // old files, neither cut short nor emptied.
  EXPECT_EQ(savedFiles(), before);

  game->runtime.suspend();
  EXPECT_GT(savedWeight(), weight) << "saved once the disk had room, at the latest when suspended";
  const double withApple = savedWeight();
  game->runtime.resume();
  {
    // This time the disk has room again just before the game quits, so quitting must write what is
    // still waiting.
    const FullDisk full;
    put("apple", mouth());
    game->wait(5s);
  }
  quit();
  EXPECT_GT(savedWeight(), withApple) << "saved at the end";
}

TEST_F(ShakenTest, ItPlaysWithoutAFolderToSaveIn) {
  options.profile.folders.documents = "/proc/jumblix";  // Not even root can write there.
  launchToHome();
  for (const RoomID room : allRooms) {
    enterRoom(room);
    shake(300);
    expectWayHome();
  }
  EXPECT_TRUE(game->journaled(Journal::Type::save).empty());
}

TEST_F(ShakenTest, MutatedSaveFilesAreAtWorstInvalid) {
  launch();
  quit();
  const auto good = savedFiles();

  for (int run = 0; run < 9 * length; ++run) {
    // Quits first, so that the game of the previous run cannot save over the files that are put in
    // place here.
    quit();
    // Copies each file, so that the changes do not pile up: every run starts from the good ones.
    for (auto [name, value] : good) {
      for (Json& field : value) {
        if (random.oneIn(6)) field = random.pick(oddities);
      }
      std::string bytes = value.dump();
      // One file in four also gets a wrong byte. That may break the syntax or merely change a
      // digit or a key, so both the parsing and the checks of the values are put to work.
      if (random.oneIn(4)) bytes[random.upTo(std::ssize(bytes)) - 1] = random.upTo(127);
      putFile(name, bytes);
    }
    // Takes the rooms in turn: the nine runs of length 1 visit each of them three times. Nothing
    // is expected afterwards; launching and playing on is the whole test.
    launchInto(allRooms[run % allRooms.size()]);
    shake(100);
  }
}

}  // namespace
}  // namespace jumblix
