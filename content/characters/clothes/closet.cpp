#include "content/characters/clothes/closet.hpp"

#include "content/characters/clothes/pants.hpp"
#include "content/characters/clothes/tops.hpp"

namespace jumblix::content {
namespace {

// Applies after scaling: at 0.5, a garment may extend 460 units to either side of the origin.
constexpr Box lockerReach{-230, -330, 460, 660};

/// A short, broad figure that fills a locker's slot better than the wearer's own would.
Figure dummy(CharID id) {
  // Each segment's top radius equals the end radius of the one above it, 44 at the elbow and 70 at
  // the knee, so the cloth has no step there.
  return {.id = id,
          .posture = Posture::front,
          .size = SizeClass::small,
          .shoulders = {{{-128, -288}, {128, -288}}},
          .collarY = -370,
          .neckRadius = 58,
          .bellyHalfWidth = 160,
          .thighTops = {{{-90, 0}, {90, 0}}},
          .waistY = -125,
          .upperArm = {220, 48, 44},
          .forearm = {170, 44, 34},
          .thigh = {310, 84, 70},
          .shin = {200, 70, 56}};
}

void paintFlatTop(Canvas& canvas, const Figure& figure, const Top& top) {
  const TopPieces pieces = topPieces(figure, top);
  for (const double side : {-1, 1}) {
    // Long sleeves hang closer to the body. The lower one turns back by 10 inside the upper one's
    // frame, so it ends up 14 degrees out.
    const double angle = pieces.lowerSleeve ? 24 : 48;
    canvas.placed({.at = figure.shoulders[side < 0 ? 0 : 1], .rotation = -side * angle}, [&] {
      if (pieces.upperSleeve) pieces.upperSleeve->draw(canvas);
      if (!pieces.lowerSleeve) return;
      canvas.placed({.at = {0, figure.upperArm.length}, .rotation = side * 10},
                    [&] { pieces.lowerSleeve->draw(canvas); });
    });
  }
  if (pieces.hood) pieces.hood->draw(canvas);
  // With nobody in it, the inside of the back shows.
  const Trunk trunk = trunkOf(figure, top.cut);
  // Reaches well below the neckline, and so has to come before the undershirt and shirt, which
  // cover the rest of it.
  canvas.fill(polygon({trunk.neckPoint(-1) + Point{-4, 6},
                       trunk.neckPoint(1) + Point{4, 6},
                       {70, figure.collarY + 110},
                       {-70, figure.collarY + 110}}),
              shade(top.cloth, 0.34));
  if (pieces.undershirt) pieces.undershirt->draw(canvas);
  pieces.shirt.draw(canvas);
}

void paintFlatPants(Canvas& canvas, const Figure& figure, const Pants& pants) {
  const PantsPieces pieces = pantsPieces(figure, pants);
  const double waistY = -70;
  canvas.clipped(rectangle({-400, waistY, 800, 800}), [&] {
    // A skirt is painted whole by the pelvis's piece, since the dummy is seen from the front.
    for (std::size_t leg = 0; leg < 2 && pants.cut != PantsCut::skirt; ++leg) {
      canvas.placed({.at = figure.thighTops[leg], .rotation = leg == 0 ? 3.0 : -3.0}, [&] {
        if (const auto& shin = pieces.legs[leg].shin) {
          canvas.placed({.at = {0, figure.thigh.length}}, [&] { shin->draw(canvas); });
        }
        pieces.legs[leg].thigh.draw(canvas);
      });
    }
    pieces.pelvis.draw(canvas);
  });
  const double half = figure.hipEdge(1) + 4;
  // Spans -94 to -50 and so hides the straight cut that the clip leaves at -70.
  canvas.shaded(rectangle({-half, waistY - 24, 2 * half, 44}, 14), shade(pants.cloth, 0.12),
                Point{14, 0});
  if (pants.cut == PantsCut::jeans || pants.cut == PantsCut::cargos) {
    canvas.fill(circle({0, waistY - 2}, 12), palette::yellow);
  }
}

Piece reduced(double scale, const std::function<void(Canvas&)>& paint) {
  return {lockerReach,
          [=](Canvas& canvas) { canvas.placed({.scale = scale}, [&] { paint(canvas); }); }};
}

}  // namespace

Piece hangingTop(CharID id, const Top& top) {
  return reduced(top.cut == TopCut::hoodie ? 0.5 : 0.54,
                 [=](Canvas& canvas) { paintFlatTop(canvas, dummy(id), top); });
}

Piece hangingPants(CharID id, const Pants& pants) {
  Figure figure = dummy(id);
  const bool isLong = pantsPieces(figure, pants).legs[0].shin.has_value();
  // Short cuts end at a share of the thigh, so a longer thigh lengthens them: shorts at 0.58 reach
  // 232 instead of about 180. This must precede the lambda, which copies the figure.
  if (!isLong) figure.thigh.length = 400;
  return reduced(isLong ? 0.48 : 0.6,
                 [=](Canvas& canvas) { paintFlatPants(canvas, figure, pants); });
}

}  // namespace jumblix::content
