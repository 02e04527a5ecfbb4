/*
 * Turns pieces into images and keeps track of where the joint lies in them. cutOut draws the whole
 * reach, then crops to what was painted; cutOutAround uses that result to size a second drawing
 * about a chosen centre. Even sides keep the centre of an image on a whole pixel.
 */
#include "content/characters/piece.hpp"

#include <algorithm>
#include <stdexcept>

namespace jumblix::content {
namespace {

constexpr int border = 2;

int evenAbove(double value) {
  // Rounds up to an even number: 7.2 gives 8, and 8 stays 8.
  return 2 * int(std::ceil(value / 2));
}

Image drawn(const Piece& piece, double scale, Point joint, int width, int height) {
  return render({width, height, [&](Canvas& canvas) {
                   canvas.placed({.at = joint, .scale = scale}, [&] { piece.draw(canvas); });
                 }});
}

}  // namespace

Picture Cutout::picture() const {
  // The closure owns a copy of the pixels, so the picture may outlive the cutout.
  return {image.width(), image.height(), [pixels = image](Canvas& canvas) {
            canvas.image(pixels, {0, 0, double(pixels.width()), double(pixels.height())});
          }};
}

Cutout Cutout::withHeadroom(double pixels) const {
  const int rows = evenAbove(pixels);
  Image taller(image.width(), image.height() + rows);
  // One unbroken copy works because both images have the same width.
  std::ranges::copy(image.pixels(), &taller.at(0, rows));
  // Rows added on top raise the middle by half their number.
  return {std::move(taller), centre - Point{0, rows / 2.0}};
}

Cutout cutOut(const Piece& piece, double scale) {
  const Point joint{std::ceil(-piece.reach.x * scale), std::ceil(-piece.reach.y * scale)};
  const Image whole = drawn(piece, scale, joint, evenAbove(piece.reach.width * scale),
                            evenAbove(piece.reach.height * scale));
  const PixelRect ink = whole.inkBounds();
  const PixelRect kept{ink.x - border, ink.y - border, evenAbove(ink.width + 2 * border),
                       evenAbove(ink.height + 2 * border)};
  if (ink.width == 0) throw std::runtime_error("a piece is empty");
  // The border counts too: ink in column 1 puts kept.x at -1 and throws.
  if (kept.x < 0 || kept.y < 0 || kept.right() > whole.width() || kept.bottom() > whole.height()) {
    throw std::runtime_error("a piece is drawn beyond its reach");
  }
  return {whole.cropped(kept),
          Point{kept.x + kept.width / 2.0, kept.y + kept.height / 2.0} - joint};
}

Cutout cutOutAround(const Piece& piece, Point centre) {
  const Cutout tight = cutOut(piece, 1);
  const Point shift = tight.centre - centre;
  // Moving the centre by some distance needs twice that in width: 100 wide and 10 off needs 120.
  const int width = evenAbove(tight.image.width() + 2 * std::abs(shift.x));
  const int height = evenAbove(tight.image.height() + 2 * std::abs(shift.y));
  return {drawn(piece, 1, Point{width / 2.0, height / 2.0} - centre, width, height), centre};
}

}  // namespace jumblix::content
