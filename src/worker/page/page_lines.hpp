#pragma once

#include <optional>
#include <vector>

#include <litehtml/litehtml.h>

#include "worker/page/cairo_container.hpp"

// What litehtml leaves out of the lines of text as CSS sets them: spacing between letters and
// words, justified lines, superscripts and subscripts, and words broken where they would overflow.
// It reads none of these properties; its lines are put right once it has laid them out.
namespace jumblix {

/// What an element's style asks of its lines, as what lies in it inherits it.
struct LineStyle {
  FontVariant variant;
  bool breaksAnywhere = false;  ///< A word that overflows its line.
};

/// What an element of the worker's own classes tells of its lines.
class Lines {
public:
  /// The baseline of its first line of text, below the top of its content; none without one.
  virtual std::optional<int> firstBaseline() = 0;
  virtual const LineStyle& lineStyle() const = 0;
  /// Puts `by` where `those` of its children were.
  virtual void replaceChildren(const litehtml::elements_vector& those,
                               const litehtml::elements_vector& by) = 0;

protected:
  ~Lines() = default;
};

/// A word broken into pieces, kept to be made whole again when its lines are laid out anew.
struct BrokenWord {
  Lines* holder;
  litehtml::elements_vector word;
  litehtml::elements_vector pieces;
};

/// Of an element whose own properties are `own`, once its font is known.
LineStyle lineStyleOf(const litehtml::element& element, const litehtml::style& own);
/// Of its line boxes.
std::optional<int> firstBaselineOf(const litehtml::box::vector& boxes);
/// Widens the spaces of each line but the last of each paragraph, so that it meets both edges.
void justify(litehtml::element& block, const litehtml::box::vector& boxes);
/// Breaks each word that overflows its line where its style lets it break anywhere; none where
/// nothing did. Only words of the worker's own elements are broken.
std::vector<BrokenWord> breakOverflowingWords(litehtml::element& block,
                                              const litehtml::box::vector& boxes);

/// An element whose lines are laid out as CSS sets them.
template <class Base>
class Spaced : public Base, public Lines {
public:
  using Base::Base;

  void init_font() override {
    Base::init_font();
    style_ = lineStyleOf(*this, this->m_style);
    if (style_.variant == FontVariant{}) return;
    if (auto* container = dynamic_cast<CairoContainer*>(this->get_document()->container())) {
      this->m_font = container->variantOf(this->m_font, style_.variant, this->m_font_metrics);
    }
  }

  int render(int x, int y, int maxWidth, bool secondPass) override {
    // Whole again, since the words may fit at this width.
    for (auto broken = broken_.rbegin(); broken != broken_.rend(); ++broken) {
      broken->holder->replaceChildren(broken->pieces, broken->word);
    }
    broken_.clear();
    int width = Base::render(x, y, maxWidth, secondPass);
    if (style_.breaksAnywhere) broken_ = breakOverflowingWords(*this, this->m_boxes);
    if (!broken_.empty()) width = Base::render(x, y, maxWidth, secondPass);
    if (this->m_text_align == litehtml::text_align_justify) justify(*this, this->m_boxes);
    return width;
  }

  std::optional<int> firstBaseline() override { return firstBaselineOf(this->m_boxes); }
  const LineStyle& lineStyle() const override { return style_; }
  void replaceChildren(const litehtml::elements_vector& those,
                       const litehtml::elements_vector& by) override {
    auto& children = this->m_children;
    const auto first = std::ranges::find(children, those.front());
    if (first == children.end()) return;
    const auto at = children.erase(first, first + static_cast<std::ptrdiff_t>(those.size()));
    children.insert(at, by.begin(), by.end());
  }

private:
  LineStyle style_;
  std::vector<BrokenWord> broken_;
};

/// A list item whose marker is drawn on the baseline of its first line, in any of the kinds that
/// litehtml reads.
litehtml::element::ptr makeListItem(const litehtml::document::ptr& document);

}  // namespace jumblix
