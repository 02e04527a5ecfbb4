/*
 * Lays pieces in a row until a width is covered, then keeps the row going by moving its end pieces
 * round instead of making new ones. The deque must stay in order from left to right, since update
 * looks at the front and the back only.
 */
#include "sports/scenery/adjustable_tb.hpp"

#include "platform/device/device.hpp"

namespace jumblix::sports {
namespace {

constexpr double recycleMargin = 30;

double overlapByOne(const Node& piece) {
  return piece.x + piece.width() - 1;
}

bool hasLeftTheScreen(const Node& piece) {
  if (piece.removed()) return false;
  // Positions are within the strip's group, which may itself move, so they are turned into content
  // coordinates before being compared with the screen.
  const double left = piece.parent()->localToContent(piece.position()).x;
  return left + piece.width() < piece.platform().device.visibleArea().left - recycleMargin;
}

/// The strip's left end, `first`, is about to show, and `last` lies far enough right to spare.
bool mustRunBack(const Node& first, const Node& last) {
  if (first.removed() || last.removed()) return false;
  const Rect screen = first.platform().device.visibleArea();
  return first.parent()->localToContent(first.position()).x > screen.left - recycleMargin &&
         last.parent()->localToContent(last.position()).x > screen.right + recycleMargin;
}

void moveToFront(Strip& strip) {
  const Handle<Node> piece = strip.pieces.back();
  piece->x = strip.pieces.front()->x - piece->width() + 1;
  strip.pieces.pop_back();
  strip.pieces.push_front(piece);
}

void moveToBack(Strip& strip) {
  const Handle<Node> piece = strip.pieces.front();
  // The new x is worked out before the pop: in a strip of one piece, the back is this same piece,
  // and afterwards the deque would be empty.
  piece->x = strip.getNextPieceX(*strip.pieces.back());
  strip.pieces.pop_front();
  strip.pieces.push_back(piece);
  if (strip.onMoveFirstPiece) strip.onMoveFirstPiece(*piece);
}

}  // namespace

const Strip& AdjustableTb::add(Group& group, const StripParams& params) {
  // A deque keeps references to its elements valid when it grows at the end, so strips returned
  // earlier stay usable.
  Strip& strip = strips_.emplace_back(
      Strip{.id = params.id,
            .getNextPieceX = params.customGetNextPieceX ? params.customGetNextPieceX : overlapByOne,
            .onMoveFirstPiece = params.onMoveFirstPiece,
            .seamless = !params.customGetNextPieceX});

  double x = 0;
  // With coverW 1000 and pieces 400 wide that overlap by one, they start at 0, 399 and 798; x is
  // then 1197 and the loop ends, unless minPieces asks for more.
  while (x < params.coverW || std::ssize(strip.pieces) < params.minPieces) {
    Node& piece = params.getPiece(group);
    group.insert(piece);
    piece.setAnchor(0, params.anchorY);
    piece.setPosition({x, params.y});
    strip.pieces.emplace_back(piece);

    x = strip.getNextPieceX(piece);
    if (x <= piece.x) break;  // A missing frame has no width, and would never cover anything.
  }
  return strip;
}

void AdjustableTb::reset() {
  for (const Strip& strip : strips_) {
    if (strip.pieces.empty()) continue;
    const double shift = strip.pieces.front()->x;
    for (const Handle<Node>& piece : strip.pieces) piece->x -= shift;
  }
}

void AdjustableTb::update() {
  for (Strip& strip : strips_) {
    if (strip.pieces.empty()) continue;
    if (hasLeftTheScreen(*strip.pieces.front())) {
      moveToBack(strip);
    } else if (strip.seamless && strip.pieces.size() > 1 &&
               mustRunBack(*strip.pieces.front(), *strip.pieces.back())) {
      // A strip with gaps may well show one at its left end; one without would show bare ground.
      moveToFront(strip);
    }
  }
}

}  // namespace jumblix::sports
