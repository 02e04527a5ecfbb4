/*
 * Assembles a top from separate pieces: topPieces always makes the shirt and adds sleeves, hood,
 * collar, wristband or undershirt as the cut and wrists call for. Each maker works out its
 * geometry at once and returns a reach with a painting function to be run later. These functions
 * capture by value, so even what came in by reference is copied into them. trunkOf gives the shirt
 * its outline, with the same thinCloth or thickCloth as the sleeves that go with it.
 */
#include "content/characters/clothes/tops.hpp"

#include "content/characters/clothes/prints.hpp"
#include "content/characters/clothes/shirts.hpp"

namespace jumblix::content {
namespace {

constexpr double thinCloth = 7;
constexpr double thickCloth = 11;

bool hasLongSleeves(TopCut cut) {
  return cut == TopCut::hoodie || cut == TopCut::jacket || cut == TopCut::jumper;
}

/// The near arm lies on the body in the side view, and would vanish on cloth of its own colour.
void paintSleeve(Canvas& canvas, const Figure& figure, const Limb& sleeve, Color color,
                 const Canvas::Drawing& details) {
  paintLimb(canvas, sleeve, color, [&] {
    // The seam goes over the cloth but under the details, so that cuffs and prints cover it.
    if (figure.isSide()) {
      canvas.atop([&] { canvas.stroke(sleeve.seam(-1, 0), shade(color, 0.13), 12); });
    }
    details();
  });
}

Piece shortSleeve(const Figure& figure, const Top& top) {
  const bool puffed = top.cut == TopCut::blouse;
  Limb sleeve = figure.upperArm.eased(thinCloth);
  // On a sleeve length of 200 a jersey ends at 124 and the others at 100, which the puffed sleeve
  // below shortens to 90.
  const double hem = sleeve.length * (top.cut == TopCut::jersey ? 0.62 : 0.5);
  sleeve = sleeve.hemmed(hem, 7);
  if (puffed) {
    sleeve = {0.9 * hem, sleeve.topRadius, figure.upperArm.radiusAt(hem) + 8, 15, 0.9 * hem};
  }
  return {sleeve.reach(), [=](Canvas& canvas) {
            paintSleeve(canvas, figure, sleeve, top.cloth, [&] {
              const double end = sleeve.endY();
              canvas.atop([&] {
                // The last row is centred 68 above the end, so a dot of radius 13 stops at 55,
                // just clear of the jersey's extra band, which starts at 54.
                paintPrintOnLimb(canvas, sleeve, top.print, top.trim, 24, end - 68);
                // Leaves just this inner drawing. The cuff below is still painted.
                if (top.cut != TopCut::jersey) return;
                canvas.fill(sleeve.band(end - 54, end - 38, 4), top.trim);
              });
              canvas.fill(sleeve.band(end - 20, end + 2, 2), top.trim);
            });
          }};
}

Piece longUpperSleeve(const Figure& figure, const Top& top) {
  const Limb sleeve = figure.upperArm.eased(thickCloth);
  return {sleeve.reach(), [=](Canvas& canvas) {
            paintSleeve(canvas, figure, sleeve, top.cloth, [&] {
              if (top.cut == TopCut::hoodie) return;
              const double y = 0.42 * sleeve.length;
              canvas.atop([&] {
                canvas.fill(sleeve.band(y, y + 20, 4) + sleeve.band(y + 36, y + 56, 4), top.trim);
              });
            });
          }};
}

Piece longLowerSleeve(const Figure& figure, const Top& top) {
  const Limb& arm = figure.forearm;
  const Limb sleeve = arm.eased(thickCloth).hemmed(arm.length - 42, 2);
  // The hoodie's cuffs take the same 0.13 shade as its ribbed hem in ShirtPainter, so the two must
  // change together.
  const Color color = top.cut == TopCut::hoodie ? shade(top.cloth, 0.13) : top.trim;
  return {sleeve.reach(), [=](Canvas& canvas) {
            // The cuff goes first. The sleeve, hemmed 42 before the arm's end, then covers the
            // first 14 of the cuff's 50.
            canvas.shaded(arm.band(arm.length - 56, arm.length - 6, 5), color, Point{limbShade, 0},
                          [&] { paintRibs(canvas, rectangle(sleeve.reach()), color); });
            paintSleeve(canvas, figure, sleeve, top.cloth, [] {});
          }};
}

Piece wristband(const Figure& figure, const Top& top) {
  const Limb& arm = figure.forearm;
  return {arm.reach(), [=](Canvas& canvas) {
            const double y = arm.length - 46;
            canvas.shaded(arm.band(y - 24, y + 24, 5), top.cloth, Point{limbShade, 0},
                          [&] { canvas.fill(arm.band(y - 7, y + 7, 12), top.trim); });
          }};
}

Piece hood(const Figure& figure, const Top& top) {
  const double width = figure.neckRadius + 84;
  const Point centre{figure.isSide() ? -52.0 : 0.0, figure.collarY - 4};
  const Path outline = ellipse(centre, width, 74);
  return {
      outline.bounds().grown(12), [=](Canvas& canvas) {
        canvas.shaded(outline, top.cloth, Point{14, 0}, [&] {
          // From the side the inside moves back less than the hood does, which leaves a thick rim
          // behind and a thin one in front. With a neck radius of 60 the hood spans -196 to 92 and
          // the inside about -125 to 83, so the rims are 71 and 9.
          canvas.fill(ellipse({0.4 * centre.x, centre.y}, width - 40, 48), shade(top.cloth, 0.34));
        });
      }};
}

Piece backCollar(const Figure& figure, const Top& top) {
  const Path ring = ellipse({0, figure.collarY - 6}, figure.neckRadius + 24, 20);
  return {ring.bounds().grown(12),
          [=](Canvas& canvas) { canvas.fill(ring, shade(top.trim, 0.25)); }};
}

Piece shirt(const Figure& figure, const Top& top, const Trunk& trunk) {
  return {trunk.reach(), [=](Canvas& canvas) { paintShirt(canvas, figure, trunk, top); }};
}

}  // namespace

Trunk trunkOf(const Figure& figure, TopCut cut) {
  switch (cut) {
    // The tee takes the trunk returned after the switch.
    case TopCut::tee: break;
    case TopCut::vest: return {figure, {.room = 5, .neckline = {8, 84}, .sleeveless = true}};
    case TopCut::hoodie: return {figure, {thickCloth, {4, 50, true}}};
    case TopCut::jacket: return {figure, {thickCloth, {6, 50}}};
    case TopCut::jumper: return {figure, {thickCloth, {10, 36}}};
    case TopCut::jersey: return {figure, {thinCloth, {6, 84, true}}};
    case TopCut::polo: return {figure, {thinCloth, {4, 62, true}}};
    case TopCut::blouse: return {figure, {.room = thinCloth, .neckline = {4, 44}, .flare = 20}};
  }
  return {figure, {.room = thinCloth, .neckline = {5, 48}}};
}

TopPieces topPieces(const Figure& figure, const Top& top) {
  TopPieces pieces{shirt(figure, top, trunkOf(figure, top.cut))};
  if (hasLongSleeves(top.cut)) {
    pieces.upperSleeve = longUpperSleeve(figure, top);
    // Only long sleeves reach the forearm; for the other cuts this piece stays empty.
    pieces.lowerSleeve = longLowerSleeve(figure, top);
  } else if (top.cut != TopCut::vest) {
    pieces.upperSleeve = shortSleeve(figure, top);
  }
  if (top.wrists == Wrists::banded) pieces.wristband = wristband(figure, top);
  if (top.cut == TopCut::hoodie) pieces.hood = hood(figure, top);
  if (top.cut == TopCut::jacket) {
    // This tee is made up here and is in no wardrobe. Its room of 2 against the jacket's 11 keeps
    // it within the jacket's cloth, and it shows through the opening that ShirtPainter erases.
    const Top tee{TopCut::tee, palette::ivory, tint(top.cloth, 0.45), Print::stripes};
    pieces.undershirt = shirt(figure, tee, {figure, {.room = 2, .neckline = {5, 48}, .hemY = 86}});
  }
  // It takes the rig's neck patch to get a neck in front of this.
  if (top.cut == TopCut::jumper && getBodyPartsPos(figure.id, figure.posture).needsNeckPatch) {
    pieces.backCollar = backCollar(figure, top);
  }
  return pieces;
}

}  // namespace jumblix::content
