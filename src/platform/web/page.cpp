#include "platform/web/page.hpp"

#include <exception>
#include <string_view>

#include "platform/web/cairo_container.hpp"
#include "platform/web/default_style.hpp"
#include "platform/web/page_limits.hpp"

namespace jumblix {
namespace {

/// The words are the caller's, and are no markup.
std::string noticePage(std::string_view words) {
  std::string html =
      "<title>Page not available</title>"
      "<p style='margin-top: 280px; text-align: center; font-size: 28px; color: gray'>";
  for (const char letter : words) {
    switch (letter) {
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '&': html += "&amp;"; break;
      default: html += letter;
    }
  }
  return html + "</p>";
}

}  // namespace

/// litehtml's document, and the answers to its questions that have nothing to do with drawing.
class Page::Document final : public CairoContainer {
public:
  Document(const Platform& platform, const std::string& address,
           const std::optional<std::string>& html, std::string notice, Size size)
      : CairoContainer(platform, address),
        viewport(0, 0, static_cast<int>(size.width), static_cast<int>(size.height)),
        notice_(std::move(notice)),
        page_(*auditPage(notice_)),
        styles_(page_.styles) {
    if (html) {
      if (auto page = auditPage(*html)) page_ = std::move(*page);
    }
    context_.load_master_stylesheet(defaultStyle);
    layOut();
  }

  /// From the text again, since style sheets count only while it is parsed.
  void layOut() {
    imports_ = 0;
    budget.refill();
    styles_ = page_.styles;
    tooMuchStyle_ = false;
    try {
      tree = litehtml::document::createFromUTF8(page_.html.c_str(), this, &context_);
      if (!tooMuchStyle_) tree->render(viewport.width);
      if (!budget.spent() && !tooMuchStyle_) return;
    } catch (const std::exception&) {
      // litehtml throws on some broken rules, such as a media query that ends in "(".
    }
    page_ = *auditPage(notice_);
    layOut();
  }

  const litehtml::position viewport;
  std::string title;
  std::optional<std::string> clicked;
  LayoutBudget budget;
  litehtml::document::ptr tree;

private:
  using Element = litehtml::element::ptr;

  void set_caption(const char* caption) override { title = caption; }
  void set_base_url(const char* address) override {
    if (address) resources.setBase(address);
  }
  void import_css(std::string& text, const std::string& address, std::string& base) override {
    base = resources.resolve(address.c_str(), base.c_str()).value_or("");
    // A sheet that imports itself must come to an end.
    if (++imports_ > maxImports || tooMuchStyle_) return;
    text = withoutComments(resources.styleSheet(base));
    styles_.add(text, StyleScope::sheet);
    tooMuchStyle_ = !styles_.fits();
    if (tooMuchStyle_) text.clear();  // Not for litehtml: the page becomes the notice.
  }
  void on_anchor_click(const char* address, const Element& /*anchor*/) override {
    if (address && address[0] != '#') clicked = resources.resolve(address);
  }
  void get_client_rect(litehtml::position& client) const override { client = viewport; }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewport.width;
    media.height = media.device_height = viewport.height;
    media.color = 8;
    media.resolution = 96;
  }

  void get_language(std::string& /*language*/, std::string& /*culture*/) const override {}
  void link(const litehtml::document::ptr& /*document*/, const Element& /*link*/) override {}
  void set_cursor(const char* /*cursor*/) override {}
  Element create_element(const char* tag, const litehtml::string_map& /*attributes*/,
                         const litehtml::document::ptr& document) override {
    return budget.makeElement(tag, document);
  }

  static constexpr int maxImports = 64;

  const std::string notice_;
  AuditedPage page_;
  StyleAudit styles_;  // Its own, and those of the sheets that it has imported so far.
  litehtml::context context_;
  int imports_ = 0;
  bool tooMuchStyle_ = false;
};

Page::Page(const Platform& platform, const std::string& address,
           const std::optional<std::string>& html, const std::string& notice, Size viewport)
    : document_(std::make_unique<Document>(platform, address, html, noticePage(notice), viewport)) {
}

Page::~Page() {
  document_->tree.reset();  // It hands its fonts back to a container that must still be whole.
}

bool Page::update() {
  if (!document_->resources.takeNews()) return false;
  document_->layOut();
  return true;
}

const std::string& Page::title() const {
  return document_->title;
}

double Page::maxScroll() const {
  return std::max(0, document_->tree->height() - document_->viewport.height);
}

std::optional<std::string> Page::linkAt(Point point, double scroll) {
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  const int pageY = static_cast<int>(point.y + scroll);
  litehtml::position::vector changed;
  document_->budget.refill();  // A press matches the selectors anew.
  document_->tree->on_lbutton_down(x, pageY, x, y, changed);
  document_->tree->on_lbutton_up(x, pageY, x, y, changed);
  document_->tree->on_mouse_leave(changed);
  return std::exchange(document_->clicked, std::nullopt);
}

Bitmap Page::draw(double scroll, Size pixels) const {
  const litehtml::position& viewport = document_->viewport;
  return document_->paint(pixels, pixels.width / viewport.width, [&] {
    document_->tree->draw(0, 0, -static_cast<int>(scroll), &viewport);
  });
}

}  // namespace jumblix
