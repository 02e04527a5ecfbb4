#pragma once

#include <optional>
#include <string>

#include "platform/core/color.hpp"
#include "platform/display/group.hpp"

namespace jumblix {

struct DotGraphic {
  std::string img;
  double size = 0;
  Color color = white;
  std::optional<Color> colorActive;  ///< Of the marker.
};

struct PageDotsParams {
  int total = 0;
  double x = 0;
  double y = 0;
  bool centered = false;  ///< `x` is the middle of the row, not its left end.
  bool isCarousel = false;
  bool dynamic = false;  ///< Even a single dot is made, though hidden.
  double scRatio = 1;
  bool scaleOnLargeDevices = false;
  std::optional<double> dist;  ///< Else 55, scaled.
  Color color = white;         ///< Of the standard dots.
  std::optional<DotGraphic> customGraphic;
};

/// A dot for each page and, as the last child, a marker on one of them. A single page has no dots.
class PageScrollDots : public Group {
public:
  PageScrollDots(Birth birth, const PageDotsParams& params);

  /// A carousel's page is wrapped; any other page that does not exist changes nothing.
  void goTo(int page);

private:
  int total_ = 0;
  bool isCarousel_;
};

inline PageScrollDots& createPageScrollDots(Group& parent, const PageDotsParams& params) {
  return parent.add<PageScrollDots>(params);
}

}  // namespace jumblix
