#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "foundation/sprites/sheet_info.hpp"

namespace jumblix {

struct SpritePiece {
  SheetInfo sheet;
  std::string id;
};

struct ImagePiece {
  std::string img;
  Size size;
};

/// Makes the piece of that number in the group.
using MakePiece = std::function<Node&(Group& parent, int num)>;

/// Either kind makes the number of pieces even.
enum class Mirroring { none, everySecond, random };

struct RepeatParams {
  using Range = std::pair<double, double>;

  std::variant<MakePiece, ImagePiece, SpritePiece> piece;
  bool placeInGroup = false;     ///< Each piece is wrapped in a group of its own.
  std::string id;                ///< Becomes the name of every piece.
  int count = 1;                 ///< The number of the first piece.
  std::optional<double> startX;  ///< Else half the width of the first piece.
  bool afterPrevious = false;    ///< The first piece too goes after the group's last child.
  Range density;                 ///< Of the random gap before each following piece.
  double y = 0;
  std::optional<Range> yRange;
  Mirroring flip = Mirroring::none;

  // The first of these that is given says when the row is long enough.
  std::optional<int> totalTimes;
  std::optional<double> totalWidth;
  bool coverScreenWithSafe = false;
};

/// Attached to every piece of a row.
struct PieceNumber : Attachment {
  explicit PieceNumber(int number) : num(number) {}
  int num;
};

/// Adds a row of pieces that overlap a little, so that no seam shows. Answers the first.
Node& repeatGraphic(Group& parentGr, const RepeatParams& params);

}  // namespace jumblix
