#pragma once

// An appliance decides when a food cooks. This is what cooking does to it: it browns, a frame at a
// time, and steams until a while after the heat has gone.

namespace jumblix::kitchen {

class Food;

/// A food in the pot hides its own steam behind the pot's.
enum class OwnSteam { shown, hidden };

void onStartCook(Food& food, OwnSteam ownSteam = OwnSteam::shown);
/// Does nothing to a food that does not cook.
void onStopCook(Food& food);

/// For a food that leaves the scene: its steam fades out or, given an heir, follows that for a
/// while.
void releaseSteam(Food& food, Food* heir);

}  // namespace jumblix::kitchen
