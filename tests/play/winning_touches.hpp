#pragma once

#include <optional>
#include <string_view>

namespace jumblix {

class Player;

/// The eight sports that are not gym exercises.
bool isMovingSport(std::string_view sport);

/// Plays the next few frames of a moving sport as well as a child can. Called again and again from
/// "GO" on, it wins three stars.
void touchToWin(Player& game);

/// How far ahead of the character the next obstacle stands, if one is left.
std::optional<double> distanceToObstacle(const Player& game);

void swipeUp(Player& game);

/// Clear of the sport bar, the back icon and the end pop-up's buttons.
void tapField(Player& game);

}  // namespace jumblix
