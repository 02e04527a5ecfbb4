#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/physics/physics.hpp"

namespace jumblix {

/// A body of several convex polygons. Its material holds over that of the first call.
struct BodyData {
  struct Piece {
    std::vector<Point> shape;
    std::optional<double> friction;
    std::optional<CollisionFilter> filter;
  };
  std::vector<Piece> shapes;
  std::optional<double> density;
  std::optional<double> friction;
  std::optional<double> bounce;
};

using BodyShape = std::variant<BoundsShape, PolygonShape, CircleShape, BodyData>;

/// How a node's body was built, so that it can be built again. A first body has these values
/// wherever the call gives none.
struct BodyRecord : Attachment {
  BodyShape shape;
  CollisionFilter filter;
  double density = 0.9;
  double friction = 1;
  double bounce = 0.3;
  bool fixRot = true;         ///< At rest.
  bool fixRotTouched = true;  ///< While it is dragged.
  bool isSensor = false;
  Point physicsScale{1, 1};  ///< Of a BodyData only.
};

/// Made when it is first asked for.
BodyRecord& bodyRecordOf(Node& node);

struct BodyParams {
  std::optional<BodyShape> shape;
  bool isStatic = false;  ///< The one thing that a rebuild does not remember.
  std::optional<CollisionFilter> filter;
  std::optional<double> density;
  std::optional<double> friction;
  std::optional<double> bounce;
  std::optional<double> linDamp;  ///< At first 1.
  std::optional<double> angDamp;  ///< At first 0.1.
  std::optional<bool> fixRot;
  std::optional<bool> fixRotTouched;
  std::optional<bool> isSensor;
  std::optional<double> scale;  ///< Of a BodyData, on both axes.
  std::optional<double> xScale;
  std::optional<double> yScale;
};

/// Gives the node a body of the game's usual material. One that it has already is rebuilt: it goes
/// on moving, and keeps all that the call leaves out.
Body& addPhBody(Node& node, const BodyParams& params = {});

/// Also forgets how the body was built.
void removeAndClearPhBody(Node& node);

}  // namespace jumblix
