#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"

namespace jumblix {

inline constexpr int numSports = 20;
inline constexpr int maxStarsPerSport = 3;

/// How a sport is played: by taps, by upward flicks, or by swipes that follow the movement.
enum class SportControl { tap, swipeUp, swipeFollow };

/// Where a repetition stands, and so which way the finger goes to get there.
enum class RepPosition { up, down, left, right };

enum class Breath { in, out };
enum class Effort { bored, pressure, tired };

/// The faces of one half of a repetition.
struct RepHalf {
  Breath br{};                ///< At its start.
  Effort wait{};              ///< While the character waits in it.
  std::optional<Effort> act;  ///< May be shown while it plays.
};

/// How the hunger balloon stands to the head.
struct HungryPopUp {
  std::optional<double> x;
  std::optional<double> y;
  double rot = 0;
  bool flipHor = false;
  bool flipVer = false;
  bool still = false;  ///< Does not follow the head.
};

struct SportRecord {
  std::string_view id;
  SportControl control = SportControl::swipeFollow;
  std::string_view songID;
  std::optional<RepPosition> initPos;           ///< Only the gym exercises have this
  std::optional<std::array<RepHalf, 2>> parts;  ///< and this.
  bool isPosNeutral = false;                    ///< The starting posture counts as neutral.
  Millis afterDemoDelay = 100ms;
  struct SkipWeightWobble {
    bool arms = false;
    bool legs = false;
  } skipWeightWobble;
  std::optional<double> wobbleParticleRotation;
  HungryPopUp hungryPopUp;
};

/// In the order in which they open.
std::span<const SportRecord> getAllSports();
std::vector<std::string> getSportIDs();
/// The place of a row of the catalogue, from 0.
std::size_t indexOf(const SportRecord& sport);
/// Null for an id that is no sport's.
const SportRecord* findSport(std::string_view id);

/// The file names of the music during play, and under the end pop-up.
struct SportSong {
  std::string part1;
  std::string part2;
};
SportSong getSportSong(const SportRecord& sport);

}  // namespace jumblix
