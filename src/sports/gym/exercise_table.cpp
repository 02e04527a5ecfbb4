/*
 * Describes the twelve gym exercises as constant data: which animation runs, where and how large
 * the character stands, and what is added around it. Fields that a row leaves out keep the
 * defaults of their type, and the initialisers must follow the order in which the fields are
 * declared. Six rows name an equipment maker, whose charOffset is added to charPlace. Pullups and
 * rings therefore start at y = 0, and they are the two rows without a shadow. The scales of
 * pullups, dips and rings are repeated as constants in their equipment classes, so changing one
 * here alone would leave the hands at the old size.
 */
#include <array>

#include "sports/gym/exercises.hpp"

namespace jumblix::sports {
namespace {

using enum RepAction;
using enum Posture;

// Where there is a bar or a ring, the character's y counts from that.
// clang-format off
constexpr auto exercises = std::to_array<Exercise>({
    {.id = "jumping_jacks", .charSide = front, .charScale = 0.58,
     .reps{.animId = f_jumping_jacks, .charPlace{halfW, 1470}},
     .hideSleeveDetail = true,
     .shadow = ShadowPlace{{15, -60}, 1.1, 1.5}},

    {.id = "pullups", .charSide = front, .charScale = 0.6,
     .reps{.animId = f_pullups, .charPlace{halfW, 0}},
     .hideSleeveDetail = true,
     .equipment = pullupBar},

    {.id = "lunges", .charSide = side, .charScale = 0.87,
     .reps{.animId = s_lunges, .charPlace{1000, 1380}, .whistle{0.8, -260}},
     .shadow = ShadowPlace{{-35, -110}, 1.2, 1.2}},

    {.id = "shoulder_press", .charSide = front, .charScale = 0.59,
     .reps{.animId = f_shoulder_press, .charPlace{halfW, 1480}},
     .flipHands = true,
     .hideSleeveDetail = true,
     .shadow = ShadowPlace{{-35, -30}, 1, 1},
     .equipment = dumbbells},

    {.id = "balanced_bends", .charSide = front, .charScale = 0.53,
     .reps{.animId = f_balanced_bends, .charPlace{halfW, 1380}, .whistle{0.86, -175}},
     .hideSleeveDetail = true,
     .rotLimits{.bodyGr{-2, 2}},
     .shadow = ShadowPlace{{10, 5}, 1.1, 1.2},
     .equipment = balanceBall},

    {.id = "squats", .charSide = side, .charScale = 0.87,
     .reps{.animId = s_squats, .charPlace{halfW, 1380}, .whistle{0.8, -260}},
     .shadow = ShadowPlace{{-35, -115}, 1.2, 1.2}},

    {.id = "dips", .charSide = side, .charScale = 0.85,
     .reps{.animId = s_dips, .charPlace{halfW, 192}, .whistle{0.83, -200}},
     .hideSleeveDetail = true,
     .shadow = ShadowPlace{{0, 0}, 1.1, 1.1},
     .equipment = dipBars},

    {.id = "rings", .charSide = side, .charScale = 0.85,
     .reps{.animId = s_rings, .charPlace{halfW, 0}, .whistle{0.83, -190}, .demoHandX = halfW + 250},
     .equipment = rings},

    {.id = "lateral_bends", .charSide = front, .charScale = 0.59,
     .reps{.animId = f_lateral_bends, .charPlace{halfW, 1460}, .totalNumReps = 8,
           .weightLossPerRep = 1},
     .flipHands = true,
     .hideSleeveDetail = true,
     .shadow = ShadowPlace{{15, -85}, 1.25, 1.5}},

    {.id = "ball_legRaises", .charSide = side, .charScale = 0.85,
     .reps{.animId = s_ball_legRaises, .charPlace{halfW, 1290}},
     .rotLimits{.headGr{.min = -4}, .headNeckGr{.min = -4}},
     .shadow = ShadowPlace{{0, -235}, 1.15, 1.25},
     .equipment = ballOnLeg},

    {.id = "lateralLegRaises", .charSide = front, .charScale = 0.6,
     .reps{.animId = f_lateralLegRaises, .charPlace{halfW - 160, 1270}},
     .flipHands = true,
     .hideSleeveDetail = true,
     .shadow = ShadowPlace{{-170, -225}, 1, 1.7}},

    {.id = "situps", .charSide = side, .charScale = 0.85,
     .reps{.animId = s_situps, .charPlace{halfW + 530, 1140}, .whistle{0.8, -210}},
     .rotLimits{.headGr{.min = -2}, .headNeckGr{.min = 0}},
     .shadow = ShadowPlace{{-60, -270}, 1.16, 1.1}},
});
// clang-format on

}  // namespace

// The span looks straight into the table, which lasts for the whole run, so callers may keep
// references to rows. Exercises come in the order written above, and a new row needs no other
// change here because the array's size is deduced.
std::span<const Exercise> gymExercises() {
  return exercises;
}

}  // namespace jumblix::sports
