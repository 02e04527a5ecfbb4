/*
 * Reads shapes, transforms and inherited attributes out of SVG elements as outlines, matrices and
 * text, and writes such values back as attributes. numbersIn does the reading of numbers, on which
 * point lists and transform steps are built. transformOf gives the matrix of one element, and
 * toPicture multiplies those of its ancestors onto it; inOwnCoordinates goes the other way, for
 * directions, and undoes one step at a time. Nothing is kept between calls.
 */
#include "content/picture/svg_geometry.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace jumblix::content {
namespace {

// Takes the numbers in pairs and drops a last one without a partner: "0,0 10,0 5" gives two
// points.
std::vector<Point> pointsIn(std::string_view text) {
  const std::vector<double> numbers = numbersIn(text);
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    points.push_back({numbers[i], numbers[i + 1]});
  }
  return points;
}

/// Takes a direction through one step of a transform, from outside to inside.
Point undo(std::string_view step, Point p) {
  const std::vector<double> n = numbersIn(step.substr(step.find('(')));
  const auto is = [&](std::string_view kind) {
    return step.find(kind) != std::string_view::npos && !n.empty();
  };
  // A centre of rotation, if given, does not matter to a direction.
  if (is("rotate")) return rotated(p, -n[0]);
  // With a single number, front and back are the same one, so scale(2) halves both coordinates.
  if (is("scale")) return {p.x / n.front(), p.y / n.back()};
  if (is("matrix") && n.size() == 6) {
    // The inverse of the matrix without its translation, which has no effect on a direction.
    return Point{n[3] * p.x - n[2] * p.y, n[0] * p.y - n[1] * p.x} / (n[0] * n[3] - n[1] * n[2]);
  }
  return p;
}

}  // namespace

std::vector<double> numbersIn(std::string_view text) {
  std::vector<double> numbers;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at < end;) {
    double value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error == std::errc()) numbers.push_back(value);
    // Where no number starts, one character is skipped, so commas, spaces, brackets and units all
    // act as separators: "10, 4.5" gives 10 and 4.5. A number too large for a double is passed
    // over whole.
    at = next == at ? at + 1 : next;
  }
  return numbers;
}

std::optional<Path> outlineOf(pugi::xml_node element) {
  const std::string_view kind = element.name();
  const auto number = [&](const char* name) { return element.attribute(name).as_double(); };
  const Point centre{number("cx"), number("cy")};
  if (kind == "path") return Path(element.attribute("d").value());
  if (kind == "circle") return circle(centre, number("r"));
  if (kind == "ellipse") return ellipse(centre, number("rx"), number("ry"));
  if (kind == "polygon") return polygon(pointsIn(element.attribute("points").value()));
  if (kind == "polyline") return polyline(pointsIn(element.attribute("points").value()));
  if (kind == "line") return polyline({{number("x1"), number("y1")}, {number("x2"), number("y2")}});
  if (kind != "rect") return std::nullopt;
  const Box box{number("x"), number("y"), number("width"), number("height")};
  // Each radius stands in for the other where only one is given; with neither, both are 0 and the
  // corners are square.
  const double rx = element.attribute("rx").as_double(number("ry"));
  const double ry = element.attribute("ry").as_double(rx);
  if (rx <= 0 || ry <= 0) return rectangle(box);
  // The corners are elliptical where the two radii differ or only one of them is too large.
  const double stretch = std::min(ry, box.height / 2) / std::min(rx, box.width / 2);
  return rectangle({box.x, box.y / stretch, box.width, box.height / stretch}, rx)
      .scaled(1, stretch);
}

Affine transformOf(pugi::xml_node element) {
  Affine whole;
  std::string_view steps = element.attribute("transform").value();
  // Each round takes the text up to the next closing bracket. A later step still has its separator
  // in front, such as ", rotate(30", which is why kinds are searched for and not compared.
  for (auto end = steps.find(')'); end != std::string_view::npos; end = steps.find(')')) {
    const std::string_view step = steps.substr(0, end);
    steps.remove_prefix(end + 1);
    const auto open = step.find('(');
    if (open == std::string_view::npos) throw std::runtime_error("a malformed transform");
    const std::vector<double> n = numbersIn(step.substr(open));
    const auto is = [&](std::string_view kind, std::size_t least) {
      return step.find(kind) != std::string_view::npos && n.size() >= least;
    };
    Affine next;
    if (is("matrix", 6)) {
      next = {n[0], n[1], n[2], n[3], n[4], n[5]};
    } else if (is("translate", 1)) {
      next = {.e = n[0], .f = n.size() > 1 ? n[1] : 0};
    } else if (is("scale", 1)) {
      // A single number scales both directions, whereas a translation by a single number leaves y
      // alone.
      next = {.a = n[0], .d = n.size() > 1 ? n[1] : n[0]};
    } else if (is("rotate", 1)) {
      const Point unit = polar(1, n[0]);
      const Point about = n.size() > 2 ? Point{n[1], n[2]} : Point{};
      // Read from the right: the centre moves to the origin, the turn takes place, and the centre
      // moves back. Without a centre it is the origin itself.
      next = Affine{.e = about.x, .f = about.y} * Affine{unit.x, unit.y, -unit.y, unit.x} *
             Affine{.e = -about.x, .f = -about.y};
    } else if (is("skewX", 1)) {
      next = {.c = std::tan(radians(n[0]))};
    } else if (is("skewY", 1)) {
      next = {.b = std::tan(radians(n[0]))};
    } else {
      throw std::runtime_error(fmt::format("a malformed transform: {})", step));
    }
    // A later step in the text applies closer to the element, so it multiplies from the right.
    whole = whole * next;
  }
  return whole;
}

Affine toPicture(pugi::xml_node element) {
  Affine whole;
  for (; element && element.type() == pugi::node_element; element = element.parent()) {
    // On the way up, each ancestor applies after what lies inside it and so multiplies from the
    // left. The walk ends at the document node, which is no element.
    whole = transformOf(element) * whole;
  }
  return whole;
}

std::string pathData(const Path& path) {
  std::string data;
  for (const Path::Contour& contour : path.contours()) {
    data += fmt::format("M{:.4f} {:.4f}", contour.start.x, contour.start.y);
    for (const auto& [first, second, end] : contour.curves) {
      data += fmt::format("C{:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f}", first.x, first.y, second.x,
                          second.y, end.x, end.y);
    }
    data += 'Z';
  }
  return data;
}

Point inOwnCoordinates(pugi::xml_node element, Point direction) {
  if (!element || direction == Point{}) return direction;
  // The outermost transforms are undone first, so the parents have their turn before the element's
  // own steps, which then run from left to right.
  Point own = inOwnCoordinates(element.parent(), direction);
  std::string_view steps = element.attribute("transform").value();
  for (auto end = steps.find(')'); end != std::string_view::npos; end = steps.find(')')) {
    if (steps.find('(') < end) own = undo(steps.substr(0, end), own);
    steps.remove_prefix(end + 1);
  }
  // Scales change the length on the way; this restores it, so a depth of 10 stays 10 units
  // whatever the scale. A zero direction has returned above, as it has no length to restore.
  return own * (length(direction) / length(own));
}

// Reads attributes alone, not CSS. The result points into the tree, so copy it before changing or
// removing the attribute that it came from.
std::string_view inherited(pugi::xml_node element, const char* attribute) {
  while (element && !element.attribute(attribute)) element = element.parent();
  return element.attribute(attribute).value();
}

// The old attribute is removed first, so none appears twice. Returns the element so that calls can
// be chained.
pugi::xml_node setAttributes(pugi::xml_node element, Attributes attributes) {
  for (const auto& [name, value] : attributes) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
  }
  return element;
}

// 2.50 becomes "2.5" and 3.00 becomes "3". A tiny negative such as -0.001 is rounded to "-0.00",
// shortened to "-0" and returned as "0".
std::string shortNumber(double value) {
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace jumblix::content
