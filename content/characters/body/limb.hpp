#pragma once

#include <optional>

#include "content/characters/piece.hpp"

namespace jumblix::content {

/// A segment of an arm or leg, or the cloth round one. It hangs straight down from the origin and
/// is round about both joints, so that two segments meet without a gap at any angle.
struct Limb {
  double length = 0;
  double topRadius = 0;
  double endRadius = 0;
  double swell = 0;  ///< Of the muscle, halfway down.
  /// Cloth that stops here has an open end, wider by `flare` than what it covers.
  std::optional<double> hemY{};
  double flare = 0;
  /// Where the next segment lies over this one's end and begins flat at the joint, this end
  /// alone fills the bend: its shade rounds the end as a ring, and stays continuous however the
  /// joint turns.
  bool isOverlaid = false;
  /// The other side of that: where this segment begins, flat, over the one above.
  std::optional<double> flatTopY{};
  /// The same the other way round, where this segment lies over the next one: it ends flat at
  /// the joint, and the next one's top fills the bend with a ring (`hasTopRing`).
  bool isFlatEnd = false;
  bool hasTopRing = false;
  /// This end lies over the hand, and does not show the round part of its outline.
  bool endCovered = false;

  double radiusAt(double y) const;
  double endY() const { return hemY.value_or(length); }

  [[nodiscard]] Limb eased(double room) const;
  [[nodiscard]] Limb hemmed(double y, double wider = 0) const;

  Path outline() const;
  /// A line down the limb, `inset` from its left (`side` -1) or right (1) edge.
  Path seam(double side, double inset) const;
  /// A ring round the limb between two heights, sticking out by `proud`.
  Path band(double fromY, double toY, double proud = 0) const;
  /// The parts of the outline that show where segments meet, as open lines.
  Path showingEdge() const;
  Box reach() const;
};

/// Fills the limb, lays `details` on it, edges it if asked and shades it. The shade runs straight
/// through the joints, since one that followed their curve would show as a seam on the next
/// segment, unless that segment covers the curve (`isOverlaid`, `hasTopRing`).
///
/// A segment that begins or ends flat leaves its edges open inside the joint's circle, where the
/// segment under it shows through: that one's ring continues them round the outside of a bend,
/// and on the inside of one they would lie across the other segment as a step.
void paintLimb(Canvas& canvas, const Limb& limb, Color color, const Canvas::Drawing& details = {},
               std::optional<Color> edge = {});

/// The width of the shade on limbs and hips.
inline constexpr double limbShade = 15;
/// The width of an edge drawn round a pale limb, which would be lost on pale walls.
inline constexpr double limbEdge = 11;

/// Darkens what is already drawn within the path.
void castShade(Canvas& canvas, const Path& path);

}  // namespace jumblix::content
