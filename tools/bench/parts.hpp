#pragma once

#include <string>

#include "platform/device/device_profile.hpp"

// Each of these prints its figures beside their budgets.

namespace jumblix::bench {

/// Starts this program anew with `firstPictureFlag`, several times, to time `drawFirstPicture`;
/// then, if there is a display, with `firstPictureInWindowFlag` to time `showFirstPictureInWindow`.
void measureLaunch();
inline constexpr const char* firstPictureFlag = "--first-picture";
void drawFirstPicture();
/// Followed by an empty documents folder.
inline constexpr const char* firstPictureInWindowFlag = "--first-picture-in-window";
void showFirstPictureInWindow(const std::string& documents);

/// What a frame costs in the busiest places.
void measurePlaces();

/// Browsing a list of the maker's apps as long as it may be, at two sizes: the frames and the most
/// memory that the process has held.
void measureList();

/// The parents page's first picture of large pages of documentation.
void measurePage();

/// Through every room, appliance and sport: the frames that build them, the worst frames in play,
/// and the most memory that the process has held.
void measureTour(PixelSize pixels, double megabytes);

}  // namespace jumblix::bench
