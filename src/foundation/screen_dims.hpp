#pragma once

#include "platform/core/geometry.hpp"
#include "platform/platform.hpp"

namespace jumblix {

// The content area, in which all layout is done. It is always wholly visible, and centred.
inline constexpr double fullW = 2048;
inline constexpr double fullH = 1536;
inline constexpr double halfW = fullW / 2;
inline constexpr double halfH = fullH / 2;

enum class Orientation { horizontal, vertical };
inline constexpr Orientation appOrientation =
    fullW > fullH ? Orientation::horizontal : Orientation::vertical;

/// The visible area in content units, without any safe-area inset. It reaches beyond the content
/// area on two sides unless the screen is 4:3.
struct ScreenDims {
  explicit ScreenDims(const Device& device) { setScreenDims(device); }

  /// Measures again, after the screen has been resized.
  void setScreenDims(const Device& device);

  Rect visibleArea() const { return {leftEdge, topEdge, rightEdge, botEdge}; }

  double leftEdge = 0;
  double topEdge = 0;
  double rightEdge = 0;
  double botEdge = 0;
  double screenW = 0;
  double screenH = 0;
  double screenRatio = 0;  ///< Height over width.
  double diagonal = 0;
  int pixelWidth = 0;              ///< The short side.
  int pixelHeight = 0;             ///< The long side.
  double dynamicContentRatio = 0;  ///< Pixels per content unit.
};

}  // namespace jumblix
