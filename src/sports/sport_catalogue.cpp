/*
 * Holds the fixed table of sports and answers questions about it. The table is built at compile
 * time and lives as long as the program, so pointers and references to its rows can be kept, and
 * two sports can be compared by address. A row's position is its index, and the unlocking of
 * sports walks the rows in this order, so moving a row changes what opens next.
 */
#include "sports/sport_catalogue.hpp"

#include <algorithm>

namespace jumblix {
namespace {

using enum SportControl;
using enum RepPosition;
using enum Breath;
using enum Effort;

// Most exercises give just the first half and take the second as breathing in, bored, with no face
// for the movement. So halves({out, bored, tired}) yields {out, bored, tired} and {in, bored}.
// Lunges, squats and dips pass both.
constexpr std::array<RepHalf, 2> halves(RepHalf first, RepHalf second = {in, bored}) {
  return {first, second};
}

// clang-format off
constexpr std::array<SportRecord, numSports> catalogue{{
    {.id = "running", .control = tap, .songID = "1", .afterDemoDelay = 200ms},
    {.id = "jumping_jacks", .songID = "2", .initPos = down, .parts = halves({out, bored, tired}),
     .hungryPopUp = {.x = -400, .y = 40}},
    {.id = "skateboard", .control = swipeUp, .songID = "3", .afterDemoDelay = 400ms,
     .skipWeightWobble = {.legs = true}},
    {.id = "pullups", .songID = "4", .initPos = down, .parts = halves({out, pressure, pressure}),
     .skipWeightWobble = {.arms = true}, .hungryPopUp = {.y = 0}},
    {.id = "trampoline", .control = tap, .songID = "1b"},
    {.id = "lunges", .songID = "2b", .initPos = left,
     .parts = halves({out, pressure}, {in, bored, tired})},
    {.id = "shoulder_press", .songID = "3b", .initPos = down,
     .parts = halves({out, pressure, pressure}),
     .skipWeightWobble = {.arms = true}, .hungryPopUp = {.y = -50}},
    {.id = "snowboard", .control = swipeUp, .songID = "1", .afterDemoDelay = 200ms,
     .skipWeightWobble = {.legs = true}},
    {.id = "balanced_bends", .songID = "4b", .initPos = down,
     .parts = halves({out, pressure, tired}), .hungryPopUp = {.y = 10}},
    {.id = "bike", .control = tap, .songID = "1b", .afterDemoDelay = 200ms,
     .skipWeightWobble = {.arms = true, .legs = true}},
    {.id = "squats", .songID = "2", .initPos = up,
     .parts = halves({in, pressure}, {out, bored, pressure})},
    {.id = "dips", .songID = "4", .initPos = up,
     .parts = halves({in, pressure}, {out, pressure, pressure})},
    {.id = "steeplechase", .control = swipeUp, .songID = "3b", .afterDemoDelay = 200ms},
    {.id = "rings", .songID = "2b", .initPos = down, .parts = halves({out, pressure, pressure})},
    {.id = "boxing", .control = tap, .songID = "3b",
     .hungryPopUp = {.x = 230, .y = -150, .flipHor = true, .still = true}},
    {.id = "lateral_bends", .songID = "4b", .initPos = left, .parts = halves({out, bored}),
     .isPosNeutral = true, .hungryPopUp = {.x = -370, .y = -40}},
    {.id = "ball_legRaises", .songID = "2", .initPos = down,
     .parts = halves({out, pressure, pressure}), .skipWeightWobble = {.legs = true},
     .wobbleParticleRotation = 90, .hungryPopUp = {.x = -150, .y = -150, .rot = 90}},
    {.id = "skiing", .control = swipeUp, .songID = "1", .afterDemoDelay = 200ms,
     .skipWeightWobble = {.arms = true, .legs = true}},
    {.id = "lateralLegRaises", .songID = "3", .initPos = down,
     .parts = halves({out, pressure, tired}),
     .wobbleParticleRotation = 90, .hungryPopUp = {.x = 140, .y = -290, .rot = 90}},
    {.id = "situps", .songID = "4", .initPos = down, .parts = halves({out, pressure, tired}),
     .wobbleParticleRotation = 90, .hungryPopUp = {.x = -140, .y = -170, .rot = 90}},
}};
// clang-format on

}  // namespace

// The span views the table itself and copies nothing.
std::span<const SportRecord> getAllSports() {
  return catalogue;
}

// Copies the ids in table order, so the caller may shorten or change the list freely.
std::vector<std::string> getSportIDs() {
  std::vector<std::string> ids;
  ids.reserve(catalogue.size());
  for (const SportRecord& sport : catalogue) ids.emplace_back(sport.id);
  return ids;
}

// Subtracts addresses, so the argument must be a row of the table itself and not a copy of one.
// The row of "skateboard" lies two after the first and gives 2.
std::size_t indexOf(const SportRecord& sport) {
  return static_cast<std::size_t>(&sport - getAllSports().data());
}

// Compares whole ids with regard to case, row by row. The pointer leads into the table, which
// makes it fit for indexOf.
const SportRecord* findSport(std::string_view id) {
  const auto found = std::ranges::find(catalogue, id, &SportRecord::id);
  return found == catalogue.end() ? nullptr : &*found;
}

// For songID "1b" this gives "song1b.mp3" and "song1_popup.mp3"; for "1" it gives "song1.mp3" and
// the same second name.
SportSong getSportSong(const SportRecord& sport) {
  const std::string song = "song" + std::string(sport.songID);
  // A song and its "b" arrangement share their score music.
  const std::string theme = song.ends_with('b') ? song.substr(0, song.size() - 1) : song;
  return {song + ".mp3", theme + "_popup.mp3"};
}

}  // namespace jumblix
