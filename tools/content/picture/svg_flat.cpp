/*
 * Rewrites an SVG tree in place, pass by pass, until what is drawn is groups and shapes with plain
 * paints. flatten sets the order: borrowed elements become copies before anything is measured,
 * dots and rounded corners become simpler shapes, and then clips are cut out of the shapes as
 * areas, worked out in picture coordinates and written back in each shape's own. The passes list
 * their elements with drawnElements before they edit, and that list leaves out definitions, which
 * tidy removes at the end. A pass throws at what it cannot express this way, and the tree then
 * stays partly rewritten.
 */
#include "content/picture/svg_flat.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "content/picture/region.hpp"
#include "content/picture/svg_geometry.hpp"

namespace jumblix::content {
namespace {

using Node = pugi::xml_node;
using Ids = std::map<std::string, Node, std::less<>>;

/// How far a cut edge may stray from the curve, in the picture's pixels: far below what shows.
constexpr double tolerance = 0.01;
/// More copies than any picture makes: a <use> must be using itself.
constexpr int mostCopies = 10000;

// These are the names for which outlineOf gives an outline, which is why callers dereference its
// result unchecked once this has passed.
bool isShape(Node node) {
  constexpr auto shapes = std::to_array<std::string_view>(
      {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
  return std::ranges::find(shapes, node.name()) != shapes.end();
}

bool isDefinitions(Node node) {
  return node.name() == std::string_view("defs");
}

/// Every element outside the definitions that passes the test, in document order.
std::vector<Node> drawnElements(Node root, const std::function<bool(Node)>& test) {
  // The list is complete before a caller changes the tree, so edits cannot disturb the walk. The
  // root is tested like the rest; below it, a definition hides all that it holds.
  std::vector<Node> found;
  const std::function<void(Node)> visit = [&](Node node) {
    if (test(node)) found.push_back(node);
    for (const Node child : node.children()) {
      if (child.type() == pugi::node_element && !isDefinitions(child)) visit(child);
    }
  };
  visit(root);
  return found;
}

// Reaches into the definitions too, where clips and borrowed elements usually lie. Of two elements
// with the same id, the first in the document wins, since emplace keeps an existing entry.
Ids idsIn(Node root) {
  Ids ids;
  for (const pugi::xpath_node node : root.select_nodes("//*[@id]")) {
    ids.emplace(node.node().attribute("id").value(), node.node());
  }
  return ids;
}

// `reference` comes without its #. A null `kind` accepts any element; otherwise the element's name
// must match.
Node referred(const Ids& ids, std::string_view reference, const char* kind) {
  const auto found = ids.find(reference);
  if (found == ids.end()) throw std::runtime_error(fmt::format("no element #{}", reference));
  if (kind && found->second.name() != std::string_view(kind)) {
    throw std::runtime_error(fmt::format("#{} is no <{}>", reference, kind));
  }
  return found->second;
}

void removeAll(const std::vector<Node>& nodes) {
  for (const Node node : nodes) node.parent().remove_child(node);
}

// Runs before the ids are collected, so a reference to an element removed here ends in "no
// element". Hidden elements inside definitions are not visited and can still be borrowed.
void leaveOutWhatIsNotDrawn(Node root) {
  removeAll(drawnElements(root, [](Node node) {
    const std::string_view kind = node.name();
    return node.attribute("display").value() == std::string_view("none") || kind == "title" ||
           kind == "desc" || kind == "metadata";
  }));
}

/// Each <use> becomes a group that holds a copy of what it names, without the copy's ids.
void copyInBorrowed(Node root, const Ids& ids) {
  std::vector<Node> uses =
      drawnElements(root, [](Node node) { return node.name() == std::string_view("use"); });
  // A stack of work: a copy can bring further use elements, which are pushed and replaced in their
  // turn. One that holds itself would refill the stack without end, hence the limit.
  for (int copies = 0; !uses.empty(); ++copies) {
    if (copies == mostCopies) throw std::runtime_error("a <use> uses itself");
    const Node use = uses.back();
    uses.pop_back();
    std::string_view href = use.attribute("href").value();
    if (href.empty()) href = use.attribute("xlink:href").value();
    // loadWithImports turns references to other files into local ones, so a reference that still
    // lacks the # is refused.
    if (!href.starts_with('#')) throw std::runtime_error("a <use> of another file");
    const Node target = referred(ids, href.substr(1), nullptr);
    // The group stands exactly where the use element stood, which keeps the painting order, and
    // takes over its paint, opacity and clip for the copy to inherit.
    Node group = use.parent().insert_child_before("g", use);
    for (const pugi::xml_attribute attribute : use.attributes()) {
      const std::string_view name = attribute.name();
      if (name != "href" && name != "xlink:href" && name != "x" && name != "y") {
        group.append_copy(attribute);
      }
    }
    // The offset applies inside the element's own transform, so it goes last: scale(2) with x="5"
    // becomes "scale(2) translate(5 0)" and moves the copy by 10 in the parent's coordinates.
    const double x = use.attribute("x").as_double();
    const double y = use.attribute("y").as_double();
    if (x != 0 || y != 0) {
      const std::string transform =
          fmt::format("{} translate({} {})", use.attribute("transform").value(), x, y);
      group.remove_attribute("transform");
      group.append_attribute("transform") = transform.c_str();
    }
    const Node copy = group.append_copy(target);
    // The original keeps its id, and without this step each copy would repeat it.
    for (const pugi::xpath_node node : copy.select_nodes("descendant-or-self::*[@id]")) {
      node.node().remove_attribute("id");
    }
    // Starts at the copy itself, so a use element that names another use element is found as well.
    for (const Node inner :
         drawnElements(copy, [](Node node) { return node.name() == std::string_view("use"); })) {
      uses.push_back(inner);
    }
    use.parent().remove_child(use);
  }
}

// Must follow copyInBorrowed: the colour is looked up through the ancestors, so each copy takes it
// from the place where it is used. Without any colour set it is black.
void spellOutCurrentColor(Node root) {
  for (const Node node : drawnElements(root, [](Node) { return true; })) {
    for (const char* name : {"fill", "stroke"}) {
      if (node.attribute(name).value() != std::string_view("currentColor")) continue;
      const std::string_view color = inherited(node, "color");
      node.attribute(name) = color.empty() ? "#000000" : std::string(color).c_str();
    }
  }
}

/// Others round a rectangle's corners by whole percents of its size.
void drawRoundedRectanglesAsPaths(Node root) {
  for (Node rect : drawnElements(root, [](Node node) {
         return node.name() == std::string_view("rect") &&
                (node.attribute("rx").as_double() > 0 || node.attribute("ry").as_double() > 0);
       })) {
    // Safe to dereference, since a rect has an outline. The path keeps the element's transform and
    // paint; only the attributes that describe a rectangle go.
    const std::string data = pathData(*outlineOf(rect));
    for (const char* name : {"x", "y", "width", "height", "rx", "ry"}) rect.remove_attribute(name);
    setAttributes(rect, {{"d", data}}).set_name("path");
  }
}

// Fill and stroke differ in what an unset attribute means: an unset fill paints black, so only
// "none" stops it, while an unset stroke paints nothing.
bool fills(Node shape) {
  return inherited(shape, "fill") != "none";
}

bool strokes(Node shape) {
  const std::string_view stroke = inherited(shape, "stroke");
  return !stroke.empty() && stroke != "none";
}

// The comparison is exact: a contour is a dot if each curve starts, bends and ends in the very
// same point.
bool isDot(const Path::Contour& contour) {
  return std::ranges::all_of(contour.curves, [&](const Path::Curve& curve) {
    return curve.control1 == contour.start && curve.control2 == contour.start &&
           curve.end == contour.start;
  });
}

struct Dotted {
  Path rest;
  std::vector<Point> dots;
};

// Separates the dots from the contours that have some length, so that the caller can draw the two
// in different ways.
Dotted dotsOf(const Path& outline) {
  Dotted dotted;
  for (const Path::Contour& contour : outline.contours()) {
    if (isDot(contour)) {
      dotted.dots.push_back(contour.start);
      continue;
    }
    dotted.rest.moveTo(contour.start);
    for (const auto& [control1, control2, end] : contour.curves) {
      dotted.rest.curveTo(control1, control2, end);
    }
    if (contour.closed) dotted.rest.close();
  }
  return dotted;
}

/// Other renderers leave out a line of no length, which ours draws as a round dot.
void drawDotsAsCircles(Node root) {
  for (Node shape : drawnElements(root, isShape)) {
    if (!strokes(shape) || inherited(shape, "stroke-linecap") != "round") continue;
    const auto [rest, dots] = dotsOf(*outlineOf(shape));
    if (dots.empty()) continue;
    // The shape is about to become several elements, and each would be laid on at that opacity by
    // itself. Opacity on a group around it is left to checkOpacity, which by then counts the dots
    // as circles.
    if (shape.attribute("opacity")) throw std::runtime_error("opacity on a line with dots");
    const std::vector<double> widths = numbersIn(inherited(shape, "stroke-width"));
    const std::string_view opacity = inherited(shape, "stroke-opacity");
    for (const Point dot : dots) {
      // A copy keeps the transform, clip and other attributes, so the dot lands where the line
      // was. It goes after the shape, since a line is painted above the fill.
      Node circle = shape.parent().insert_copy_after(shape, shape);
      circle.set_name("circle");
      for (const char* name : {"d", "points", "x1", "y1", "x2", "y2"}) {
        circle.remove_attribute(name);
      }
      // The line's paint becomes the circle's fill, and half its width the radius: a width of 6
      // gives a radius of 3, and no width, which means 1, gives 0.5. The stroke is switched off,
      // or the circle would inherit one and grow.
      setAttributes(circle, {{"cx", shortNumber(dot.x)},
                             {"cy", shortNumber(dot.y)},
                             {"r", shortNumber((widths.empty() ? 1 : widths[0]) / 2)},
                             {"fill", std::string(inherited(shape, "stroke"))},
                             {"fill-opacity", opacity.empty() ? "1" : std::string(opacity)},
                             {"stroke", "none"}});
    }
    if (rest.contours().empty()) {
      shape.parent().remove_child(shape);
    } else {
      setAttributes(shape, {{"d", pathData(rest)}}).set_name("path");
    }
  }
}

// `map` leads to picture coordinates, where regions can be combined with clips and where the
// tolerance is measured. Without a fill the region is empty.
Region filledBy(Node shape, const Path& outline, const Affine& map) {
  if (!fills(shape)) return {};
  return Region::filled(outline, inherited(shape, "fill-rule") == "evenodd", map, tolerance);
}

// Region::stroked is told the width but nothing of ends, corners or dashes, so any line that
// differs from a plain round one is refused. The house style sets round ends and corners on the
// root, from where shapes inherit them.
Region strokedBy(Node shape, const Path& outline, const Affine& map) {
  if (!strokes(shape)) return {};
  for (const char* joint : {"stroke-linecap", "stroke-linejoin"}) {
    if (inherited(shape, joint) != "round") {
      throw std::runtime_error("a line in a clip must have round ends and corners");
    }
  }
  if (!inherited(shape, "stroke-dasharray").empty()) {
    throw std::runtime_error("a dashed line in a clip");
  }
  const std::vector<double> widths = numbersIn(inherited(shape, "stroke-width"));
  return Region::stroked(outline, widths.empty() ? 1 : widths[0], map, tolerance);
}

/// The area that a clip-path attribute leaves, in the picture's coordinates.
Region clipOf(Node element, const Ids& ids) {
  const std::string_view url = element.attribute("clip-path").value();
  if (!url.starts_with("url(#") || !url.ends_with(')')) {
    throw std::runtime_error(fmt::format("a clip-path of {}", url));
  }
  // Cuts off "url(#" and the closing bracket, 6 characters in all: "url(#a)" has 7, which leaves
  // "a".
  const Node clip = referred(ids, url.substr(5, url.size() - 6), "clipPath");
  if (clip.attribute("clip-path") ||
      clip.attribute("clipPathUnits").value() == std::string_view("objectBoundingBox")) {
    throw std::runtime_error("a clip that is clipped or measured by its element");
  }
  // A clip is measured in the coordinates of the element that it clips, with that element's own
  // transform included; the clip's transform applies inside those.
  const Affine map = toPicture(element) * transformOf(clip);
  Region area;
  for (const Node part : clip.children()) {
    if (part.type() != pugi::node_element) continue;
    const std::optional<Path> outline = outlineOf(part);
    if (!outline) throw std::runtime_error("a clip may hold only paths and basic shapes");
    // The parts of a clip add up, so a point inside any one of them stays visible. A clip without
    // parts leaves nothing of the element.
    area = area | Region::filled(*outline,
                                 part.attribute("clip-rule").value() == std::string_view("evenodd"),
                                 map * transformOf(part), tolerance);
  }
  return area;
}

/// A path in the shape's place that fills what is left of it, painted `paint` and then by the
/// shape's other attributes. Nothing if nothing is left.
void putCut(Node shape, const Region& left, const Affine& map, Attributes paint) {
  if (left.empty()) return;
  constexpr auto geometry =
      std::to_array<std::string_view>({"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy",
                                       "r", "points", "x1", "y1", "x2", "y2"});
  Node path = shape.parent().insert_child_before("path", shape);
  // The region is in picture coordinates, but the new path keeps the shape's place and transform,
  // so the outline has to be taken back through the inverse.
  path.append_attribute("d") = left.pathData(map.inverse()).c_str();
  for (const auto& [name, value] : paint) path.append_attribute(name) = value.c_str();
  path.append_attribute("fill-rule") = "evenodd";
  // Attributes set above win over the shape's. Its geometry no longer applies, and its stroke
  // attributes have been worked into the region already.
  for (const pugi::xml_attribute attribute : shape.attributes()) {
    const std::string_view name = attribute.name();
    if (std::ranges::find(geometry, name) == geometry.end() && !path.attribute(name.data()) &&
        !name.starts_with("stroke")) {
      path.append_copy(attribute);
    }
  }
}

void cut(Node shape, const Region& clip) {
  const std::optional<Path> outline = outlineOf(shape);
  const Affine map = toPicture(shape);
  const std::string_view opacity = inherited(shape, "stroke-opacity");
  // The fill goes first and the line second, both in front of the old shape, so the line stays on
  // top. With the stroke set to "none", neither path inherits a line, and an outer clip that cuts
  // them again sees fills alone.
  putCut(shape, filledBy(shape, *outline, map) & clip, map, {{"stroke", "none"}});
  putCut(shape, strokedBy(shape, *outline, map) & clip, map,
         {{"fill", std::string(inherited(shape, "stroke"))},
          {"fill-opacity", opacity.empty() ? "1" : std::string(opacity)},
          {"stroke", "none"}});
  shape.parent().remove_child(shape);
}

/// Clipped elements give way to paths that fill only what their clips leave of them. The innermost
/// go first, so that a clipped shape is gone before its clipped group is cut.
void cutClips(Node root, const Ids& ids) {
  const std::vector<Node> clippedOnes =
      drawnElements(root, [](Node node) { return !node.attribute("clip-path").empty(); });
  for (auto inner = clippedOnes.rbegin(); inner != clippedOnes.rend(); ++inner) {
    Node clipped = *inner;
    const Region clip = clipOf(clipped, ids);
    // Must go before the shapes are cut: if the clipped element is itself a shape, putCut would
    // hand the attribute on to the new paths.
    clipped.remove_attribute("clip-path");
    // The test also acts as a check: whatever is neither a shape nor a group cannot be cut and
    // throws before any shape of this element is changed.
    const std::vector<Node> shapes = drawnElements(clipped, [](Node node) {
      if (!isShape(node) && node.name() != std::string_view("g")) {
        throw std::runtime_error(fmt::format("a clipped <{}>", node.name()));
      }
      return isShape(node);
    });
    for (const Node shape : shapes) cut(shape, clip);
  }
}

/// How many times the element paints: a shape's fill and its line count apart.
int paintsOf(Node element) {
  if (isShape(element)) {
    const Path outline = *outlineOf(element);
    // The fill counts only if it covers some area, so a straight line counts once although its
    // fill is unset. A filled square with a line around it counts twice.
    return int(!filledBy(element, outline, {}).empty()) + int(strokes(element));
  }
  int paints = 0;
  for (const Node child : element.children()) {
    if (child.type() == pugi::node_element) paints += paintsOf(child);
  }
  return paints;
}

/// librsvg lays a whole element on at its opacity, others each paint of it by itself.
void checkOpacity(Node root) {
  for (const Node node : drawnElements(root, [](Node) { return true; })) {
    // An opacity of 1 changes nothing and passes. With one paint, the whole element and its paint
    // are the same thing, so both ways of drawing agree.
    if (node.attribute("opacity") && node.attribute("opacity").as_double() < 1 &&
        paintsOf(node) > 1) {
      throw std::runtime_error("opacity on what paints more than once");
    }
  }
}

// Runs after cutClips, when clip-path attributes are gone: any "url(" left belongs to something
// such as a gradient, mask or filter. The root is excused because it is the svg element itself.
void checkPlain(Node root) {
  for (const Node node : drawnElements(root, [](Node) { return true; })) {
    if (node != root && !isShape(node) && node.name() != std::string_view("g")) {
      throw std::runtime_error(fmt::format("<{}> is drawn otherwise elsewhere", node.name()));
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (std::string_view(attribute.value()).find("url(") != std::string_view::npos) {
        throw std::runtime_error(fmt::format("{}=\"{}\" is drawn otherwise elsewhere",
                                             attribute.name(), attribute.value()));
      }
    }
  }
}

// Has to come last, because clips are looked up by id among the definitions.
void tidy(Node root) {
  std::vector<Node> definitions;
  for (const pugi::xpath_node node : root.select_nodes("//defs"))
    definitions.push_back(node.node());
  removeAll(definitions);
  for (Node node : drawnElements(root, [](Node) { return true; })) {
    // The names are collected first, as removing an attribute while walking over the attributes
    // would break the walk.
    std::vector<std::string> unused;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "id" || name == "class" || name.starts_with("data-")) unused.emplace_back(name);
    }
    for (const std::string& name : unused) node.remove_attribute(name.c_str());
  }
  // A viewBox already there stays. Otherwise a picture of 200 by 100 gets "0 0 200 100", which
  // keeps its scale at 1.
  if (!root.attribute("viewBox")) {
    root.append_attribute("viewBox") = fmt::format("0 0 {} {}", root.attribute("width").as_double(),
                                                   root.attribute("height").as_double())
                                           .c_str();
  }
}

}  // namespace

void flatten(Node root) {
  leaveOutWhatIsNotDrawn(root);
  const Ids ids = idsIn(root);
  copyInBorrowed(root, ids);
  spellOutCurrentColor(root);
  // Before checkOpacity, which should count the dots, and before cutClips, which then cuts them as
  // filled circles.
  drawDotsAsCircles(root);
  drawRoundedRectanglesAsPaths(root);
  checkOpacity(root);
  cutClips(root, ids);
  checkPlain(root);
  tidy(root);
}

}  // namespace jumblix::content
