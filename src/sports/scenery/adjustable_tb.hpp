#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/group.hpp"

namespace jumblix::sports {

/// Where the piece after this one starts.
using NextPieceX = std::function<double(const Node& piece)>;

struct StripParams {
  std::string id;
  /// Makes a piece in the strip's group. It is called inside `add` only.
  std::function<Node&(Group& parent)> getPiece;
  double coverW = 0;
  int minPieces = 1;
  NextPieceX customGetNextPieceX;               ///< Else neighbours overlap by one unit.
  std::function<void(Node&)> onMoveFirstPiece;  ///< It has just become the last.
  double anchorY = 0;
  double y = 0;
};

/// A row of pieces, from left to right.
struct Strip {
  std::string id;
  std::deque<Handle<Node>> pieces;
  NextPieceX getNextPieceX;
  std::function<void(Node&)> onMoveFirstPiece;
  /// Its pieces touch, so that its left end must never be seen.
  bool seamless = false;
};

/// Endless scenery: in each strip, the piece that has left the screen goes to the far end. When the
/// camera glides back, a seamless strip brings its last piece round to the front again.
class AdjustableTb {
public:
  /// Fills the group from x = 0.
  const Strip& add(Group& group, const StripParams& params);
  /// Shifts every strip so that its first piece stands at x = 0.
  void reset();
  /// Every frame. It moves at most one piece of each strip.
  void update();

  const std::deque<Strip>& strips() const { return strips_; }

private:
  std::deque<Strip> strips_;
};

}  // namespace jumblix::sports
