#include "content/characters/clothes/pants.hpp"

#include "content/characters/body/trunk.hpp"
#include "content/characters/clothes/prints.hpp"

namespace jumblix::content {
namespace {

/// Prints begin below the pelvis, which lies over the thighs' tops.
constexpr double belowPelvis = 140;
/// Where the front view's clips hold the hips and how far they spread the legs, and so where a
/// stripe has to meet the thigh's.
constexpr double posedHipX = 87;
constexpr double posedSpread = 4.5;

/// Where a leg of the pants ends: `reach` is a share of the thigh, or of the shin if `isLong`.
struct LegCut {
  double room;
  bool isLong;
  double reach;
  double flare;
};

constexpr LegCut legCut(PantsCut cut) {
  switch (cut) {
    case PantsCut::shorts: return {7, false, 0.58, 12};
    case PantsCut::cargos: return {8, false, 0.77, 15};
    case PantsCut::skirt: return {6, false, 0.56, 8};
    case PantsCut::capris: return {7, true, 0.46, 4};
    case PantsCut::jeans: return {7, true, 0.87, 6};
    case PantsCut::joggers: return {9, true, 0.8, 8};
    case PantsCut::leggings: return {3, true, 0.86, 0};
    case PantsCut::flares: break;
  }
  return {7, true, 1.04, 30};
}

/// `places` are shares of the half width at the hips.
void paintPleats(Canvas& canvas, double halfWidth, double hemY, const std::vector<double>& places) {
  for (const double place : places) {
    const double x = place * halfWidth;
    canvas.fill(polygon({{x * 0.85, -40}, {x * 1.4 - 14, hemY + 50}, {x * 1.4 + 14, hemY + 50}}),
                palette::plum.withAlpha(0.11));
  }
}

class LegPainter {
public:
  /// `outward` is the edge that shows the outer seam: -1 or 1.
  LegPainter(const Figure& figure, const Pants& pants, double outward)
      : pants_(pants),
        cut_(legCut(pants.cut)),
        isSide_(figure.isSide()),
        outward_(outward),
        thigh_(figure.thigh.eased(cut_.room)),
        shin_(figure.shin.eased(cut_.room)),
        ankle_(figure.shin) {
    // Their stripes and seams run on through the knee, round as it is.
    thigh_.isOverlaid = false;
    shin_.flatTopY.reset();
    ankle_.flatTopY.reset();
    Limb& last = cut_.isLong ? shin_ : thigh_;
    // From the side a skirt swings with the thighs; in front they wear shorts under it.
    const double flare = isSide_ && pants.cut == PantsCut::skirt ? 58 : cut_.flare;
    last = last.hemmed(cut_.reach * last.length, flare);
  }

  PantsLeg pieces() const {
    PantsLeg leg{{thigh_.reach(), [*this](Canvas& canvas) { paintThigh(canvas); }}};
    if (cut_.isLong)
      leg.shin = {ankle_.reach().grown(30), [*this](Canvas& canvas) { paintShin(canvas); }};
    return leg;
  }

  /// Carries the seams on over the pelvis.
  void paintHipSeams(Canvas& canvas) const {
    canvas.placed({.at = {outward_ * posedHipX, 0}, .rotation = -outward_ * posedSpread},
                  [&] { paintSeams(canvas, thigh_); });
  }

private:
  void paintThigh(Canvas& canvas) const {
    paintLimb(canvas, thigh_, pants_.cloth, [&] {
      canvas.atop([&] {
        // The thigh lies over the knee in front, the shin from the side.
        const double lastRow = thigh_.length - (isSide_ ? thigh_.endRadius + 24 : 0);
        paintPrintOnLimb(canvas, thigh_, pants_.print, pants_.trim, isSide_ ? 20 : belowPelvis,
                         thigh_.hemY ? *thigh_.hemY - 56 : lastRow);
        paintSeams(canvas, thigh_);
        paintParting(canvas, thigh_);
        if (pants_.cut == PantsCut::skirt) {
          paintPleats(canvas, thigh_.topRadius, thigh_.endY(), {-0.6, 0, 0.6});
        }
        if (pants_.cut == PantsCut::cargos && showsOuterSide()) paintCargoPocket(canvas);
        if (pants_.detail == PantsDetail::kneePatches) paintKneePatch(canvas);
        if (outward_ < 0) {
          canvas.placed({.at = {0, 0.52 * thigh_.length}, .scale = 0.7},
                        [&] { paintEmblem(canvas, pants_.emblem, pants_.cloth); });
        }
      });
      if (thigh_.hemY) paintHem(canvas, thigh_);
    });
  }

  void paintShin(Canvas& canvas) const {
    if (pants_.cut == PantsCut::joggers) {
      const Path cuff = ankle_.band(shin_.endY() - 16, shin_.endY() + 46, 6);
      canvas.shaded(cuff, pants_.trim, Point{limbShade, 0},
                    [&] { paintRibs(canvas, cuff, pants_.trim); });
    }
    paintLimb(canvas, shin_, pants_.cloth, [&] {
      canvas.atop([&] {
        paintPrintOnLimb(canvas, shin_, pants_.print, pants_.trim,
                         isSide_ ? 0 : shin_.topRadius + 24, shin_.endY() - 70);
        paintSeams(canvas, shin_);
        paintParting(canvas, shin_);
      });
      paintHem(canvas, shin_);
    });
  }

  /// The outer seam runs down the edge of the leg in front, and near its middle from the side.
  Path outerSeam(const Limb& limb, double offset) const {
    if (isSide_) return polyline({{offset - 26, -200}, {offset - 26, 700}});
    return limb.seam(outward_, 14 + offset);
  }

  bool showsOuterSide() const { return !isSide_ || outward_ < 0; }

  void paintSeams(Canvas& canvas, const Limb& limb) const {
    if (!showsOuterSide()) return;
    switch (pants_.cut) {
      case PantsCut::joggers:
        canvas.stroke(outerSeam(limb, 19), pants_.trim, 10);
        return canvas.stroke(outerSeam(limb, 0), pants_.trim, 10);
      case PantsCut::shorts: return canvas.stroke(outerSeam(limb, 4), pants_.trim, 15);
      case PantsCut::jeans: return canvas.stroke(outerSeam(limb, 8), tint(pants_.cloth, 0.25), 4);
      default: return;
    }
  }

  /// The right leg overlaps the left, and on dark cloth its shade alone would not part them.
  void paintParting(Canvas& canvas, const Limb& limb) const {
    const bool isDark = pants_.cloth.red + pants_.cloth.green + pants_.cloth.blue < 1.2;
    if (!isDark || outward_ > 0) return;
    canvas.stroke(limb.seam(1, 0), palette::black.withAlpha(0.2), 2 * limbShade);
  }

  void paintCargoPocket(Canvas& canvas) const {
    const double y = 0.56 * thigh_.endY();
    const double x = isSide_ ? -12 : outward_ * (thigh_.radiusAt(y) - 34);
    canvas.placed({.at = {x, y}}, [&] {
      canvas.fill(rectangle({-48, -40, 96, 108}, 18), shade(pants_.cloth, 0.1));
      canvas.fill(rectangle({-52, -46, 104, 42}, 12), shade(pants_.cloth, 0.22));
      canvas.fill(circle({0, -22}, 9), pants_.trim);
    });
  }

  /// Above the knee, where the shin does not cover it from the side.
  void paintKneePatch(Canvas& canvas) const {
    const double y = thigh_.length - 130;
    const double half = 0.62 * thigh_.radiusAt(y);
    const Box patch{-half, y - 52, 2 * half, 104};
    canvas.fill(rectangle(patch, 30), pants_.trim);
    canvas.stroke(rectangle(patch.grown(-12), 20), shade(pants_.trim, 0.22), 4);
  }

  void paintHem(Canvas& canvas, const Limb& limb) const {
    const double end = limb.endY();
    if (pants_.detail == PantsDetail::turnUps) {
      const Path cuff = limb.band(end - 76, end + 4, 7);
      canvas.fill(cuff, pants_.trim);
      return canvas.stroke(limb.band(end - 38, end - 38).moved({0, 2}), shade(pants_.trim, 0.2), 4);
    }
    switch (pants_.cut) {
      case PantsCut::joggers: return;
      case PantsCut::jeans:
      case PantsCut::capris: return canvas.fill(limb.band(end - 42, end + 2, 4), pants_.trim);
      case PantsCut::cargos:
      case PantsCut::flares:
        return canvas.fill(limb.band(end - 26, end + 2, 2), shade(pants_.cloth, 0.12));
      default: return canvas.fill(limb.band(end - 18, end + 2, 1.5), pants_.trim);
    }
  }

  Pants pants_;
  LegCut cut_;
  bool isSide_;
  double outward_;
  Limb thigh_;
  Limb shin_;
  Limb ankle_;
};

/// The pelvis's share of the print and the seams, and a drawstring or pockets and a fly.
void paintFront(Canvas& canvas, const Figure& figure, const Pants& pants) {
  paintPrintOnSeat(canvas, pants.print, pants.trim, posedHipX);
  for (const double outward : {-1, 1}) LegPainter(figure, pants, outward).paintHipSeams(canvas);
  if (pants.cut == PantsCut::shorts || pants.cut == PantsCut::joggers) {
    canvas.stroke("M-6,-70 Q-24,-10 -22,46 M6,-70 Q26,-14 28,34", pants.trim, 9);
  } else if (pants.print == Print::plain && pants.cut != PantsCut::leggings) {
    const Color stitch = pants.cut == PantsCut::jeans ? palette::yellow : shade(pants.cloth, 0.24);
    const Path pocket = Path("M0,40 Q-66,32 -74,-70").moved({figure.hipEdge(1), 0});
    for (const Path& line : {pocket, pocket.mirrored(), Path("M0,-70 V66 Q26,60 26,26 V-70")}) {
      canvas.stroke(line, stitch, 5);
    }
  }
}

void paintSeat(Canvas& canvas, const Figure& figure, const Pants& pants) {
  const double room = legCut(pants.cut).room;
  const double right = figure.hipEdge(1) + room;
  canvas.layer(1, [&] {
    canvas.fill(pelvisOutline(figure, room), pants.cloth);
    if (!figure.isSide()) canvas.atop([&] { paintFront(canvas, figure, pants); });
    castShade(canvas, rectangle({right - limbShade - 3, -300, 60, 600}));
  });
}

void paintSkirt(Canvas& canvas, const Figure& figure, const Pants& pants) {
  const double left = figure.hipEdge(-1) - 8;
  const double right = figure.hipEdge(1) + 8;

  const double hemY = figure.thigh.length * 0.58;
  const double swing = hemY * 0.22;
  const Path hem =
      Path().moveTo({left - swing, hemY}).quadTo({0, hemY + 70}, {right + swing, hemY});
  const Path skirt = Path(hem).lineTo({right - 2, -40}).lineTo({left + 2, -40}).close();
  canvas.shaded(skirt + pelvisOutline(figure, 6), pants.cloth, Point{20, 0}, [&] {
    paintPrint(canvas, pants.print, pants.trim);
    paintPleats(canvas, right, hemY, {-0.6, -0.2, 0.2, 0.6});
    canvas.stroke(hem, pants.trim, 42);
  });
}

}  // namespace

PantsPieces pantsPieces(const Figure& figure, const Pants& pants) {
  const auto paint = pants.cut == PantsCut::skirt && !figure.isSide() ? paintSkirt : paintSeat;
  return {{{-340, -260, 680, 640}, [=](Canvas& canvas) { paint(canvas, figure, pants); }},
          {LegPainter(figure, pants, -1).pieces(), LegPainter(figure, pants, 1).pieces()},
          pants.cut == PantsCut::flares};
}

}  // namespace jumblix::content
