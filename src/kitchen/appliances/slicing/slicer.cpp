/*
 * Turns foods into polygons and cuts them along a swipe. newObject builds the polygon from the
 * traced outline of a whole food, or from the stored points of a slice. checkSlices tries the
 * swipe on every food in pool_ and builds a new food for each ring of those it cuts, in the same
 * parent group. It takes nothing away itself: the caller gets each cut food together with its
 * pieces.
 */
#include "kitchen/appliances/slicing/slicer.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "kitchen/appliances/slicing/triangulator.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double traceCoarseness = 2;
constexpr double leastTriangleArea = 1;

// Throws std::bad_cast for a food whose node is no Polygon; newObject therefore asks it only about
// sliced foods.
const Polygon& polygonOf(const Food& food) {
  return dynamic_cast<const Polygon&>(food.node());
}

Ring mapped(Ring ring, const Affine& transform) {
  for (Point& point : ring) point = transform(point);
  return ring;
}

/// The picture's area is given in the outline's coordinates, and stays under the same points.
Polygon& addPolygon(Group& parent, Point position, const Ring& outline, ImageFill picture) {
  auto& polygon = parent.add<Polygon>(position, outline);
  // For an outline whose box runs from (0, 0) to (200, 100), a picture over that same area moves
  // to (-100, -50) to (100, 50).
  picture.area = Affine::translation(-boxAround(outline).centre())(picture.area);
  polygon.image = std::move(picture);
  return polygon;
}

/// They also fill the hollows of the outline.
Pieces trianglesOver(Ring points) {
  Pieces pieces;
  for (const auto [a, b, c] : delaunay::triangulate(points)) {
    Ring triangle{points[a], points[b], points[c]};
    if (polygonArea(triangle) >= leastTriangleArea) pieces.push_back(std::move(triangle));
  }
  return pieces;
}

/// The ring lies as it is shown, about the position of what is cut.
Food& buildPiece(const Food& whole, const Ring& ring) {
  const Polygon& cut = polygonOf(whole);
  ImageFill picture = *cut.image;
  // The ring is already scaled and the new polygon gets no scale, so the picture's area must take
  // it on. Rotation is instead taken out of the ring and given to the node, so that outline and
  // picture turn together.
  picture.area = Affine::placement({}, 0, cut.xScale, cut.yScale)(picture.area);
  Polygon& polygon = addPolygon(*cut.parent(), cut.position() + boxAround(ring).centre(),
                                mapped(ring, Affine::placement({}, -cut.rotation, 1, 1)), picture);
  polygon.rotation = cut.rotation;

  Food& piece = whole.cloneParams(polygon);
  piece.isSliced = true;
  piece.polyPoints = polygon.points();
  piece.physicsShape = trianglesOver(piece.polyPoints);
  return piece;
}

// Shares the size by area among the rings that were kept, so the pieces add up to the whole: a
// size of 1 over areas of 300 and 100 gives 0.75 and 0.25.
FoodList buildPieces(const Food& whole, const std::vector<Ring>& rings) {
  double wholeArea = 0;
  for (const Ring& ring : rings) wholeArea += polygonArea(ring);

  FoodList pieces;
  for (const Ring& ring : rings) {
    Food& piece = buildPiece(whole, ring);
    piece.slicedSize = whole.slicedSize * polygonArea(ring) / wholeArea;
    pieces.push_back(piece.ptr());
  }
  return pieces;
}

}  // namespace

Food& Slicer::newObject(const Food& food, Group& parent) const {
  const Point position = XYLocalToGroup(food.node(), parent);
  Polygon* polygon = nullptr;
  if (food.isSliced) {
    polygon = &addPolygon(parent, position, food.polyPoints, *polygonOf(food).image);
  } else {
    const ImageSheet& sheet = foodSheet_.getSheet();
    const int frame = foodSheet_.getFrameIndex(food.id()).value_or(1);
    const Size size = sheet.frame(frame) ? sheet.frame(frame)->size : Size{};
    polygon = &addPolygon(parent, position, sheet.traceOutline(frame, traceCoarseness),
                          {sheet, frame, {0, 0, size.width, size.height}});
    polygon->setScale(foodSheet_.spriteScale());
  }
  polygon->rotation = food.node().rotation;

  Food& copy = food.cloneParams(*polygon);
  copy.isSliced = food.isSliced;
  copy.polyPoints = food.polyPoints;
  copy.physicsShape = food.physicsShape;
  return copy;
}

std::vector<Slicer::Slice> Slicer::checkSlices(const Swipe& swipe) const {
  std::vector<Slice> slices;
  for (const FoodPtr& food : pool_) {
    const Polygon& polygon = polygonOf(*food);
    // The outline is scaled and turned about the origin, and the swipe is shifted by the polygon's
    // position, so that both lie in one frame. The rings come out in the form buildPiece expects.
    const Affine asShown = Affine::placement({}, polygon.rotation, polygon.xScale, polygon.yScale);
    const std::vector<Ring> rings =
        slicePolygon(mapped(polygon.points(), asShown),
                     {swipe.start - polygon.position(), swipe.end - polygon.position()});
    if (!rings.empty()) slices.push_back({food, buildPieces(*food, rings)});
  }
  return slices;
}

}  // namespace jumblix::kitchen
