/*
 * Turns each svg element of a parsed page into SVG markup that stands alone, and lets litehtml
 * show that markup as an image. inlineDrawings walks the gumbo tree and has appendMarkup write out
 * each svg it meets; the results own their strings, so they outlast the tree. A PictureElement
 * made with a drawing's name gives that name as its src, and so goes the way of an ordinary image.
 * While litehtml sizes it, PageResources::available holds the width of its place.
 */
#include "worker/page/page_drawing.hpp"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "worker/page/page_resources.hpp"

namespace jumblix {
namespace {

std::span<const void* const> childrenOf(const GumboElement& element) {
  return {element.children.data, element.children.length};
}

std::span<const void* const> attributesOf(const GumboElement& element) {
  return {element.attributes.data, element.attributes.length};
}

// Serves text and quoted attribute values alike, hence the quote mark. Gumbo has already decoded
// the page's entities, so a bare ampersand or angle bracket here must be encoded again for the
// markup to parse.
void appendEscaped(std::string& markup, std::string_view text) {
  for (const char letter : text) {
    switch (letter) {
      case '<': markup += "&lt;"; break;
      case '>': markup += "&gt;"; break;
      case '&': markup += "&amp;"; break;
      case '"': markup += "&quot;"; break;
      default: markup += letter;
    }
  }
}

/// As SVG spells it: the parser gives the names of SVG's elements in lower case.
std::string nameOf(const GumboElement& element) {
  // A copy, since gumbo_tag_from_original_text narrows the piece in place from the whole tag to
  // its name. It is empty for an element that the parser put in itself.
  GumboStringPiece piece = element.original_tag;
  if (piece.length > 0) {
    gumbo_tag_from_original_text(&piece);
    // For example, lineargradient comes back as linearGradient; null means that SVG has no
    // mixed-case spelling for the name.
    if (const char* svg = gumbo_normalize_svg_tagname(&piece)) return svg;
  }
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  std::string name(piece.data, piece.length);
  std::ranges::transform(name, name.begin(), [](unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
  });
  return name;
}

/// SVG's own elements and text; what lies in another namespace, such as the HTML of a
/// `foreignObject`, is not drawn.
void appendMarkup(const GumboNode& node, std::string& markup, bool root) {
  switch (node.type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE: appendEscaped(markup, node.v.text.text); return;
    case GUMBO_NODE_ELEMENT: break;
    default: return;
  }
  const GumboElement& element = node.v.element;
  // Leaves out the whole subtree, not just this element.
  if (element.tag_namespace != GUMBO_NAMESPACE_SVG) return;
  const std::string name = nameOf(element);
  markup += '<' + name;
  if (root) {
    markup += R"( xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")";
  }
  for (const void* item : attributesOf(element)) {
    const auto& attribute = *static_cast<const GumboAttribute*>(item);
    // Gumbo keeps xlink:href as the name href with a namespace beside it, so the prefix has to be
    // put back.
    const char* prefix = "";
    switch (attribute.attr_namespace) {
      // The root declares its namespaces above, and an attribute given twice would make the XML
      // malformed.
      case GUMBO_ATTR_NAMESPACE_XMLNS: continue;
      case GUMBO_ATTR_NAMESPACE_XLINK: prefix = "xlink:"; break;
      case GUMBO_ATTR_NAMESPACE_XML: prefix = "xml:"; break;
      default: break;
    }
    // Such as an xmlns written in another case, which would be a second namespace.
    if (std::string_view(attribute.name).starts_with("xmlns")) continue;
    markup += ' ';
    markup += prefix;
    markup += attribute.name;
    markup += "=\"";
    appendEscaped(markup, attribute.value);
    markup += '"';
  }
  markup += '>';
  for (const void* child : childrenOf(element)) {
    // Recurses as deep as the page nests, so it relies on preparedPage having turned away pages
    // that are too deep.
    appendMarkup(*static_cast<const GumboNode*>(child), markup, false);
  }
  markup += "</" + name + '>';
}

/// Restores the width of the place that was being laid out before.
class AvailableWidth {
public:
  AvailableWidth(PageResources& resources, int width)
      : resources_(resources), before_(std::exchange(resources.available, width)) {}
  ~AvailableWidth() { resources_.available = before_; }

  // A copy would put the old width back a second time, perhaps in the middle of another layout.
  AvailableWidth(const AvailableWidth&) = delete;
  AvailableWidth& operator=(const AvailableWidth&) = delete;

private:
  PageResources& resources_;
  double before_;
};

}  // namespace

std::vector<InlineDrawing> inlineDrawings(const GumboNode& root) {
  std::vector<InlineDrawing> drawings;
  // The page's depth is held already; without recursion all the same, in the page's order.
  std::vector<const GumboNode*> left{&root};
  while (!left.empty()) {
    const GumboNode* node = left.back();
    left.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboElement& element = node->v.element;
    if (element.tag == GUMBO_TAG_SVG) {
      InlineDrawing& drawing = drawings.emplace_back();
      for (const void* item : attributesOf(element)) {
        const auto& attribute = *static_cast<const GumboAttribute*>(item);
        drawing.attributes.emplace(attribute.name, attribute.value);
      }
      appendMarkup(*node, drawing.markup, true);
    }
    // The children of an svg are walked too, so an svg nested in another gets an entry of its own
    // besides its place in the outer markup.
    const std::span<const void* const> children = childrenOf(element);
    // Pushed last to first, because the stack hands back the latest: of children a and b, a is
    // popped first, with all its descendants before b.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      left.push_back(static_cast<const GumboNode*>(*child));
    }
  }
  return drawings;
}

bool PictureElement::appendChild(const litehtml::element::ptr& child) {
  // True tells litehtml that the child was taken, though it is dropped. The optional itself is
  // tested, so an empty name still counts as a drawing.
  return drawing_ ? true : el_image::appendChild(child);
}

void PictureElement::parse_attributes() {
  // Must come before the base call, which reads src; it also replaces any src that the page wrote
  // on the svg.
  if (drawing_) set_attr("src", drawing_->c_str());
  el_image::parse_attributes();
}

// An inline drawing's `currentColor` is the colour of the text that it stands in, as in a browser.
void PictureElement::parse_styles(bool again) {
  // The base goes first, so that the colour is looked up once the styles are in place.
  el_image::parse_styles(again);
  if (!drawing_) return;
  if (PagePicture* picture = resources_.picture(drawing_->c_str(), nullptr)) {
    const litehtml::web_color colour = get_color("color", true, litehtml::web_color(0, 0, 0));
    picture->setStyle(
        fmt::format("svg {{ color: rgb({}, {}, {}) }}", colour.red, colour.green, colour.blue));
  }
}

int PictureElement::render(int x, int y, int maxWidth, bool secondPass) {
  // Named so that it lives until the return; an unnamed temporary would restore the old width
  // before the base call.
  const AvailableWidth available(resources_, maxWidth);
  return el_image::render(x, y, maxWidth, secondPass);
}

void PictureElement::get_content_size(litehtml::size& size, int maxWidth) {
  const AvailableWidth available(resources_, maxWidth);
  el_image::get_content_size(size, maxWidth);
}

}  // namespace jumblix
