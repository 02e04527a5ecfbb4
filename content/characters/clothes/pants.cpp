#include "content/characters/clothes/pants.hpp"

#include <numeric>

#include "content/characters/body/trunk.hpp"
#include "content/characters/clothes/prints.hpp"

namespace jumblix::content {
namespace {

/// Prints begin below the pelvis, which lies over the thighs' tops.
constexpr double belowPelvis = 112;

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
    Limb& last = cut_.isLong ? shin_ : thigh_;
    // The near thigh hides the skirt in the side view, so it has to be the skirt.
    const double flare = isSide_ && pants.cut == PantsCut::skirt ? 58 : cut_.flare;
    last = last.hemmed(cut_.reach * last.length, flare);
  }

  PantsLeg pieces() const {
    PantsLeg leg{{thigh_.reach(), [*this](Canvas& canvas) { paintThigh(canvas); }}};
    if (cut_.isLong)
      leg.shin = {ankle_.reach().grown(30), [*this](Canvas& canvas) { paintShin(canvas); }};
    return leg;
  }

private:
  void paintThigh(Canvas& canvas) const {
    paintLimb(canvas, thigh_, pants_.cloth, [&] {
      canvas.atop([&] {
        paintPrintOnLimb(canvas, thigh_, pants_.print, pants_.trim, isSide_ ? 20 : belowPelvis);
        paintSeams(canvas, thigh_);
        if (pants_.cut == PantsCut::cargos) paintCargoPocket(canvas);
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
        paintPrintOnLimb(canvas, shin_, pants_.print, pants_.trim, shin_.topRadius);
        paintSeams(canvas, shin_);
      });
      paintHem(canvas, shin_);
    });
  }

  /// The outer seam runs down the edge of the leg in front, and near its middle from the side.
  Path outerSeam(const Limb& limb, double offset) const {
    if (isSide_) return polyline({{offset - 26, -200}, {offset - 26, 700}});
    return limb.seam(outward_, 14 + offset);
  }

  void paintSeams(Canvas& canvas, const Limb& limb) const {
    switch (pants_.cut) {
      case PantsCut::joggers:
        canvas.stroke(outerSeam(limb, 19), pants_.trim, 10);
        return canvas.stroke(outerSeam(limb, 0), pants_.trim, 10);
      case PantsCut::shorts: return canvas.stroke(outerSeam(limb, 4), pants_.trim, 15);
      case PantsCut::jeans: return canvas.stroke(outerSeam(limb, 8), tint(pants_.cloth, 0.25), 4);
      default: return;
    }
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

  void paintHem(Canvas& canvas, const Limb& limb) const {
    const double end = limb.endY();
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

void paintSeat(Canvas& canvas, const Figure& figure, const Pants& pants) {
  const double room = legCut(pants.cut).room;
  const double right = figure.hipEdge(1) + room;
  const Color stitch = pants.cut == PantsCut::jeans ? palette::yellow : shade(pants.cloth, 0.24);
  canvas.layer(1, [&] {
    canvas.fill(pelvisOutline(figure, room), pants.cloth);
    castShade(canvas, rectangle({right - limbShade - 3, -300, 60, 600}));
    if (figure.isSide()) return;
    canvas.atop([&] {
      if (pants.cut == PantsCut::shorts || pants.cut == PantsCut::joggers) {
        canvas.stroke("M-6,-70 Q-22,-20 -20,26 M6,-70 Q24,-24 26,14", pants.trim, 9);
      } else if (pants.cut != PantsCut::leggings) {
        const Path pocket = Path("M0,22 Q-62,16 -70,-70").moved({right - 6, 0});
        for (const Path& line : {pocket, pocket.mirrored(), Path("M0,-70 V62 Q26,56 26,20 V-70")}) {
          canvas.stroke(line, stitch, 5);
        }
      }
    });
  });
}

void paintSkirt(Canvas& canvas, const Figure& figure, const Pants& pants) {
  const double left = figure.hipEdge(-1) - 8;
  const double right = figure.hipEdge(1) + 8;
  const double middle = std::midpoint(left, right);
  const double hemY = figure.thigh.length * (figure.isSide() ? 0.2 : 0.58);
  const double swing = hemY * 0.22;
  const Path hem =
      Path().moveTo({left - swing, hemY}).quadTo({middle, hemY + 70}, {right + swing, hemY});
  const Path skirt = Path(hem).lineTo({right - 2, -40}).lineTo({left + 2, -40}).close();
  canvas.shaded(skirt + pelvisOutline(figure, 6), pants.cloth, Point{20, 0}, [&] {
    paintPrint(canvas, pants.print, pants.trim);
    for (const double across : {-0.6, -0.2, 0.2, 0.6}) {
      const double x = across * (right - middle);
      canvas.fill(polygon({{middle + x * 0.85, -40},
                           {middle + x * 1.4 - 14, hemY + 50},
                           {middle + x * 1.4 + 14, hemY + 50}}),
                  palette::plum.withAlpha(0.11));
    }
    if (!figure.isSide()) canvas.stroke(hem, pants.trim, 42);
  });
}

}  // namespace

PantsPieces pantsPieces(const Figure& figure, const Pants& pants) {
  const auto paint = pants.cut == PantsCut::skirt ? paintSkirt : paintSeat;
  return {{{-340, -260, 680, 640}, [=](Canvas& canvas) { paint(canvas, figure, pants); }},
          {LegPainter(figure, pants, -1).pieces(), LegPainter(figure, pants, 1).pieces()},
          pants.cut == PantsCut::flares};
}

}  // namespace jumblix::content
