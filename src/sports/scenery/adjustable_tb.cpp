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
  const double left = piece.parent()->localToContent(piece.position()).x;
  return left + piece.width() < piece.platform().device.visibleArea().left - recycleMargin;
}

}  // namespace

const Strip& AdjustableTb::add(Group& group, const StripParams& params) {
  Strip& strip = strips_.emplace_back(
      Strip{.id = params.id,
            .getNextPieceX = params.customGetNextPieceX ? params.customGetNextPieceX : overlapByOne,
            .onMoveFirstPiece = params.onMoveFirstPiece});

  double x = 0;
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
    if (strip.pieces.empty() || !hasLeftTheScreen(*strip.pieces.front())) continue;

    const Handle<Node> piece = strip.pieces.front();
    piece->x = strip.getNextPieceX(*strip.pieces.back());
    strip.pieces.pop_front();
    strip.pieces.push_back(piece);
    if (strip.onMoveFirstPiece) strip.onMoveFirstPiece(*piece);
  }
}

}  // namespace jumblix::sports
