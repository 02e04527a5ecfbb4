/*
 * Holds what the painters of heads share: the outline of a round head, the amount by which cheeks
 * widen it, and the offset of its shading. headSkin wraps the choice of painter in a piece that
 * keeps its own copy of the figure.
 */
#include "content/characters/heads/heads.hpp"

#include "content/characters/heads/head_parts.hpp"

namespace jumblix::content {

Path roundHead(const Figure& figure) {
  const HeadGeometry& head = headGeometry(figure.id, figure.posture);
  const double height = head.chin - head.top;
  // From the side the chin moves to the right of the centre by 0.14 of the half width, and the
  // curves around it shift to suit.
  const double turn = figure.isSide() ? 0.14 : 0;
  const double chinX = head.centerX + turn * head.halfWidth;
  // The temple leaves out cheekFullness, so the part of the skull under the hair stays the same
  // for each size.
  const double temple = 0.97 * head.halfWidth;
  const double cheek = head.halfWidth + cheekFullness(figure);
  // Here x counts from the centre line, and down is a fraction of the height: 0 at the top, 1 at
  // the chin.
  const auto at = [&](double x, double down) {
    return Point{head.centerX + x, head.top + down * height};
  };
  return Path()
      .moveTo(at(0, 0))
      .curveTo(at(0.6 * temple, 0), at(0.96 * temple, 0.17), at(temple, 0.42))
      .curveTo(at(1.01 * temple, 0.5), at(cheek, 0.55), at(cheek, 0.64))
      .curveTo(at(cheek, 0.85), {chinX + (0.54 - turn) * cheek, head.chin}, {chinX, head.chin})
      .curveTo({chinX - 0.54 * cheek, head.chin}, at(-cheek, 0.85), at(-cheek, 0.64 - 0.3 * turn))
      .curveTo(at(-cheek, 0.54), at(-1.01 * temple, 0.5), at(-temple, 0.42))
      .curveTo(at(-0.96 * temple, 0.17), at(-0.6 * temple, 0), at(0, 0))
      .close();
}

double cheekFullness(const Figure& figure) {
  // Indexed by size: at a ratio of 1 the cheeks add 0, 9 or 22 on each side.
  constexpr PerSize<double> fullness{0, 9, 22};
  return fullness[sizeIndex(figure.size)] * charRatio(figure.posture);
}

Point headShade(const Figure& figure) {
  return Point{17, 15} * charRatio(figure.posture);
}

Piece headSkin(const Figure& figure) {
  return {headReach, [=](Canvas& canvas) {
            switch (figure.id) {
              case CharID::char4: return paintCrocodileHead(canvas, figure);
              case CharID::char5: return paintDogHead(canvas, figure);
              case CharID::char8: return paintCatHead(canvas, figure);
              default: return paintChildHead(canvas, figure);
            }
          }};
}

}  // namespace jumblix::content
