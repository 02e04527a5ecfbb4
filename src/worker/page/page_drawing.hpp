#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gumbo.h>
#include <litehtml/litehtml.h>
// Needs litehtml.h first.
#include <litehtml/el_image.h>

// An `<svg>` within a page is drawn as a picture of its own markup, as a browser draws it, rather
// than laid out as the loose text of its children.
namespace jumblix {

class PageResources;

/// An `<svg>` of the page, as SVG markup of its own.
struct InlineDrawing {
  litehtml::string_map attributes;  ///< Of its root, by which litehtml's element is known.
  std::string markup;
};

/// Those of the parsed page, in the order in which litehtml makes their elements.
std::vector<InlineDrawing> inlineDrawings(const GumboNode& root);

/// An `<img>`, or an inline `<svg>` that shows the drawing named `drawing`: either knows the width
/// of its place as it asks for its picture's size, which is how a browser sizes a drawing that
/// gives only its shape. An `<svg>` keeps its children out of the page.
class PictureElement : public litehtml::el_image {
public:
  PictureElement(const litehtml::document::ptr& document, PageResources& resources,
                 std::optional<std::string> drawing = std::nullopt)
      : el_image(document), resources_(resources), drawing_(std::move(drawing)) {}

  bool appendChild(const litehtml::element::ptr& child) override;
  void parse_attributes() override;
  void parse_styles(bool again) override;
  int render(int x, int y, int maxWidth, bool secondPass) override;
  void get_content_size(litehtml::size& size, int maxWidth) override;

private:
  PageResources& resources_;
  std::optional<std::string> drawing_;  ///< Empty where the markup could not be had.
};

}  // namespace jumblix
