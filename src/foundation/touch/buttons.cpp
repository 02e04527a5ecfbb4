/*
 * Builds touchable shapes, wraps a node in a group with its own touch area, and decides whether a
 * point may be touched. The wrapper makes its area through createButton, so both get their
 * listeners and hit testing the same way.
 */
#include "foundation/touch/buttons.hpp"

#include "foundation/display/placement.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"

namespace jumblix {
namespace {

Graphic& addShape(Group& group, ButtonParams& params) {
  const Point at{params.x, params.y};
  if (const auto* radius = std::get_if<Radius>(&params.shape)) {
    return group.add<Circle>(at, radius->value);
  }
  if (const auto* size = std::get_if<Size>(&params.shape)) return group.add<Rectangle>(at, *size);
  // The points are moved out, so params.shape must not be read after this.
  return group.add<Polygon>(at, std::move(std::get<std::vector<Point>>(params.shape)));
}

bool isStrictlyInside(Point point, const Node& node) {
  const Point local = node.contentToLocal(point);
  // The edge itself is outside: on a node 100 wide, a local x of 49 is inside and 50 is not.
  return std::abs(local.x) < node.width() / 2 && std::abs(local.y) < node.height() / 2;
}

}  // namespace

Graphic& createButton(Group& insertTo, ButtonParams params) {
  Graphic& button = addShape(insertTo, params);
  button.alpha = params.alpha;
  button.setAnchor(params.anchorX, params.anchorY);
  button.hitTestable = params.isHitTestable;
  button.touch.set(std::move(params.touch));
  button.tap.set(std::move(params.tap));
  // The listener is set first and then paused, so it only has to be resumed later.
  if (params.manualAddTouch) button.touch.pause();
  if (params.manualAddTap) button.tap.pause();
  return button;
}

Group& createObjectGroupWIthDummyArea(Node& node, const DummyAreaParams& params) {
  // A node without a parent gets its group on the stage root.
  Group& group = (node.parent() ? *node.parent() : node.platform().stage.root()).addGroup();
  ButtonParams shape{.isHitTestable = true};
  if (!params.isCircle) shape.shape = Size{};
  Graphic& area = createButton(group, std::move(shape));
  area.setSize({ws(node) * params.wRatio, hs(node) * params.hRatio});
  area.visible = params.showArea;
  group.insert(node);
  return group;
}

bool touchableArea(Point point, std::span<const Handle<Node>> include,
                   std::span<const Handle<Node>> exclude) {
  // Any include list makes the exclude list irrelevant, even if all its nodes are gone, and then
  // no point matches. With both lists empty every point is touchable.
  if (!include.empty()) {
    return std::ranges::any_of(include, [point](const Handle<Node>& node) {
      return node && pointInObjBounds(point, *node);
    });
  }
  return std::ranges::none_of(exclude, [point](const Handle<Node>& node) {
    return node && isStrictlyInside(point, *node);
  });
}

}  // namespace jumblix
