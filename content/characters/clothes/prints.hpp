#pragma once

#include "content/characters/body/limb.hpp"
#include "content/characters/clothes/wardrobe.hpp"

namespace jumblix::content {

/// Covers all that can be drawn on.
void paintPrint(Canvas& canvas, Print print, Color color);

/// The same in whole rows from one height to another, so that no joint cuts through a motif.
void paintPrintOnLimb(Canvas& canvas, const Limb& limb, Print print, Color color, double fromY,
                      double toY);
void paintPrintOnSeat(Canvas& canvas, Print print, Color color, double hipX);

/// About the origin and some 160 across, in colours that show on `cloth`.
void paintEmblem(Canvas& canvas, Emblem emblem, Color cloth);

/// A knitted cuff or hem: short ribs across a band that is already drawn.
void paintRibs(Canvas& canvas, const Path& band, Color color);

}  // namespace jumblix::content
