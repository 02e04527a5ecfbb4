#pragma once

#include "content/characters/faces/pose.hpp"
#include "content/characters/head_geometry.hpp"
#include "content/characters/piece.hpp"

// Expressions are drawn in the head group, in the view's own units. The game tints the children's
// skin, so lids and cheeks are veils of colour and nothing is ever painted over with skin.

namespace jumblix::content {

enum class Species { child, crocodile, dog, cat };

Species speciesOf(CharID id);

struct Eye {
  Point centre;
  double outward = 0;  ///< -1 on the viewer's left, 1 on the right.
  double radius = 0;
  double irisRadius = 0;
  double irisRange = 0;
  Point hiderOffset;
  double hiderRadius = 0;
};

/// Where one character's features lie in one view.
struct Features {
  Species species{};
  bool isSide = false;
  double unit = 1;  ///< The view's ratio, by which lines and small things are sized.
  bool hasLashes = false;
  Color brow;
  HeadGeometry head{};
  std::array<Eye, 2> eyes;  ///< The near one first.
};

Features featuresOf(CharID id, Posture posture);

void paintFace(Canvas& canvas, const Features& face, const Pose& pose, Irises irises);

// The layers of a face, from the back.
void paintCheeks(Canvas& canvas, const Features& face, const Pose& pose);
void paintEyes(Canvas& canvas, const Features& face, const Pose& pose, Irises irises);
void paintMouth(Canvas& canvas, const Features& face, const Pose& pose);
void paintDrops(Canvas& canvas, const Features& face, const Pose& pose);

/// A line or a width, for x from -1 to 1.
using Profile = std::function<double(double)>;

/// The half circle: 1 in the middle and 0 at both ends.
double dome(double x);
/// Points for x from -1 to 1, closer together at the ends, where outlines turn fastest.
std::vector<Point> sampled(const std::function<Point(double)>& pointAt);
/// The area between two lines that run the same way.
Path enclosed(std::vector<Point> upper, const std::vector<Point>& lower);
/// A brush stroke along the points, with round ends.
Path brushStroke(const std::vector<Point>& line, const Profile& width);
/// An iris of radius 1 about the origin; the loose ones are the same.
void paintIris(Canvas& canvas);
/// A drop of water with its round end on the origin.
void paintDrop(Canvas& canvas, const Placement& placement);

}  // namespace jumblix::content
