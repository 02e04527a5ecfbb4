#include "platform/web/web_view.hpp"

#include "platform/core/journal.hpp"
#include "platform/display/textures.hpp"
#include "platform/net/network.hpp"
#include "platform/render/painter.hpp"
#include "platform/web/page.hpp"

namespace jumblix {
namespace {

/// Makes the content area as wide as a tablet's browser.
constexpr double unitsPerPagePixel = 2;
constexpr double glideKept = 0.9;
constexpr double slowestGlide = 0.5;
/// Page pixels, as in a browser.
constexpr double wheelStep = 100;
constexpr Millis pageTimeout = 15s;
constexpr std::size_t maxPageBytes = 1 << 20;

}  // namespace

WebView::WebView(Birth birth, Point centre, Size size) : Graphic(birth, size) {
  setPosition(centre);
  touch.set(*this, [this](const TouchEvent& event) { return onTouch(event); });
  tap.set(*this, [this](const TapEvent& event) { return onTap(event); });
  wheel.set(*this, [this](const WheelEvent& event) { return onWheel(event); });
  enterFrame.set(*this, [this] { advance(); });
}

WebView::~WebView() = default;

void WebView::request(const std::string& address) {
  platform().journal.record(Journal::Type::webView, address);
  const auto onAnswer = [this, address](const Response& response) {
    address_ = address;
    show(response.ok() ? std::optional(response.body) : std::nullopt);
  };
  loading_.replaceWith(
      platform().network.get({address, pageTimeout, maxPageBytes}, {*this, onAnswer}));
}

void WebView::show(const std::optional<std::string>& html) {
  const Size viewport{size_.width / unitsPerPagePixel, size_.height / unitsPerPagePixel};
  page_ = std::make_unique<Page>(platform(), address_, html, failureNotice, viewport);
  scroll_ = speed_ = 0;
  picture_.reset();
}

bool WebView::onTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    takeFocus(event.id);
    finger_ = event.id;
    fingerY_ = event.position.y;
  }
  if (finger_ != event.id) return true;
  dragged_ += (std::exchange(fingerY_, event.position.y) - event.position.y) / unitsPerPagePixel;
  if (event.released()) finger_.reset();
  return true;
}

bool WebView::onTap(const TapEvent& event) {
  if (!page_) return true;
  const Point fromCorner = contentToLocal(event.position) + Point{width(), height()} / 2;
  if (const auto link = page_->linkAt(fromCorner / unitsPerPagePixel, scroll_)) request(*link);
  return true;
}

bool WebView::onWheel(const WheelEvent& event) {
  if (page_ && !finger_) {
    speed_ = 0;
    scrollBy(-event.notches * wheelStep);
  }
  return true;
}

void WebView::advance() {
  const double dragged = std::exchange(dragged_, 0);
  speed_ = finger_ || dragged != 0 ? dragged : speed_ * glideKept;
  if (!finger_ && std::abs(speed_) < slowestGlide) speed_ = 0;
  if (!page_) return;
  if (page_->update()) picture_.reset();
  scrollBy(speed_);
}

void WebView::scrollBy(double distance) {
  const double next = std::clamp(scroll_ + distance, 0.0, page_->maxScroll());
  if (std::exchange(scroll_, next) != next) picture_.reset();
}

void WebView::paint(Painter& painter) const {
  if (!page_) return;
  const Size scale = painter.pixelsPerUnit();
  const Size pixels{std::round(width() * scale.width), std::round(height() * scale.height)};
  if (!picture_ || picture_->pixelSize() != pixels) {
    picture_ = Texture::fromPixels(page_->draw(scroll_, pixels));
  }
  const Point from = painter.snapToPixel({-width() / 2, -height() / 2});
  const Point to = painter.snapToPixel(from + Point{width(), height()});
  painter.drawAbove({.texture = picture_}, {from.x, from.y, to.x, to.y});
}

NodeDescription WebView::describe() const {
  return {.kind = "webView",
          .image = address_,
          .text = page_ ? std::optional(page_->title()) : std::nullopt};
}

void WebView::onFree() {
  page_.reset();
  picture_.reset();
}

}  // namespace jumblix
