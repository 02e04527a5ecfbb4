/*
 * Loads clips from the library and holds them to tables of lengths, seams between poses, and
 * joints that must stay put. Some tests compare the keys of two poses track by track. Others chain
 * the keys from the root outwards to find where a wrist or an ankle ends up, since a hand or foot
 * stays still only if the turns above it cancel out. Tracks are sparse, so poses are read through
 * the last key at or before a frame. Changing a clip's length or its end poses means changing its
 * rows here too.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>

#include "animations/clip_library.hpp"
#include "rig/params/joints.hpp"

namespace jumblix {
namespace {

using enum TrackId;

// The track must have a key at or before the frame, for the result is dereferenced unchecked. The
// reference leads into the clip, which has to outlive it.
const Keyframe& shown(const Clip& clip, TrackId track, int frame) {
  return *findPrevAvailableFrame(clip.track(track), frame);
}

// The remainder brings the difference into -180 to 180, so that going from 170 to -170 counts as
// 20 degrees and not 340. A key without a turn counts as 0.
double turnBetween(const Keyframe& from, const Keyframe& to) {
  return std::abs(std::remainder(to.rot.value_or(0) - from.rot.value_or(0), 360));
}

/// A joint of the posed rig, in the view's coordinates.
struct Joint {
  std::complex<double> place;
  double rot = 0;

  // Adds the next part of the chain. The key's x and y replace the part's offset, each on its own,
  // and do not add to it; the result is then turned by all the turns so far. With a turn of 90
  // degrees, an offset of (10, 0) lands at (0, 10). The key must have a turn.
  Joint then(RigPoint offset, const Keyframe& key) const {
    const std::complex<double> local(key.x.value_or(offset.x), key.y.value_or(offset.y));
    return {place + local * std::polar(1.0, rot * std::numbers::pi / 180), rot + *key.rot};
  }
};

// Each part's offset is measured in the turned coordinates of the part before it, so the order of
// the chain matters. The root and the pelvis have no offset of their own and are placed by their
// keys alone.
Joint wrist(const Clip& clip, const BodyPartsPos& parts, int limb, int frame) {
  const LimbTracks arm = armTracks(limb);
  return Joint{}
      .then({}, shown(clip, root, frame))
      .then({}, shown(clip, pelvisGr, frame))
      .then({0, parts.bodyGrY}, shown(clip, bodyGr, frame))
      .then(limb == 1 ? parts.armRight : parts.armLeft, shown(clip, arm.whole, frame))
      .then({0, parts.armBotY}, shown(clip, arm.botGr, frame))
      .then(limb == 1 ? parts.handLeft : parts.handRight, shown(clip, arm.tip, frame));
}

// The leg hangs from the root and not from the pelvis, so moving the pelvis or the body leaves the
// ankle where it is.
Joint ankle(const Clip& clip, const BodyPartsPos& parts, int limb, int frame) {
  const LimbTracks leg = legTracks(limb);
  return Joint{}
      .then({}, shown(clip, root, frame))
      .then({}, shown(clip, leg.whole, frame))
      .then(limb == 1 ? parts.legBRight : parts.legBLeft, shown(clip, leg.botGr, frame))
      .then({0, parts.footY}, shown(clip, leg.tip, frame));
}

// Whether the clip has a shadow key at frame 1. This and the next say what a row expects, and the
// commonest answer is the default, so that rows name only the exceptions.
enum class Shadow { none, keyed };
// Whether the head's key at frame 1 has a dy.
enum class HeadDrop { keyed, none };

const struct {
  std::string_view id;
  int lastFrame;
  Shadow shadow = Shadow::keyed;
  HeadDrop headDrop = HeadDrop::keyed;
} catalogue[] = {
    {"dress_dislike1", 47},
    {"dress_dislike2", 40},
    {"dress_fly_up", 20},
    {"dress_idle1", 120},
    {"dress_like1", 41},
    {"dress_like2", 47},
    {"dress_like3", 24},
    {"dress_slide_in", 31},
    {"dress_tickle", 27},
    {"dress_tickle_head", 27},
    {"f_balanced_bends", 30, Shadow::keyed, HeadDrop::none},
    {"f_idle1", 100, Shadow::none},
    {"f_jumping_jacks", 29},
    {"f_lateralLegRaises", 30, Shadow::keyed, HeadDrop::none},
    {"f_lateral_bends", 94},
    {"f_pullups", 44, Shadow::none},
    {"f_shoulder_press", 30, Shadow::keyed, HeadDrop::none},
    {"f_snowboard_jump", 47, Shadow::none},
    {"f_snowboard_loop", 80, Shadow::none},
    {"f_snowboard_trick", 47, Shadow::none},
    {"f_snowboard_trip", 35, Shadow::none},
    {"f_snowboard_trip2", 27, Shadow::none},
    {"kitchen_burned", 80, Shadow::none},
    {"kitchen_chew", 65, Shadow::none},
    {"kitchen_dislike1", 35, Shadow::none},
    {"kitchen_dislike2", 40, Shadow::none},
    {"kitchen_like1", 60, Shadow::none},
    {"kitchen_like2", 60, Shadow::none},
    {"kitchen_open_mouth", 11, Shadow::none},
    {"kitchen_refuse1", 45, Shadow::none},
    {"kitchen_refuse2", 50, Shadow::none},
    {"kitchen_spit", 40, Shadow::none},
    {"s_ball_legRaises", 30, Shadow::keyed, HeadDrop::none},
    {"s_boxing_loop", 24},
    {"s_boxing_strike_left", 20},
    {"s_boxing_strike_right", 20},
    {"s_dips", 40},
    {"s_idle", 50},
    {"s_jump_left_foot", 21},
    {"s_jump_left_foot_before_trip", 21},
    {"s_lunges", 61},
    {"s_rings", 56, Shadow::none, HeadDrop::none},
    {"s_run", 28},
    {"s_runFast", 19},
    {"s_situps1", 30, Shadow::keyed, HeadDrop::none},
    {"s_situps2", 30, Shadow::keyed, HeadDrop::none},
    {"s_skateboard_idle", 35},
    {"s_skateboard_jump", 37},
    {"s_skateboard_roll", 34},
    {"s_skateboard_trip", 34},
    {"s_skiing_jump", 30, Shadow::none},
    {"s_skiing_jump_trick", 33, Shadow::none},
    {"s_skiing_loop", 40, Shadow::none},
    {"s_skiing_through_ball", 20, Shadow::none},
    {"s_skiing_trip", 32, Shadow::none},
    {"s_squats", 30},
    {"s_stopRun", 24},
    {"s_trip1", 30},
    {"s_trip2", 38},
};

TEST(Clips, HaveTheLengthsAndTracksThatTheActionsRelyOn) {
  std::vector<std::string_view> ids;
  for (const auto& entry : catalogue) {
    SCOPED_TRACE(entry.id);
    ids.push_back(entry.id);
    const Clip clip = loadClip(entry.id).value();
    EXPECT_EQ(clip.lastFrame(), entry.lastFrame);
    EXPECT_EQ(clip.track(shadow).contains(1), entry.shadow == Shadow::keyed);
    EXPECT_EQ(shown(clip, headGr, 1).dy.has_value(), entry.headDrop == HeadDrop::keyed);
  }
  // Works in both directions: a clip in the library without a row fails here, as does a row listed
  // twice. The order does not matter.
  EXPECT_THAT(clipIds(), testing::UnorderedElementsAreArray(ids));
  EXPECT_FALSE(loadClip("s_cartwheel"));
  EXPECT_FALSE(loadClip("dress_stance"));
}

TEST(Clips, NoPartSnapsRound) {
  constexpr double fastestTurn = 80;  // the forearm of a punch
  for (const std::string_view id : clipIds()) {
    const Clip clip = loadClip(id).value();
    for (const TrackId track : allTracks) {
      for (const auto& [frame, key] : clip.track(track)) {
        // A key is compared with the pose just before it, which may come from a much earlier key:
        // with keys at 1 and 10 alone, the whole change between them counts as one step at frame
        // 10. A key at frame 1 is compared with itself and passes.
        EXPECT_LT(turnBetween(shown(clip, track, std::max(frame - 1, 1)), key), fastestTurn)
            << id << ' ' << trackName(track) << " at " << frame;
      }
    }
  }
}

struct Moment {
  std::string_view id;
  // A seam that names no frame means the clip's first, so a loop is written as its last frame
  // followed by its bare name.
  int frame = 1;
};

/// Poses that follow each other on screen, and by how many degrees or units they may differ.
const struct {
  Moment from, to;
  // One limit serves both turns and distances, so the loosest track of a seam sets it for the
  // others.
  double tolerance;
} seams[] = {
    {{"dress_idle1", 120}, {"dress_idle1"}, 0.3},
    {{"dress_dislike1", 47}, {"dress_idle1"}, 1.3},
    {{"dress_dislike2", 40}, {"dress_idle1"}, 1.3},
    {{"dress_like1", 41}, {"dress_idle1"}, 1.3},
    {{"dress_like2", 47}, {"dress_idle1"}, 1.3},
    {{"dress_like3", 24}, {"dress_idle1"}, 1.3},
    {{"dress_tickle", 27}, {"dress_idle1"}, 1.3},
    {{"dress_tickle_head", 27}, {"dress_idle1"}, 1.3},
    {{"f_idle1", 100}, {"f_idle1"}, 0.1},
    {{"kitchen_open_mouth", 11}, {"kitchen_open_mouth"}, 0},
    {{"kitchen_chew", 65}, {"kitchen_chew"}, 1},
    {{"kitchen_burned", 80}, {"f_idle1"}, 3},
    {{"kitchen_dislike1", 35}, {"f_idle1"}, 3},
    {{"kitchen_dislike2", 40}, {"f_idle1"}, 3},
    {{"kitchen_like1", 60}, {"f_idle1"}, 3},
    {{"kitchen_like2", 60}, {"f_idle1"}, 3},
    {{"kitchen_refuse2", 50}, {"f_idle1"}, 3},
    {{"kitchen_spit", 40}, {"f_idle1"}, 3},
    {{"f_balanced_bends", 30}, {"f_balanced_bends"}, 0.3},
    {{"f_jumping_jacks", 29}, {"f_jumping_jacks"}, 0.1},
    {{"f_lateralLegRaises", 30}, {"f_lateralLegRaises"}, 1},
    {{"f_lateral_bends", 46}, {"f_lateral_bends"}, 0.2},
    {{"f_lateral_bends", 94}, {"f_lateral_bends"}, 0.2},
    {{"f_shoulder_press", 30}, {"f_shoulder_press"}, 0.3},
    {{"f_snowboard_loop", 80}, {"f_snowboard_loop"}, 0.2},
    {{"s_idle", 50}, {"s_idle"}, 0.1},
    {{"s_run", 28}, {"s_run"}, 1},
    {{"s_runFast", 19}, {"s_runFast"}, 1},
    {{"s_run", 4}, {"s_runFast", 3}, 0.1},
    {{"s_run", 7}, {"s_runFast", 5}, 1},
    {{"s_run", 3}, {"s_stopRun", 3}, 0},
    {{"s_stopRun", 24}, {"s_idle"}, 12},
    {{"s_run", 21}, {"s_jump_left_foot"}, 1},
    {{"s_jump_left_foot"}, {"s_jump_left_foot_before_trip"}, 0},
    {{"s_trip1", 30}, {"s_run"}, 1},
    {{"s_trip2", 38}, {"s_run"}, 1},
    {{"s_skateboard_idle", 35}, {"s_skateboard_idle"}, 0.4},
    {{"s_skateboard_idle"}, {"s_skateboard_jump"}, 0},
    {{"s_skateboard_jump", 37}, {"s_skateboard_idle"}, 0},
    {{"s_skateboard_roll", 34}, {"s_skateboard_idle"}, 0},
    {{"s_skateboard_trip", 34}, {"s_skateboard_idle"}, 0},
    {{"s_skiing_loop", 40}, {"s_skiing_loop"}, 0},
    {{"s_skiing_trip", 32}, {"s_skiing_loop"}, 0},
    {{"s_skiing_through_ball", 20}, {"s_skiing_loop"}, 6},
    {{"s_boxing_loop", 24}, {"s_boxing_loop"}, 0.2},
    {{"s_boxing_strike_left", 20}, {"s_boxing_loop"}, 0.2},
    {{"s_boxing_strike_right", 20}, {"s_boxing_loop"}, 0.2},
    {{"s_ball_legRaises", 30}, {"s_ball_legRaises"}, 0.3},
    {{"s_dips", 40}, {"s_dips"}, 0.2},
    {{"s_dips", 22}, {"s_dips", 23}, 1.8},
    {{"s_lunges", 61}, {"s_lunges"}, 0.3},
    {{"s_rings", 23}, {"s_rings", 24}, 1.3},
    {{"s_rings", 46}, {"s_rings"}, 2.7},
    {{"s_situps1", 30}, {"s_situps1"}, 0.3},
    {{"s_situps2", 30}, {"s_situps1"}, 1},
    {{"s_squats", 30}, {"s_squats"}, 0},
};

TEST(Clips, JoinWithoutAJump) {
  // Lets a seam with a tolerance of 0 pass when the two poses differ only by floating-point error.
  constexpr double roundingError = 1e-6;
  for (const auto& [from, to, tolerance] : seams) {
    const Clip before = loadClip(from.id).value();
    const Clip after = loadClip(to.id).value();
    for (const TrackId track : allTracks) {
      // A clip may have no shadow key at frame 1, and reading its pose would then have no key to
      // find.
      if (track == shadow) continue;
      const Keyframe& left = shown(before, track, from.frame);
      const Keyframe& right = shown(after, track, to.frame);
      // The gap is the largest single difference, not a sum. A field that only one of the poses
      // has is measured against 0, so a dy of 5 facing none is a gap of 5.
      double gap = turnBetween(left, right);
      for (const auto field : {&Keyframe::x, &Keyframe::y, &Keyframe::dy}) {
        gap = std::max(gap, std::abs((left.*field).value_or(0) - (right.*field).value_or(0)));
      }
      EXPECT_LE(gap, tolerance + roundingError)
          << from.id << ' ' << from.frame << " to " << to.id << ": " << trackName(track);
    }
  }
}

/// Joints that hold something or stand on something, and how far they may wander on character 7.
const struct {
  std::string_view id;
  // Either of the two chains above, which therefore have to keep the same parameters.
  decltype(&wrist) joint;
  int limb;
  // The full width of the wandering on each axis, not a distance from some middle: with a play of
  // 2, x may go from 100 to 102 but not from 99 to 102.
  RigPoint play;
  // Left out where the turn of the joint is not checked.
  std::optional<double> soleTilt;
  int firstFrame = 1;
  // Without it the check runs to the end of the clip. The lunge is held to frames 20 to 39, for
  // which alone its foot has to stay.
  std::optional<int> lastFrame;
} plants[] = {
    {"f_pullups", wrist, 1, {22, 35}},
    {"f_pullups", wrist, 2, {22, 35}},
    {"s_dips", wrist, 1, {3.3, 10.3}},
    {"s_rings", wrist, 1, {10.4, 5.2}},
    {"s_rings", wrist, 2, {10, 14.5}},
    {"f_balanced_bends", ankle, 1, {12, 5}},
    {"s_squats", ankle, 1, {2, 6}, 0.1},
    {"s_squats", ankle, 2, {2, 6}, 0.1},
    {"s_lunges", ankle, 2, {12, 10}, 1.5, 20, 39},
    {"s_skateboard_idle", ankle, 1, {5, 5}, 1.2},
    {"s_skateboard_idle", ankle, 2, {5, 5}, 1.2},
    {"s_skateboard_roll", ankle, 2, {8, 3}, 0.1},
    {"s_skateboard_jump", ankle, 2, {8, 6}, 0.1, 29},
    {"s_skiing_loop", ankle, 1, {2, 2}, 0.1},
    {"s_skiing_loop", ankle, 2, {2, 2}, 0.1},
};

// The values must not be empty, so a row's first frame may not come after its last.
double spread(const std::vector<double>& values) {
  return std::ranges::max(values) - std::ranges::min(values);
}

TEST(Clips, KeepHandsAndFeetPlanted) {
  for (const auto& plant : plants) {
    SCOPED_TRACE(testing::Message() << plant.id << ", limb " << plant.limb);
    const Clip clip = loadClip(plant.id).value();
    // The prefix of the id decides which set of part offsets applies; with the wrong one the
    // joints would be computed for another view.
    const Posture posture = plant.id.starts_with("s_") ? Posture::side : Posture::front;
    const BodyPartsPos& parts = getBodyPartsPos(CharID::char7, posture);
    std::vector<double> xs, ys, tilts;
    for (int frame = plant.firstFrame; frame <= plant.lastFrame.value_or(clip.lastFrame());
         ++frame) {
      const Joint joint = plant.joint(clip, parts, plant.limb, frame);
      xs.push_back(joint.place.real());
      ys.push_back(joint.place.imag());
      // The sum of all the turns down the chain, so a foot stays level when its own turn makes up
      // for those of the leg.
      tilts.push_back(joint.rot);
    }
    EXPECT_LE(spread(xs), plant.play.x);
    EXPECT_LE(spread(ys), plant.play.y);
    if (plant.soleTilt) {
      EXPECT_LE(spread(tilts), *plant.soleTilt);
    }
  }
}

TEST(Clips, KeepTheNearShoeOutOfTheFloor) {
  constexpr double play = 8;
  // The view's y grows downwards, so the larger y is the lower point. Both ends of the sole are
  // tried, because the tilt decides which is lower: turned by 10 degrees, the toe is about 93
  // below the ankle and the heel about 66.
  const auto lowestPoint = [](const Clip& clip, int frame) {
    constexpr RigPoint heel{-33, 73};
    constexpr RigPoint toe{123, 73};
    const Joint foot = ankle(clip, getBodyPartsPos(CharID::char7, Posture::side), 1, frame);
    // The turn of 0 has to be given, since adding a part reads the key's turn without asking
    // whether there is one.
    return std::max(foot.then(heel, {.rot = 0}).place.imag(),
                    foot.then(toe, {.rot = 0}).place.imag());
  };
  // The floor is wherever the standing shoe rests, so the check follows the idle pose if that is
  // moved.
  const double floor = lowestPoint(loadClip("s_idle").value(), 1);
  for (const std::string_view id : {"s_run", "s_runFast", "s_jump_left_foot", "s_trip1", "s_trip2",
                                    "s_lunges", "s_squats", "s_skateboard_roll"}) {
    const Clip clip = loadClip(id).value();
    for (int frame = 1; frame <= clip.lastFrame(); ++frame) {
      // Only sinking is limited; a foot may rise as high as it likes.
      EXPECT_LE(lowestPoint(clip, frame), floor + play) << id << " at " << frame;
    }
  }
}

TEST(Clips, RootTracksServeTheSports) {
  // Character 4 writes root keys of its own into these two.
  EXPECT_EQ(loadClip("f_pullups")->track(root).size(), 1U);
  EXPECT_EQ(loadClip("s_rings")->track(root).size(), 1U);

  // A skater who is lower than this over the cans trips.
  const Clip ollie = loadClip("s_skateboard_jump").value();
  // Up is negative, so the root has to be more than 300 above its origin throughout these frames,
  // and each needs a y.
  for (int frame = 11; frame <= 23; ++frame) EXPECT_LT(*shown(ollie, root, frame).y, -300) << frame;

  // Until the flight takes over, the root carries the skier on at the speed of the glide.
  for (const std::string_view id : {"s_skiing_jump", "s_skiing_jump_trick"}) {
    const Clip jump = loadClip(id).value();
    for (int frame = 1; frame <= 4; ++frame) {
      // Frame 1 starts at 0 and frame 4 has to reach 3 * 49 = 147, give or take 1.
      EXPECT_NEAR(*shown(jump, root, frame).x, 49 * (frame - 1), 1) << id;
    }
  }
}

}  // namespace
}  // namespace jumblix
