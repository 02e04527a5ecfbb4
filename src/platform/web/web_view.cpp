#include "platform/web/web_view.hpp"

#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/display/text.hpp"
#include "platform/display/textures.hpp"
#include "platform/net/network.hpp"
#include "platform/outside/limits.hpp"
#include "platform/outside/workers.hpp"
#include "platform/render/painter.hpp"
#include "platform/time/timers.hpp"

namespace jumblix {
namespace {

/// Makes the content area as wide as a tablet's browser.
constexpr double unitsPerPagePixel = 2;
constexpr double glideKept = 0.9;
constexpr double slowestGlide = 0.5;
/// Page pixels, as in a browser.
constexpr double wheelStep = 100;
/// While nothing has been drawn: a blank page with three dots that light up in turn.
constexpr Color dotColor{0.29, 0.87, 0.768};
constexpr double dotSide = 24;
constexpr int framesPerDot = 10;
/// The notice as the game writes it, where no worker could.
constexpr Color noticeColor{0.35, 0.35, 0.35};
constexpr double noticeSize = 40;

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
  // Where no worker holds what shows, the page's starts while the page downloads.
  if (!worker_) {
    worker_ = std::make_unique<Worker>(platform().workers, worker_limits::pageMemory, true);
    worker_->start();
    workerUnused_ = true;
  }
  const auto onAnswer = [this, address](const Response& response) {
    const std::optional<std::string_view> fragment = splitFragment(address).fragment;
    // The page's own addresses build on where it came from, as a browser's do after a redirect,
    // which keeps the fragment that was asked for where it names none.
    address_ = address;
    if (!response.address.empty()) {
      address_ = response.address;
      if (fragment && !splitFragment(response.address).fragment) {
        address_ += "#" + std::string(*fragment);
      }
    }
    html_ = response.ok() ? std::optional(response.body) : std::nullopt;
    type_ = response.type;
    broken_.clear();
    late_.clear();
    scroll_ = speed_ = 0;
    const std::optional<std::string_view> anchor = splitFragment(address_).fragment;
    anchor_ = anchor ? std::optional<std::string>(*anchor) : std::nullopt;
    open(html_ ? Opening::page : Opening::notice);
  };
  loading_.replaceWith(platform().network.get(
      {address, page_limits::downloadTimeout, worker_limits::mostPageBytes}, {*this, onAnswer}));
}

// In a worker of its own, which the last one's jobs and downloads do not reach.
void WebView::open(Opening opening) {
  opening_ = opening;
  openingLife_.renew();
  asked_.clear();
  awaited_.clear();
  held_.clear();
  sheetWait_.cancel();
  waitedOut_ = false;
  undrawn_.clear();
  given_.clear();
  wholeAsked_ = false;
  drawing_ = false;
  givenUp_ = false;
  pictureMemory_.reset();  // The last worker may not be gone yet.
  if (!std::exchange(workerUnused_, false) || !worker_) {
    worker_ = std::make_unique<Worker>(platform().workers, worker_limits::pageMemory, true);
  }
  // Opened again with what is held back, it is laid out whole at once.
  std::optional<WorkerJob> job = pageOpenJob(
      address_, {size_.width / unitsPerPagePixel, size_.height / unitsPerPagePixel},
      opening == Opening::page && html_ ? std::optional(PageBytes{*html_, type_}) : std::nullopt,
      failureNotice, platform().fonts.language(), late_.empty());
  if (!job) return onLayout(std::nullopt);
  worker_->ask(laidOut(std::move(*job)),
               {openingLife_, [this](const WorkerReply& reply) { onLayout(pageLayoutOf(reply)); }});
}

// A page's layout is held to processor time, which the machine's load does not decide, with a
// backstop of wall time several times as long.
WorkerJob WebView::laidOut(WorkerJob job) const {
  const WorkerLimits& limits = platform().workers.limits();
  job.processorTime = limits.pageProcessorTime;
  job.deadline = limits.pageDeadline;
  return job;
}

// Neither the page nor the notice came from a worker: the game writes the notice itself, in place
// of what showed, which was of another page.
void WebView::giveUp() {
  givenUp_ = true;
  layout_.reset();
  picture_.reset();
  notice_ = {};
}

void WebView::onLayout(const std::optional<PageLayout>& layout) {
  if (!layout) {
    // What cannot be opened within the worker's limits is the notice.
    return opening_ == Opening::page ? open(Opening::notice) : giveUp();
  }
  layout_ = layout;
  for (const PageResource& resource : layout_->wanted) fetch(resource);
  if (layout_->waiting) {
    if (waitedOut_) return stopWaiting();
    if (!sheetWait_.pending()) {
      sheetWait_ = platform().timers.after(page_limits::sheetWait, openingLife_, [this] {
        waitedOut_ = true;
        stopWaiting();
      });
    }
    return;
  }
  sheetWait_.cancel();
  const std::optional<double> anchorTop = anchor_ ? layout_->anchorTop(*anchor_) : std::nullopt;
  scrollBy(anchorTop ? *anchorTop - scroll_ : 0);
  redraw();
  if (layout_->partial && !wholeAsked_) layOutWhole();
  // Each after the layout before it, so that no frame waits for more than one.
  if (!held_.empty()) {
    const HeldResource held = std::move(held_.front());
    held_.erase(held_.begin());
    give(held.resource, {held.bytes, held.type});
  }
}

void WebView::fetch(const PageResource& resource) {
  if (!asked_.insert(resource.address).second) return;
  const bool picture = resource.kind == PageResourceKind::picture;
  // A page that waits for a sheet that broke it waits no longer.
  if (broken_.contains(resource.address)) {
    if (!picture && layout_ && layout_->waiting) give(resource, {});
    return;
  }
  const bool late = late_.contains(resource.address);
  if (late && layout_ && layout_->waiting) give(resource, {});
  if (!picture && !late) awaited_.insert(resource.address);
  const auto onAnswer = [this, resource, late](const Response& response) {
    const bool wasAwaited = awaited_.erase(resource.address) > 0;
    if (response.ok() && late && layout_ && layout_->waiting) {
      held_.push_back({resource, response.body, response.type});
      return;
    }
    if (response.ok()) return give(resource, {response.body, response.type});
    if (wasAwaited && layout_ && layout_->waiting) give(resource, {});
  };
  platform().network.get(
      {resource.address, page_limits::downloadTimeout,
       picture ? worker_limits::mostPagePictureBytes : worker_limits::mostStyleSheetBytes},
      {openingLife_, onAnswer});
}

void WebView::give(const PageResource& resource, const PageBytes& given) {
  std::optional<WorkerJob> job = pageResourceJob(resource, given);
  if (!job || !worker_) return;
  if (!given.bytes.empty()) given_.push_back(resource.address);
  const auto onReply = [this, address = resource.address,
                        nothing = given.bytes.empty()](const WorkerReply& reply) {
    if (std::optional<PageLayout> layout = pageLayoutOf(reply)) {
      if (!nothing) undrawn_.push_back(address);
      return onLayout(layout);
    }
    if (!layout_ || !layout_->waiting) return leaveOut({address});
    // Its first layout had every sheet given so far, any of which may be what broke it, so they
    // come one at a time after it; where there were none, the page itself broke it.
    std::vector<std::string> suspects = std::exchange(undrawn_, {});
    if (!nothing) suspects.push_back(address);
    if (suspects.empty()) return onLayout(std::nullopt);
    late_.insert(suspects.begin(), suspects.end());
    open(opening_);
  };
  worker_->ask(laidOut(std::move(*job)), {openingLife_, onReply});
}

// After the picture of its beginning.
void WebView::layOutWhole() {
  wholeAsked_ = true;
  std::optional<WorkerJob> job = pageWholeJob();
  if (!job || !worker_) return;
  worker_->ask(laidOut(std::move(*job)),
               {openingLife_, [this](const WorkerReply& reply) {
                  if (std::optional<PageLayout> layout = pageLayoutOf(reply)) {
                    return onLayout(layout);
                  }
                  // As where its first layout fails: all that it was given may be what broke it,
                  // and comes one at a time after the page alone; where it had nothing, the page
                  // did.
                  if (given_.empty()) return onLayout(std::nullopt);
                  late_.insert(given_.begin(), given_.end());
                  open(opening_);
                }});
}

void WebView::stopWaiting() {
  for (const std::string& address : std::exchange(awaited_, {})) {
    give({PageResourceKind::styleSheet, address}, {});
  }
}

// The page had shown without them, and shows so again.
void WebView::leaveOut(const std::vector<std::string>& resources) {
  broken_.insert(resources.begin(), resources.end());
  open(opening_);
}

void WebView::redraw() {
  if (!layout_ || layout_->waiting || !worker_) return;
  if (drawing_) {
    drawAgain_ = true;
    return;
  }
  const double scale = platform().device.pixelsPerUnit();
  const Size pixels = pixels_.width > 0 ? pixels_ : Size{size_.width * scale, size_.height * scale};
  const int width = static_cast<int>(std::round(pixels.width));
  const int height = static_cast<int>(std::round(pixels.height));
  std::optional<WorkerJob> job = pageDrawJob(scroll_, width, height, pictureMemory_);
  if (!job) return;
  drawing_ = true;
  drawAgain_ = false;
  worker_->ask(std::move(*job),
               {openingLife_, [this, scroll = scroll_, width, height](const WorkerReply& reply) {
                  onPicture(reply, scroll, width, height);
                }});
}

void WebView::onPicture(const WorkerReply& reply, double scroll, int width, int height) {
  drawing_ = false;
  std::optional<Bitmap> picture = pagePictureOf(reply, width, height);
  if (!picture) {
    // One that was not drawn leaves the worker as it was, and a later one may be.
    if (!reply.failed) {
      if (drawAgain_ || scroll != scroll_) redraw();
      return;
    }
    if (opening_ == Opening::notice) return giveUp();
    // Those that came since the last picture may be what it cannot be drawn with.
    if (undrawn_.empty()) return open(Opening::notice);
    return leaveOut(std::exchange(undrawn_, {}));
  }
  undrawn_.clear();
  picture_ = Texture::fromPixels(std::move(*picture));
  pictureScroll_ = scroll;
  if (drawAgain_ || scroll != scroll_) redraw();
}

bool WebView::onTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    anchor_.reset();
    takeFocus(event.id);
    finger_ = event.id;
    fingerY_ = event.position.y;
  }
  if (finger_ != event.id) return true;
  dragged_ += (std::exchange(fingerY_, event.position.y) - event.position.y) / unitsPerPagePixel;
  if (event.released()) finger_.reset();
  return true;
}

// On the links of what shows.
bool WebView::onTap(const TapEvent& event) {
  if (!layout_ || !picture_) return true;
  const Point fromCorner = contentToLocal(event.position) + Point{width(), height()} / 2;
  const Point onPage = fromCorner / unitsPerPagePixel + Point{0, pictureScroll_};
  if (const auto link = layout_->linkAt(onPage)) follow(*link);
  return true;
}

// As a browser does: within the page without downloading it again, and nowhere for an element that
// the page lacks.
void WebView::follow(const std::string& link) {
  const AddressParts parts = splitFragment(link);
  if (!parts.fragment || parts.document != splitFragment(address_).document) return request(link);
  const std::optional<double> top = layout_->anchorTop(*parts.fragment);
  if (!top) return;
  address_ = link;
  anchor_ = *parts.fragment;
  speed_ = 0;
  scrollBy(*top - scroll_);
}

bool WebView::onWheel(const WheelEvent& event) {
  if (layout_ && !finger_) {
    anchor_.reset();
    speed_ = 0;
    scrollBy(-event.notches * wheelStep);
  }
  return true;
}

void WebView::advance() {
  if (!picture_) ++waitingFrames_;
  const double dragged = std::exchange(dragged_, 0);
  speed_ = finger_ || dragged != 0 ? dragged : speed_ * glideKept;
  if (!finger_ && std::abs(speed_) < slowestGlide) speed_ = 0;
  if (!layout_) return;
  scrollBy(speed_);
  if (picture_ && pixels_.width > 0 && picture_->pixelSize() != pixels_) redraw();
}

void WebView::scrollBy(double distance) {
  if (!layout_) return;
  const double viewport = std::floor(height() / unitsPerPagePixel);
  const double next =
      std::clamp(scroll_ + distance, 0.0, std::max(0.0, layout_->height - viewport));
  if (std::exchange(scroll_, next) != next) redraw();
}

void WebView::paint(Painter& painter) const {
  const Size scale = painter.pixelsPerUnit();
  pixels_ = {std::round(width() * scale.width), std::round(height() * scale.height)};
  const Point from = painter.snapToPixel({-width() / 2, -height() / 2});
  const Point to = painter.snapToPixel(from + Point{width(), height()});
  if (picture_) return painter.drawAbove({.texture = picture_}, {from.x, from.y, to.x, to.y});
  painter.drawAbove({.color = white}, {from.x, from.y, to.x, to.y});
  if (givenUp_) return paintNotice(painter);
  const int lit = waitingFrames_ / framesPerDot % 3;
  for (int dot = 0; dot < 3; ++dot) {
    const Point centre{(dot - 1) * 2 * dotSide, 0};
    Color color = dotColor;
    color.a = dot == lit ? 1 : 0.35;
    painter.drawAbove({.color = color}, Rect::around(centre, {dotSide, dotSide}));
  }
}

void WebView::paintNotice(Painter& painter) const {
  const Size scales = painter.pixelsPerUnit();
  const double scale = std::max(scales.width, scales.height);
  const TextParams params{.text = failureNotice,
                          .fontSize = noticeSize,
                          .width = width() * 0.8,
                          .align = TextAlign::center,
                          .color = noticeColor};
  if (notice_.pixelsPerUnit != scale) notice_ = platform().fonts.draw(params, scale);
  if (!notice_.texture) return;
  const Size box = platform().fonts.measure(params);
  const Rect& area = notice_.area;
  const Point from = painter.snapToPixel({area.left - box.width / 2, area.top - box.height / 2});
  const Point to = painter.snapToPixel(from + Point{area.width(), area.height()});
  painter.drawAbove({.texture = notice_.texture, .color = noticeColor},
                    {from.x, from.y, to.x, to.y});
}

NodeDescription WebView::describe() const {
  std::optional<std::string> text;
  if (layout_) text = layout_->title;
  if (givenUp_) text = failureNotice;
  const std::string_view shows = picture_ ? "picture" : givenUp_ ? "notice" : "waiting";
  return {.kind = "webView", .image = address_, .frame = std::string(shows), .text = text};
}

// Its worker ends with it, at once.
void WebView::onQuiet() {
  openingLife_.renew();
  loading_.cancel();
  worker_.reset();
  workerUnused_ = false;
}

void WebView::onFree() {
  picture_.reset();
  notice_ = {};
  pictureMemory_.reset();
}

}  // namespace jumblix
