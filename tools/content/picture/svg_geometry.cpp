#include "content/picture/svg_geometry.hpp"

#include <charconv>

#include <fmt/core.h>

namespace jumblix::content {
namespace {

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
  if (is("rotate")) return rotated(p, -n[0]);
  if (is("scale")) return {p.x / n.front(), p.y / n.back()};
  if (is("matrix") && n.size() == 6) {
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
  const double rx = element.attribute("rx").as_double(number("ry"));
  const double ry = element.attribute("ry").as_double(rx);
  if (rx <= 0 || ry <= 0) return rectangle(box);
  // The corners are elliptical where the two radii differ or only one of them is too large.
  const double stretch = std::min(ry, box.height / 2) / std::min(rx, box.width / 2);
  return rectangle({box.x, box.y / stretch, box.width, box.height / stretch}, rx)
      .scaled(1, stretch);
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
  Point own = inOwnCoordinates(element.parent(), direction);
  std::string_view steps = element.attribute("transform").value();
  for (auto end = steps.find(')'); end != std::string_view::npos; end = steps.find(')')) {
    if (steps.find('(') < end) own = undo(steps.substr(0, end), own);
    steps.remove_prefix(end + 1);
  }
  return own * (length(direction) / length(own));
}

std::string_view inherited(pugi::xml_node element, const char* attribute) {
  while (element && !element.attribute(attribute)) element = element.parent();
  return element.attribute(attribute).value();
}

}  // namespace jumblix::content
