/*
 * Applies the house colours and shading to an SVG tree in place. Stylist works from the innermost
 * elements outwards: it replaces colour names, wraps an element that needs it in a group, moves
 * the details that follow a shape into that group under a clip, and then lays the shade over both.
 * The clips and filters for this gather in a defs element of its own under numbered ids. Shading
 * has four methods, and shade picks one by the element's outline and paint.
 */
#include "content/picture/svg_style.hpp"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <fmt/core.h>

#include "content/picture/canvas.hpp"
#include "content/picture/svg_geometry.hpp"

namespace jumblix::content {
namespace {

using Node = pugi::xml_node;

// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"red", palette::red},     {"orange", palette::orange}, {"yellow", palette::yellow},
    {"green", palette::green}, {"teal", palette::teal},     {"blue", palette::blue},
    {"navy", palette::navy},   {"purple", palette::purple}, {"pink", palette::pink},
    {"brown", palette::brown}, {"ivory", palette::ivory}};

// For elements without an outline to measure, such as groups, when data-shade gives no depth.
constexpr Point groupShadeDepth{10, 8};

std::string hexOf(Color color) {
  // Takes channels from 0 to 1: 0.5 gives 127.5, which is rounded to 128 and written as 80.
  const auto byte = [](double channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.red), byte(color.green), byte(color.blue));
}

std::string text(double number) {
  return fmt::format("{:.4f}", number);
}

Node append(Node parent, const char* kind, Attributes attributes = {}) {
  return setAttributes(parent.append_child(kind), attributes);
}

bool hasClass(Node node, std::string_view name) {
  // The spaces on both sides make whole words match: "inside" is not found in "insides". A null
  // node has no classes, so callers may pass the sibling after the last element.
  const std::string classes = fmt::format(" {} ", node.attribute("class").value());
  return classes.find(fmt::format(" {} ", name)) != std::string::npos;
}

// An unset attribute counts as unpainted, which is right for a stroke but would be wrong for a
// fill.
bool isPainted(Node node, const char* attribute) {
  const std::string_view paint = inherited(node, attribute);
  return !paint.empty() && paint != "none";
}

void usePalette(Node node) {
  for (const char* name : {"fill", "stroke", "color", "stop-color"}) {
    for (const auto& [word, color] : namedColors) {
      // Only a value that is exactly one of the names changes; hex colours, "none" and
      // "currentColor" stay.
      if (node.attribute(name).value() == word) node.attribute(name) = hexOf(color).c_str();
    }
  }
}

/// Puts a group in the element's place, which takes over what applies to the element as a whole.
Node wrap(Node element) {
  // With the transform on the group, everything added beside the element shares its coordinates,
  // so its outline can be used as it is for clips and shades. Paint stays on the element, where it
  // does not reach the additions.
  Node group = element.parent().insert_child_before("g", element);
  for (const char* name : {"id", "transform", "opacity", "clip-path", "mask", "display"}) {
    if (const pugi::xml_attribute attribute = element.attribute(name)) group.append_copy(attribute);
    element.remove_attribute(name);
  }
  group.append_move(element);
  return group;
}

class Stylist {
public:
  explicit Stylist(Node root) : defs_(root.append_child("defs")) {}

  void styleChildren(Node parent) {
    // A copy of the list, because style moves elements into new groups. Only the Stylist's own
    // definitions are passed over; those of the picture, with borrowed elements in them, are
    // styled too.
    std::vector<Node> children;
    for (const Node child : parent.children()) {
      if (child.type() == pugi::node_element && child != defs_) children.push_back(child);
    }
    for (const Node child : children) {
      usePalette(child);
      styleChildren(child);
    }
    // Backwards, so that details have their own shade before they move into their shape.
    std::for_each(children.rbegin(), children.rend(), [this](Node child) { style(child); });
  }

private:
  void style(Node element) {
    const std::optional<Path> outline = outlineOf(element);
    const bool shaded = hasClass(element, "shade") || element.attribute("data-shade");
    const bool isDetail = hasClass(element, "inside");
    // Left as it is: a plain element, or an unshaded detail, which the shape before it will move
    // into its own group.
    if (!shaded && (isDetail || !hasClass(element.next_sibling(), "inside"))) return;
    Node group = wrap(element);
    if (isDetail) {
      // The group now stands where the detail stood, and the shape before it recognises its
      // details by this class.
      setAttributes(group, {{"class", "inside"}});
    } else {
      // Before the shade, so that the shade is painted over the details as well.
      adoptDetails(group, outline);
    }
    if (shaded) shade(group, element, outline);
  }

  /// Moves the "inside" elements that follow a shape into its group, clipped to it.
  void adoptDetails(Node group, const std::optional<Path>& outline) {
    if (!hasClass(group.next_sibling(), "inside")) return;
    if (!outline) throw std::runtime_error("class \"inside\" must follow a path or a basic shape");
    // The first child is the shape itself, whose fill rule decides what counts as inside the clip.
    Node details = clippedGroup(group, *outline, group.first_child());
    while (hasClass(group.next_sibling(), "inside")) details.append_move(group.next_sibling());
  }

  // A filter shades anything, but costs several passes over the whole picture.
  void shade(Node group, Node element, const std::optional<Path>& outline) {
    const bool stroked = isPainted(element, "stroke");
    const bool hollow =
        inherited(element, "fill") == "none" || element.name() == std::string("line");
    const bool opaque = inherited(element, "fill-opacity").empty();
    const std::vector<double> given = numbersIn(element.attribute("data-shade").value());
    const auto depthOr = [&](Point usual) {
      // One number gives the depth to the right and 0.8 of it downwards: "5" means 5 and 4. Two
      // numbers give both.
      if (given.size() == 1) usual = {given[0], given[0] * 0.8};
      // The shade falls in the same direction across the whole picture, so the depth is turned
      // back through the transforms around the element.
      return inOwnCoordinates(group, given.size() > 1 ? Point{given[0], given[1]} : usual);
    };
    // Ordered by what each method can handle. A line without a fill is redrawn narrower; a single
    // contour needs just one more path; several contours need the lit part drawn again, which
    // would show through itself if a fill opacity is set. The rest gets a filter, whose "url("
    // flatten refuses.
    if (outline && stroked && hollow) {
      const std::vector<double> widths = numbersIn(inherited(element, "stroke-width"));
      const double width = widths.empty() ? 1 : widths[0];
      shadeStroke(group, element, width, depthOr({width * 0.2, width * 0.16}));
    } else if (outline && !stroked && outline->contours().size() == 1) {
      shadeShape(group, element, *outline, depthOr(shadeDepth(outline->bounds())));
    } else if (outline && !stroked && opaque) {
      shadeUnion(group, element, *outline, depthOr(shadeDepth(outline->bounds())));
    } else {
      shadeByFilter(group, depthOr(outline ? shadeDepth(outline->bounds()) : groupShadeDepth));
    }
  }

  void shadeShape(Node group, Node element, const Path& outline, Point depth) {
    // Even-odd filling leaves what lies in the rectangle but outside the moved outline, and the
    // clip limits that to the shape. A square from 0 to 100 with depth 10, 8 is shaded where x is
    // above 90 or y above 92. The rectangle must also enclose the moved outline: a depth of 3, 4
    // moves it by 5 and the margin is 12.
    const Path around = rectangle(outline.bounds().grown(2 * length(depth) + 2));
    appendShade(clippedGroup(group, outline, element), around + outline.moved(-depth), "evenodd");
  }

  /// Overlapping contours have no simple outside, so all is shaded and the lit part drawn again.
  void shadeUnion(Node group, Node element, const Path& outline, Point depth) {
    // Taken before the shade is added, so that the lit copy consists of the shape and its details
    // alone.
    const std::vector<Node> body(group.begin(), group.end());
    appendShade(group, outline, ruleOf(element));
    Node lit = clippedGroup(group, outline.moved(-depth), element);
    for (const Node part : body) lit.append_copy(part);
  }

  static void shadeStroke(Node group, Node element, double width, Point depth) {
    // First a shade over the full line, then a narrower line in its own colour, moved towards the
    // light. For width 10 and depth 2, 1.6, whose length is 2.56, it is 7.44 wide and moved by
    // 1.28: its lit edge meets the old one, as 3.72 + 1.28 = 5, and the shade shows on the other
    // side.
    setAttributes(group.append_copy(element),
                  {{"stroke", hexOf(palette::plum)}, {"stroke-opacity", text(shadeStrength)}});
    setAttributes(
        group.append_copy(element),
        {{"stroke-width", text(std::max(0.0, width - length(depth)))},
         {"transform", fmt::format("translate({:.4f} {:.4f})", -depth.x / 2, -depth.y / 2)}});
  }

  void shadeByFilter(Node group, Point depth) {
    // The usual region is measured without strokes, and would cut a thick line off.
    const Node filter = define("filter", {{"filterUnits", "userSpaceOnUse"},
                                          {"x", "-9000"},
                                          {"y", "-9000"},
                                          {"width", "18000"},
                                          {"height", "18000"},
                                          {"color-interpolation-filters", "sRGB"}});
    // Each step without an "in" works on the result before it. The picture's alpha is moved
    // towards the light, the shade colour is kept where that does not reach, and the result is
    // laid on the picture only where the picture itself is.
    append(
        filter, "feOffset",
        {{"in", "SourceAlpha"}, {"dx", text(-depth.x)}, {"dy", text(-depth.y)}, {"result", "lit"}});
    append(filter, "feFlood",
           {{"flood-color", hexOf(palette::plum)}, {"flood-opacity", text(shadeStrength)}});
    append(filter, "feComposite", {{"in2", "lit"}, {"operator", "out"}});
    append(filter, "feComposite", {{"in2", "SourceGraphic"}, {"operator", "atop"}});
    setAttributes(group, {{"filter", urlOf(filter)}});
  }

  static void appendShade(Node parent, const Path& area, const std::string& rule) {
    append(parent, "path",
           {{"d", pathData(area)},
            {"fill", hexOf(palette::plum)},
            {"fill-opacity", text(shadeStrength)},
            {"fill-rule", rule},
            {"stroke", "none"}});
  }

  Node clippedGroup(Node parent, const Path& outline, Node shape) {
    const Node clip = define("clipPath", {});
    // The clip takes over the shape's fill rule, so holes in the shape stay holes in the clip.
    append(clip, "path", {{"d", pathData(outline)}, {"clip-rule", ruleOf(shape)}});
    return append(parent, "g", {{"clip-path", urlOf(clip)}});
  }

  static std::string ruleOf(Node shape) {
    return inherited(shape, "fill-rule") == "evenodd" ? "evenodd" : "nonzero";
  }

  Node define(const char* kind, Attributes attributes) {
    // The id is set last and counts up from house-1; urlOf reads it back from the element.
    return setAttributes(append(defs_, kind, attributes),
                         {{"id", fmt::format("house-{}", ++defined_)}});
  }

  static std::string urlOf(Node node) {
    return fmt::format("url(#{})", node.attribute("id").value());
  }

  Node defs_;
  int defined_ = 0;
};

}  // namespace

void applyHouseStyle(Node root) {
  // Set on the root for all to inherit, unless the picture chooses otherwise there.
  for (const char* name : {"stroke-linecap", "stroke-linejoin"}) {
    if (!root.attribute(name)) root.append_attribute(name) = "round";
  }
  // styleChildren starts with the children, so the root's own colours are replaced here.
  usePalette(root);
  Stylist(root).styleChildren(root);
}

}  // namespace jumblix::content
