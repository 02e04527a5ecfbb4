/*
 * Loads SVG files, restyles them as XML and draws them with librsvg. `styledText` merges the
 * imports and applies the house style before a `Document` parses the resulting text, so librsvg
 * does not see the file as written. An `Svg` shares its document with its copies, which lets the
 * pictures made from it outlive it.
 */
#include "content/picture/svg.hpp"

#include <functional>
#include <sstream>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "content/picture/svg_flat.hpp"
#include "content/picture/svg_imports.hpp"
#include "content/picture/svg_style.hpp"

namespace jumblix::content {
namespace {

void throwIfSet(GError* error, const std::string& file) {
  if (!error) return;
  // The message is copied out before the error that owns it is freed.
  const std::string message = file + ": " + error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// The file with the house style applied, and then whatever else `finish` does to it.
std::string styledText(const std::string& file,
                       const std::function<void(pugi::xml_node)>& finish = {}) {
  pugi::xml_document xml;
  loadWithImports(xml, file);
  try {
    // Comes before `finish`, so flattening works on the styled tree.
    applyHouseStyle(xml.document_element());
    if (finish) finish(xml.document_element());
  } catch (const std::exception& error) {
    throw std::runtime_error(file + ": " + error.what());
  }
  std::ostringstream text;
  xml.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace

// One parsed file. The path is kept for error messages and so that `solid` can read the file
// again.
struct Svg::Document {
  Document(std::string path, const std::string& text) : file(std::move(path)) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                           text.size(), &error));
    throwIfSet(error, file);
  }

  void render(Canvas& canvas, const char* id, RsvgRectangle viewport) const {
    GError* error = nullptr;
    // A null `id` draws the whole document. An element is drawn where it lies in the full picture,
    // as the viewport is the same for both.
    rsvg_handle_render_layer(handle.get(), canvas.cairo(), id, &viewport, &error);
    throwIfSet(error, file);
  }

  std::string file;
  // The deleter gives up the GObject reference, which is the only one held here.
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

Svg::Svg(const std::string& file) : document_(std::make_shared<Document>(file, styledText(file))) {
  double width = 0;
  double height = 0;
  // Fails when the size cannot be told in pixels, for example when it is given in percent.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(document_->handle.get(), &width, &height)) {
    throw std::runtime_error(file + ": the svg element needs a width and a height");
  }
  // Pixels are whole, so a width of 99.6 becomes 100. Drawing uses the rounded size as its
  // viewport and so fills the image.
  width_ = int(std::lround(width));
  height_ = int(std::lround(height));
}

std::vector<std::string> Svg::filesOf(const std::string& file) {
  return withImportedFiles(file);
}

std::string Svg::flatText(const std::string& file) {
  return styledText(file, flatten);
}

void Svg::draw(Canvas& canvas) const {
  document_->render(canvas, nullptr, {0, 0, double(width_), double(height_)});
}

void Svg::draw(Canvas& canvas, const std::string& id) const {
  // librsvg expects the "#" in front of an id. The temporary string lives until the call is over.
  document_->render(canvas, ('#' + id).c_str(), {0, 0, double(width_), double(height_)});
}

Picture Svg::picture() const {
  // Captures a copy of this object, which keeps the document alive until the picture is drawn.
  return {width_, height_, [svg = *this](Canvas& canvas) { svg.draw(canvas); }};
}

Picture Svg::solid() const {
  // A file without such an element falls back on the ordinary picture.
  if (!rsvg_handle_has_sub(document_->handle.get(), "#solid")) return picture();
  // It is hidden in the picture, so it is drawn from a copy in which it is not.
  return {width_, height_, [svg = *this](Canvas& canvas) {
            // Parsed afresh at each drawing, because a stylesheet changes the handle it is set on,
            // and the shared one must go on hiding the element.
            const Document copy(svg.document_->file, styledText(svg.document_->file));
            constexpr std::string_view reveal = "#solid { display: inline }";
            rsvg_handle_set_stylesheet(copy.handle.get(),
                                       reinterpret_cast<const guint8*>(reveal.data()),
                                       reveal.size(), nullptr);
            copy.render(canvas, "#solid", {0, 0, double(svg.width_), double(svg.height_)});
          }};
}

}  // namespace jumblix::content
