/*
 * Lays copies of a piece side by side until a number or a width is reached. Each new piece is
 * placed by the right edge of the group's last child, so the children already in the group matter
 * when a row is continued.
 */
#include "foundation/widgets/repeat_graphic.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/screen_dims.hpp"
#include "platform/core/random.hpp"

namespace jumblix {
namespace {

constexpr double overlap = 2;

// Lives for one call of repeatGraphic and holds the parameters by reference.
class Row {
public:
  Row(Group& group, const RepeatParams& params)
      : group_(group),
        params_(params),
        random_(group.platform().random),
        screen_(group.platform().device) {}

  Node& build() {
    int num = params_.count;
    Node& first = addPiece(num);
    // A row continued from a higher number is measured from where its first piece would stand by
    // these parameters, not from the piece just added.
    const double startX = num == 1 ? first.x : params_.startX.value_or(ws(first) / 2);
    for (Node* last = &first; needsAnother(num, *last, startX);) last = &addPiece(++num);
    // Here num is the number of the last piece, so with mirroring a totalTimes of 5 ends at 6.
    if (params_.flip != Mirroring::none && num % 2 == 1) addPiece(num + 1);
    return first;
  }

private:
  bool needsAnother(int num, const Node& last, double startX) const {
    // This compares piece numbers, not pieces made: starting at 4 with totalTimes = 6 adds 4, 5
    // and 6.
    if (params_.totalTimes) return num < *params_.totalTimes;
    const auto [gap1, gap2] = params_.density;
    if (ws(last) + std::max(gap1, gap2) <= overlap) return false;  // The row would never grow.

    // Pieces 100 wide without gaps stand at 50, 148 and 246, covering 100, 198 and 296, so a
    // totalWidth of 250 takes three.
    const double covered = last.x - startX + ws(last);
    if (params_.totalWidth) return covered < *params_.totalWidth;
    return params_.coverScreenWithSafe && covered < screen_.screenW;
  }

  Node& make(Group& parent, int num) const {
    if (const auto* sprite = std::get_if<SpritePiece>(&params_.piece)) {
      return sprite->sheet.createSingleObj(parent, sprite->id);
    }
    if (const auto* image = std::get_if<ImagePiece>(&params_.piece)) {
      return parent.add<Image>(image->img, image->size);
    }
    return std::get<MakePiece>(params_.piece)(parent, num);
  }

  Node& addPiece(int num) {
    // Must be read before the new piece or its wrapper joins the group, or it would be that one.
    const Node* previous = group_.numChildren() > 0 ? &group_.child(group_.numChildren()) : nullptr;
    Group& holder = params_.placeInGroup ? group_.addGroup() : group_;
    Node& made = make(holder, num);
    // Name, number, mirroring and position go to the wrapper when there is one.
    Node& piece = params_.placeInGroup ? holder : made;
    piece.myName = params_.id;
    piece.attach<PieceNumber>(num);

    if (isMirrored(num)) piece.scaleBy(-1, 1);
    const bool startsRow = num == 1 && !params_.afterPrevious;
    piece.x =
        startsRow ? params_.startX.value_or(ws(piece) / 2) : edgeAfter(previous) + ws(piece) / 2;
    piece.y = params_.yRange ? draw(*params_.yRange) : params_.y;
    return piece;
  }

  bool isMirrored(int num) {
    if (params_.flip == Mirroring::random) return random_.oneIn(2);
    return params_.flip == Mirroring::everySecond && num % 2 == 0;
  }

  double edgeAfter(const Node* previous) {
    if (!previous) return screen_.leftEdge - overlap;
    return previous->x + ws(*previous) / 2 + draw(params_.density) - overlap;
  }

  double draw(RepeatParams::Range range) { return randRange(random_, range.first, range.second); }

  Group& group_;
  const RepeatParams& params_;
  Random& random_;
  ScreenDims screen_;
};

}  // namespace

Node& repeatGraphic(Group& parentGr, const RepeatParams& params) {
  return Row(parentGr, params).build();
}

}  // namespace jumblix
