#include "platform/display/text.hpp"

#include "platform/render/painter.hpp"
#include "platform/render/tessellation.hpp"

namespace jumblix {
namespace {

/// Pixels are never quite square once a window has been resized.
constexpr double scaleTolerance = 0.002;

}  // namespace

Text::Text(Birth birth, TextParams params) : Graphic(birth, {}), params_(std::move(params)) {
  setPosition(params_.position);
  fill = params_.color;
  measure();
}

void Text::setText(std::string text) {
  if (text == params_.text) return;
  params_.text = std::move(text);
  measure();
}

void Text::setFontSize(double size) {
  params_.fontSize = size;
  measure();
}

void Text::measure() {
  size_ = measured_ = platform().fonts.measure(params_);
  picture_ = {};
}

void Text::paint(Painter& painter) const {
  const Rect box = *localBounds();
  // Accents and tails may reach out of the box.
  const double reach = 2 * params_.fontSize;
  const Rect inked = Rect::around({}, {size_.width + reach, size_.height + reach});
  if (!painter.sees(inked)) {
    // So that the hundreds of texts of a long list hold only the pictures of those near the screen.
    if (!painter.isNear(inked)) picture_ = {};
    return;
  }

  const Size scales = painter.pixelsPerUnit();
  const double scale = std::max(scales.width, scales.height);
  if (std::abs(picture_.pixelsPerUnit / scale - 1) > scaleTolerance) {
    picture_ = platform().fonts.draw(params_, scale);
  }
  if (!picture_.texture) return;

  const Rect area = mapping({0, 0, measured_.width, measured_.height}, box)(picture_.area);
  const Point from = painter.snapToPixel({area.left, area.top});
  const Point to = painter.snapToPixel(from + Point{area.width(), area.height()});
  painter.drawQuad({picture_.texture, fill, &effect}, {from.x, from.y, to.x, to.y});
}

NodeDescription Text::describe() const {
  return {.kind = "text", .text = params_.text};
}

}  // namespace jumblix
