#include "platform/web/page_limits.hpp"

#include <array>
#include <span>

#include <gumbo.h>
#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

namespace jumblix {
namespace {

constexpr std::ptrdiff_t maxTags = 10000;
constexpr int maxDepth = 64;
constexpr long maxColumnSpan = 100;

constexpr long selectorCost = 1;
constexpr long renderCost = 100;
constexpr long variableCost = 200;

/// litehtml has classes of its own for these, and none of them can lie directly within itself.
constexpr auto leafTags = std::to_array<std::string_view>(
    {"base", "br", "img", "li", "link", "script", "style", "title"});

bool isModest(const GumboNode& node, int levelsLeft) {
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return true;
  const GumboAttribute* span = gumbo_get_attribute(&node.v.element.attributes, "colspan");
  if (span && std::abs(std::strtod(span->value, nullptr)) > maxColumnSpan) return false;

  const GumboVector& children = node.v.element.children;
  return levelsLeft > 0 &&
         std::ranges::all_of(std::span(children.data, children.length), [&](const void* child) {
           return isModest(*static_cast<const GumboNode*>(child), levelsLeft - 1);
         });
}

template <class Element>
class Metered : public Element {
public:
  Metered(const litehtml::document::ptr& document, LayoutBudget& budget)
      : Element(document), budget_(budget) {}

  int render(int x, int y, int maxWidth, bool secondPass) override {
    return budget_.spend(renderCost) ? Element::render(x, y, maxWidth, secondPass) : 0;
  }

  using Element::select;
  int select(const litehtml::css_selector& selector, bool applyPseudo) override {
    return budget_.spend(selectorCost) ? Element::select(selector, applyPseudo) : 0;
  }

  const char* get_style_property(const char* name, bool inherited,
                                 const char* otherwise) const override {
    const std::string_view property = name;
    if (property.starts_with("--") && !budget_.spend(variableCost)) return otherwise;
    // litehtml would put a table round a root that is a cell, into a parent that it has not got.
    if (property == "display" && !this->have_parent()) return "block";
    return Element::get_style_property(name, inherited, otherwise);
  }

private:
  LayoutBudget& budget_;
};

}  // namespace

bool isManageable(const std::string& html) {
  if (std::ranges::count(html, '<') > maxTags) return false;
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* tree = gumbo_parse_with_options(&options, html.data(), html.size());
  const bool modest = isModest(*tree->root, maxDepth);
  gumbo_destroy_output(&options, tree);
  return modest;
}

litehtml::element::ptr LayoutBudget::makeElement(std::string_view tag,
                                                 const litehtml::document::ptr& document) {
  using namespace litehtml;
  if (std::ranges::count(leafTags, tag) > 0) return nullptr;
  if (tag == "a") return std::make_shared<Metered<el_anchor>>(document, *this);
  if (tag == "body") return std::make_shared<Metered<el_body>>(document, *this);
  if (tag == "div") return std::make_shared<Metered<el_div>>(document, *this);
  if (tag == "font") return std::make_shared<Metered<el_font>>(document, *this);
  if (tag == "p") return std::make_shared<Metered<el_para>>(document, *this);
  if (tag == "table") return std::make_shared<Metered<el_table>>(document, *this);
  if (tag == "td" || tag == "th") return std::make_shared<Metered<el_td>>(document, *this);
  if (tag == "tr") return std::make_shared<Metered<el_tr>>(document, *this);
  return std::make_shared<Metered<html_tag>>(document, *this);
}

}  // namespace jumblix
