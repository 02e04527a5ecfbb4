/*
 * Gathers one character's measurements into Features, stacks the layers of a face, and holds the
 * outline tools that they share. featuresOf comes first, as the painters read their places and
 * sizes from its result. Curves are usually sampled as points, then closed by enclosed or
 * thickened by brushStroke. sampled and brushStroke rely on the same cosine spacing, so one can't
 * change without the other.
 */
#include "content/characters/faces/features.hpp"

#include <algorithm>

namespace jumblix::content {

Species speciesOf(CharID id) {
  switch (id) {
    case CharID::char4: return Species::crocodile;
    case CharID::char5: return Species::dog;
    case CharID::char8: return Species::cat;
    default: return Species::child;
  }
}

Features featuresOf(CharID id, Posture posture) {
  const FaceParams params = faceParams(id, posture);
  const HeadGeometry& head = headGeometry(id, posture);
  const auto eye = [&](const EyeParams& loose, double outward, double radius) {
    return Eye{.centre = toPoint(eyeCenter(params, loose)),
               .outward = outward,
               .radius = radius,
               .irisRadius = loose.irisW / 2,
               .irisRange = loose.eyeWhiteRadius,
               .hiderOffset = toPoint(loose.hiderOffset),
               .hiderRadius = 0.6 * loose.irisW * params.hiderScale};
  };
  return {.species = speciesOf(id),
          .isSide = posture == Posture::side,
          .unit = charRatio(posture),
          .hasLashes = id == CharID::char1 || id == CharID::char7 || id == CharID::char8,
          .brow = rgb(headColors(id).brow),
          .head = head,
          .eyes = {eye(params.right, -1, head.eyeRadiusR), eye(params.left, 1, head.eyeRadiusL)}};
}

void paintFace(Canvas& canvas, const Features& face, const Pose& pose, Irises irises) {
  paintCheeks(canvas, face, pose);
  paintEyes(canvas, face, pose, irises);
  paintMouth(canvas, face, pose);
  paintDrops(canvas, face, pose);
}

double dome(double x) {
  // The limit keeps rounding, or an x beyond the ends, from asking for the root of a negative
  // number.
  return std::sqrt(std::max(0.0, 1 - x * x));
}

std::vector<Point> sampled(const std::function<Point(double)>& pointAt) {
  constexpr int steps = 48;
  std::vector<Point> points;
  // Equal steps of 3.75 degrees: x advances by about 0.002 at the ends and 0.065 in the middle.
  for (int i = 0; i <= steps; ++i) points.push_back(pointAt(-std::cos(radians(180.0 * i / steps))));
  return points;
}

Path enclosed(std::vector<Point> upper, const std::vector<Point>& lower) {
  // The second line is added backwards, so that the outline runs around the area and doesn't cross
  // itself.
  upper.insert(upper.end(), lower.rbegin(), lower.rend());
  return polyline(upper).close();
}

Path brushStroke(const std::vector<Point>& line, const Profile& width) {
  // Needs two points or more: with none this would wrap around, and with one the division below
  // would be 0 by 0.
  const std::size_t last = line.size() - 1;
  std::vector<Point> left;
  std::vector<Point> right;
  for (std::size_t i = 0; i <= last; ++i) {
    const Point along = line[std::min(i + 1, last)] - line[i > 0 ? i - 1 : 0];
    // Recovers x from the index, so the width fits the line only if its points are spaced as
    // sampled does it.
    const double x = -std::cos(radians(180.0 * double(i) / double(last)));
    const Point across = polar(width(x) / 2, angleOf(along) + 90);
    left.push_back(line[i] - across);
    right.push_back(line[i] + across);
  }
  return enclosed(left, right) + circle(line.front(), width(-1) / 2) +
         circle(line.back(), width(1) / 2);
}

void paintDrop(Canvas& canvas, const Placement& placement) {
  canvas.placed(placement, [&] {
    const Path drop = "M0,-36 C6,-22 17,-12 17,0 A17,17 0 0 1 -17,0 C-17,-12 -6,-22 0,-36Z";
    canvas.shaded(drop, rgb(0x8FD8F8), Point{3, 3});
    canvas.stroke("M-8,2 Q-9,-5 -4,-11", palette::white.withAlpha(0.85), 4.5);
  });
}

}  // namespace jumblix::content
