#include "worker/page/page.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glib.h>

#include "worker/page/cairo_container.hpp"
#include "worker/page/default_style.hpp"
#include "worker/page/page_charset.hpp"
#include "worker/page/page_html.hpp"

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

Rect toRect(const litehtml::position& box, Point origin) {
  return {origin.x + box.x, origin.y + box.y, origin.x + box.x + box.width,
          origin.y + box.y + box.height};
}

/// Where a tap on an element counts, in its parent's place.
std::vector<Rect> areasOf(litehtml::element& element, Point origin) {
  std::vector<Rect> areas;
  if (element.get_display() == litehtml::display_inline) {
    litehtml::position::vector boxes;
    element.get_inline_boxes(boxes);
    for (const litehtml::position& box : boxes) areas.push_back(toRect(box, origin));
    return areas;
  }
  litehtml::position box = element.get_position();
  box += element.get_paddings();
  box += element.get_borders();
  areas.push_back(toRect(box, origin));
  return areas;
}

/// Where a tap on an element follows that link.
void addAreas(PageLayout& layout, litehtml::element& element, Point origin, std::size_t link) {
  for (const Rect& area : areasOf(element, origin)) {
    if (area.width() > 0 && area.height() > 0) layout.links.push_back({area, link});
  }
}

/// Where an element begins, in its parent's place; nothing for an inline one that holds nothing.
std::optional<double> topOf(litehtml::element& element, Point origin) {
  const std::vector<Rect> areas = areasOf(element, origin);
  if (areas.empty()) return std::nullopt;
  return std::ranges::min(areas, {}, &Rect::top).top;
}

/// Of a page's text past its head, enough for the first picture's three screens of the densest
/// documentation, whose every word is marked up.
constexpr std::size_t beginningBytes = std::size_t{64} << 10;

/// Where the body begins, as far as a look for its tag, else for the head's end, can tell; else the
/// text's start.
std::size_t bodyOf(std::string_view html) {
  std::size_t headEnd = 0;
  for (std::size_t at = html.find('<'); at != std::string_view::npos && html.size() - at > 5;
       at = html.find('<', at + 1)) {
    if (g_ascii_strncasecmp(html.data() + at + 1, "body", 4) == 0) return at;
    if (g_ascii_strncasecmp(html.data() + at + 1, "/head", 5) == 0) headEnd = at;
  }
  return headEnd;
}

/// The beginning of a page that is large beyond it, cut before a tag: what an unfinished download
/// gives a browser, which HTML's parser ends where it stops, a comment or table too.
std::optional<std::string> beginningOf(const std::string& html) {
  const std::size_t body = bodyOf(html);
  if (html.size() - body < 2 * beginningBytes) return std::nullopt;
  const std::size_t cut = html.find('<', body + beginningBytes);
  if (cut == std::string::npos) return std::nullopt;
  return html.substr(0, cut);
}

/// The fragment as a browser matches it once it has not found it as it is written.
std::optional<std::string> decoded(const std::string& fragment) {
  const Held<char, g_free> text(g_uri_unescape_string(fragment.c_str(), nullptr));
  if (!text || fragment == text.get() || !g_utf8_validate(text.get(), -1, nullptr)) {
    return std::nullopt;
  }
  return std::string(text.get());
}

}  // namespace

/// litehtml's document, and the answers to its questions that have nothing to do with drawing.
class Page::Document final : public CairoContainer {
public:
  Document(Fonts& fonts, const std::string& address, const std::optional<std::string>& html,
           std::string notice, Size size, std::string_view type, Beginning beginning,
           UnmatchableRules unmatchable)
      : CairoContainer(fonts, address),
        viewport(0, 0, static_cast<int>(size.width), static_cast<int>(size.height)),
        address_(address),
        notice_(std::move(notice)),
        html_(notice_),
        charset_(html ? &pageCharset(*html, type) : &utf8Charset()) {
    if (std::optional<PreparedPage> page =
            html ? preparedPage(decodedText(*html, *charset_)) : std::nullopt) {
      html_ = std::move(page->html);
      drawings_ = std::move(page->drawings);
      if (unmatchable == UnmatchableRules::leftOut) names_ = std::move(page->names);
      if (page->base) resources.setBase(page->base->c_str());
      for (const auto& [reference, label] : page->linkCharsets) {
        const std::optional<std::string> linked = resources.resolve(reference.c_str());
        if (const Charset* charset = charsetNamed(label); linked && charset) {
          sheetFallbacks_.try_emplace(*linked, charset);
        }
      }
      for (const std::string& reference : page->styleSheets) await(reference, "");
      // Where it is opened at a place of its own, that place is what shows first.
      const std::optional<std::string_view> fragment = splitFragment(address).fragment;
      if (beginning == Beginning::first && (!fragment || fragment->empty())) {
        beginning_ = beginningOf(html_);
      }
    }
    resources.available = viewport.width;
    context_.load_master_stylesheet(defaultStyle);
    if (!waiting()) layOut();
  }

  /// A sheet is laid in from the text again, since sheets count only while it is parsed, but a
  /// picture only needs the boxes placed again. Running out of memory is the worker's failure,
  /// which the game answers.
  void give(const PageResource& resource, std::string_view bytes, std::string_view type) {
    if (resource.kind == PageResourceKind::styleSheet) {
      const Charset& charset = sheetCharset(bytes, type, fallbackOf(resource.address));
      sheetCharsets_[resource.address] = &charset;
      resources.give(resource, decodedText(bytes, charset));
    } else {
      resources.give(resource, bytes);
    }
    if (!tree) {
      if (resource.kind == PageResourceKind::styleSheet && isAwaited(resource.address)) {
        const std::string sheet = preparedSheet(resources.styleSheet(resource.address));
        for (const std::string& reference : importsOf(sheet)) await(reference, resource.address);
      }
      if (!waiting()) layOut();
      return;
    }
    layOut(resource.kind == PageResourceKind::styleSheet ? Parse::again : Parse::no);
  }

  void layOutWhole() {
    if (!std::exchange(beginning_, std::nullopt) || !tree) return;
    layOut();
  }

  enum class Parse { again, no };

  void layOut(Parse parse = Parse::again) {
    imports_ = 0;
    nextDrawing_ = 0;
    canvas.reset();
    try {
      if (parse == Parse::again || !tree) {
        tree = litehtml::document::createFromUTF8((beginning_ ? *beginning_ : html_).c_str(), this,
                                                  &context_);
      }
      tree->render(viewport.width);
      return;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception&) {
      // litehtml throws on some broken rules, such as a media query that ends in "(".
      if (html_ == notice_) throw;
    }
    html_ = notice_;
    beginning_.reset();
    layOut();
  }

  /// Before its first layout, while the sheets that it waits for have not all come.
  bool waiting() const {
    return !tree && std::ranges::any_of(awaited_, [this](const std::string& address) {
      return !resources.came(address);
    });
  }

  PageLayout layout() {
    PageLayout layout{.title = title,
                      .height = tree ? static_cast<double>(tree->height()) : 0,
                      .waiting = !tree,
                      .partial = tree && beginning_};
    layout.wanted = resources.wanted();
    if (tree) {
      std::unordered_map<std::string, double> places;
      addLinks(layout, places);
      addAnchors(layout, places);
    }
    return layout;
  }

  const litehtml::position viewport;
  std::string title;
  litehtml::document::ptr tree;

  /// What has been drawn about the viewport, in Cairo's words: a screen above it and one below
  /// too, so that most scroll steps need no drawing, and the others draw a screen at once, since
  /// litehtml walks the whole page for any part of it.
  struct Canvas {
    std::vector<std::uint32_t> words;
    int width = 0;
    int rows = 0;
    double scale = 0;
    int top = 0;  ///< Its first row's place on the page, in page pixels.
    bool drawn = false;
  };
  std::optional<Canvas> canvas;

private:
  using Element = litehtml::element::ptr;

  /// The first layout waits for the sheets that the head links and for those that they import
  /// first, as a browser's first picture does, unless the game gives them as nothing.
  void await(const std::string& reference, const std::string& base) {
    const std::optional<std::string> address = resources.resolve(reference.c_str(), base.c_str());
    if (!address || awaited_.size() == page_limits::mostImports || isAwaited(*address)) return;
    notedImport(*address, base);
    resources.styleSheet(*address);
    const PageResource sheet{PageResourceKind::styleSheet, *address};
    // Beyond what a page may ask for, it would never come.
    if (std::ranges::find(resources.wanted(), sheet) != resources.wanted().end()) {
      awaited_.push_back(*address);
    }
  }
  bool isAwaited(const std::string& address) const {
    return std::ranges::find(awaited_, address) != awaited_.end();
  }

  /// Where the first element of each id, and else the first `<a>` of each name, begins: one that
  /// holds nothing begins where what follows it does.
  struct Places {
    std::unordered_map<std::string, double>& ids;
    std::unordered_map<std::string, double> names;
    std::vector<std::pair<std::string, bool>> unplaced;  // Whether each is an id.

    void note(litehtml::element& element, Point origin, bool anchor) {
      const char* id = element.get_attr("id");
      const char* name = anchor ? element.get_attr("name") : nullptr;
      if (!id && !name && unplaced.empty()) return;
      if (id && *id) unplaced.emplace_back(id, true);
      if (name && *name) unplaced.emplace_back(name, false);
      if (const std::optional<double> top = topOf(element, origin)) placeAt(*top);
    }
    void placeAt(double top) {
      for (auto& [key, isId] : unplaced) (isId ? ids : names).try_emplace(std::move(key), top);
      unplaced.clear();
    }
  };

  /// The address of the link that an `<a>` makes, while the addresses may take more of the layout.
  std::optional<std::size_t> linkOf(litehtml::element& element, PageLayout& layout,
                                    std::size_t& addressBytes) {
    const char* href = element.get_attr("href");
    if (!href || addressBytes >= page_limits::mostAddressBytes) return std::nullopt;
    std::optional<std::string> address = resources.resolve(href);
    if (!address) return std::nullopt;
    addressBytes += address->size();
    layout.addresses.push_back(std::move(*address));
    return layout.addresses.size() - 1;
  }

  /// Without recursion, since a page may be nested deeply. Notes where the places that links
  /// within the page name begin.
  void addLinks(PageLayout& layout, std::unordered_map<std::string, double>& places) {
    struct Visit {
      Element element;
      Point origin;  // Of its parent's content.
      std::optional<std::size_t> link;
    };
    std::vector<Visit> left{{tree->root(), {}, std::nullopt}};
    std::size_t addressBytes = 0;
    Places placed{.ids = places};
    while (!left.empty()) {
      Visit visit = std::move(left.back());
      left.pop_back();
      litehtml::element& element = *visit.element;
      if (element.get_display() == litehtml::display_none) continue;
      const bool anchor = std::string_view(element.get_tagName()) == "a";
      placed.note(element, visit.origin, anchor);
      if (anchor) {
        if (const std::optional<std::size_t> link = linkOf(element, layout, addressBytes)) {
          visit.link = link;
        }
      }
      // The boxes of an inline link hold its words, and those of whatever lies in it that is not
      // inline are its own.
      if (visit.link && (anchor || element.get_display() != litehtml::display_inline)) {
        addAreas(layout, element, visit.origin, *visit.link);
      }
      const litehtml::position& box = element.get_position();
      const Point inner =
          visit.origin + Point{static_cast<double>(box.x), static_cast<double>(box.y)};
      // Backwards, so that they come off in the order of the page.
      for (std::size_t i = element.get_children_count(); i-- > 0;) {
        if (Element child = element.get_child(static_cast<int>(i))) {
          left.push_back({std::move(child), inner, visit.link});
        }
      }
    }
    placed.placeAt(tree->height());
    for (auto& [key, top] : placed.names) places.try_emplace(key, top);
  }

  /// Those of the places that the links within the page and its own address name. A browser takes
  /// an empty fragment, or "top" where nothing has that name, for the page's top.
  void addAnchors(PageLayout& layout, const std::unordered_map<std::string, double>& places) {
    const std::string_view document = splitFragment(address_).document;
    std::set<std::string> named;
    const auto name = [&](std::string_view address) {
      const AddressParts parts = splitFragment(address);
      if (parts.fragment && parts.document == document) named.emplace(*parts.fragment);
    };
    name(address_);
    for (const std::string& address : layout.addresses) name(address);
    const auto placeOf = [&](const std::string& key) -> std::optional<double> {
      const auto found = places.find(key);
      return found == places.end() ? std::nullopt : std::optional(found->second);
    };
    for (const std::string& fragment : named) {
      std::optional<double> top = placeOf(fragment);
      if (const std::optional<std::string> plain = top ? std::nullopt : decoded(fragment)) {
        top = placeOf(*plain);
      }
      if (!top && (fragment.empty() || g_ascii_strcasecmp(fragment.c_str(), "top") == 0)) top = 0;
      if (top) layout.anchors.push_back({fragment, *top});
    }
  }

  void set_caption(const char* caption) override { title = caption; }
  void set_base_url(const char* address) override {
    if (address) resources.setBase(address);
  }
  void import_css(std::string& text, const std::string& address, std::string& base) override {
    const std::string importer = base;
    base = resources.resolve(address.c_str(), base.c_str()).value_or("");
    notedImport(base, importer);
    // A sheet that imports itself must come to an end.
    if (++imports_ > page_limits::mostImports) return;
    text = preparedSheet(resources.styleSheet(base), names());
  }
  void on_anchor_click(const char* /*address*/, const Element& /*anchor*/) override {}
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
  Element create_element(const char* tag, const litehtml::string_map& attributes,
                         const litehtml::document::ptr& document) override {
    const std::string_view name(tag);
    if (name == "img") return std::make_shared<PictureElement>(document, resources);
    if (name == "svg") return drawingElement(attributes, document);
    return makeElement(name, attributes, document, names());
  }

  /// Those of the page that is laid out, where they are known.
  const PageNames* names() const { return html_ != notice_ && names_ ? &*names_ : nullptr; }

  /// The page's drawings come in the order of its text, and each is known by its attributes too.
  Element drawingElement(const litehtml::string_map& attributes,
                         const litehtml::document::ptr& document) {
    const std::size_t index = nextDrawing_++;
    std::string reference;
    if (html_ != notice_ && index < drawings_.size() && drawings_[index].attributes == attributes) {
      reference = fmt::format("drawing {}", index);
      resources.giveDrawing(reference, drawings_[index].markup);
    }
    return std::make_shared<PictureElement>(document, resources, std::move(reference));
  }

  /// A sheet that names no character set of its own is read in that of its link, else in that of
  /// the sheet that imports it, else in the page's.
  const Charset& fallbackOf(const std::string& sheet) const {
    const auto found = sheetFallbacks_.find(sheet);
    return found == sheetFallbacks_.end() ? *charset_ : *found->second;
  }
  void notedImport(const std::string& sheet, const std::string& importer) {
    if (const auto found = sheetCharsets_.find(importer); found != sheetCharsets_.end()) {
      sheetFallbacks_.try_emplace(sheet, found->second);
    }
  }

  const std::string address_;
  const std::string notice_;
  std::string html_;
  /// That of a large page, which is laid out until the whole is asked for.
  std::optional<std::string> beginning_;
  litehtml::context context_;
  int imports_ = 0;
  std::vector<InlineDrawing> drawings_;
  std::size_t nextDrawing_ = 0;
  std::optional<PageNames> names_;
  std::vector<std::string> awaited_;
  const Charset* charset_;  ///< The page's.
  /// Those that each sheet that has come was read in, and those that sheets fall to.
  std::map<std::string, const Charset*> sheetCharsets_;
  std::map<std::string, const Charset*> sheetFallbacks_;
};

Page::Page(Fonts& fonts, const std::string& address, const std::optional<std::string>& html,
           const std::string& notice, Size viewport, std::string_view type, Beginning beginning,
           UnmatchableRules unmatchable)
    : document_(std::make_unique<Document>(fonts, address, html, noticePage(notice), viewport, type,
                                           beginning, unmatchable)) {}

Page::~Page() {
  document_->tree.reset();  // It hands its fonts back to a container that must still be whole.
}

void Page::give(const PageResource& resource, std::string_view bytes, std::string_view type) {
  document_->give(resource, bytes, type);
}

void Page::layOutWhole() {
  document_->layOutWhole();
}

PageLayout Page::layout() const {
  return document_->layout();
}

bool Page::draw(double scroll, int width, int height, std::span<std::byte> pixels) const {
  Document& document = *document_;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (!document.tree || width <= 0 || height <= 0 || pixels.size() < count * sizeof(Pixel)) {
    return false;
  }
  const double scale = width / static_cast<double>(document.viewport.width);
  const int top = static_cast<int>(scroll);

  // Rows can be moved only where a page pixel is a whole number of them, and a screen above and
  // below are kept only where Cairo can draw so many rows.
  const int screen = static_cast<int>(std::ceil(height / scale));
  const bool whole =
      scale == std::round(scale) && height + 2.0 * screen * scale <= worker_limits::largestPageSide;
  const int rows = whole ? height + 2 * screen * static_cast<int>(scale) : height;
  std::optional<Document::Canvas>& canvas = document.canvas;
  if (!canvas || canvas->width != width || canvas->rows != rows || canvas->scale != scale) {
    canvas = Document::Canvas{std::vector<std::uint32_t>(static_cast<std::size_t>(width) * rows),
                              width, rows, scale};
  }
  const auto rowOf = [&](int place) { return static_cast<int>((place - canvas->top) * scale); };
  if (!canvas->drawn || !whole || rowOf(top) < 0 || rowOf(top) + height > rows) {
    const int next = whole ? std::max(0, top - screen) : top;
    const int moved = static_cast<int>((next - canvas->top) * scale);
    int from = 0;
    int to = rows;
    if (canvas->drawn && whole && std::abs(moved) < rows) {
      const auto kept = static_cast<std::size_t>(rows - std::abs(moved)) * width;
      std::uint32_t* words = canvas->words.data();
      if (moved >= 0) {
        std::memmove(words, words + static_cast<std::size_t>(moved) * width, kept * 4);
        from = rows - moved;
      } else {
        std::memmove(words + static_cast<std::size_t>(-moved) * width, words, kept * 4);
        to = -moved;
      }
    }
    canvas->top = next;
    canvas->drawn = true;
    const litehtml::position clip(0, static_cast<int>(std::floor(from / scale)),
                                  document.viewport.width,
                                  static_cast<int>(std::ceil((to - from) / scale)) + 1);
    if (!document.paint(canvas->words, width, from, to, scale,
                        [&] { document.tree->draw(0, 0, -next, &clip); })) {
      canvas.reset();
      return false;
    }
  }

  // Cairo's 0xXXRRGGBB, on a little-endian machine, to the bytes R, G, B and opaque.
  static_assert(std::endian::native == std::endian::little);
  const auto first = static_cast<std::ptrdiff_t>(rowOf(top)) * width;
  auto* out = reinterpret_cast<std::uint32_t*>(pixels.data());
  for (const std::uint32_t word :
       std::span(canvas->words).subspan(static_cast<std::size_t>(first), count)) {
    *out++ = __builtin_bswap32(word) >> 8 | 0xFF000000;
  }
  return true;
}

}  // namespace jumblix
