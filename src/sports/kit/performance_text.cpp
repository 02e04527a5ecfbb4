/*
 * Builds the counter in the top right corner, either as a time or as a count over a total. A count
 * is made of two texts that meet at the slash, so the count can change and take a colour while the
 * total stays as it is. Changes of colour and visibility are short fades.
 */
#include "sports/kit/performance_text.hpp"

#include "foundation/colors.hpp"
#include "foundation/services.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/group.hpp"
#include "sports/kit/rating.hpp"

namespace jumblix::sports {
namespace {

constexpr double topMargin = 18;
constexpr double timeFromRight = 480;
constexpr double slashFromRight = 440;

constexpr Color colorOf(TextColor color) {
  switch (color) {
    case TextColor::grey: return {0.817, 0.8, 0.784};
    case TextColor::red: return convertColorFrom255(215, 0, 0);
    case TextColor::green: return convertColorFrom255(47, 167, 107);
    case TextColor::black: return black;
    case TextColor::beige: return convertColorFrom255(186, 176, 168);
    // The normal colour leaves the switch and gets the pale one below.
    case TextColor::normal: break;
  }
  return convertColorFrom255(245, 240, 235);
}

}  // namespace

void colorText(Text& text, TextColor color) {
  gradualColor(text, {.color = colorOf(color), .dur = 120ms});
}

TextRim rimFor(double fontSize) {
  // The rim grows with the figures: a font size of 48 gives 5, and the countdown's 480 gives 14.
  return {.width = 4 + fontSize / 48, .color = convertColorFrom255(122, 104, 138)};
}

PerformanceText::PerformanceText(const Services& services, Group& group,
                                 const CounterParams& params) {
  const auto add = [&](std::string words, double fromRight, double anchorX) -> Text& {
    Text& text = group.add<Text>(TextParams{
        .text = std::move(words),
        .position = {services.screen.rightEdge - fromRight, services.screen.topEdge + topMargin},
        .font = services.fontsStyle1.medium,
        .fontSize = params.fontSize,
        .color = colorOf(TextColor::normal),
        .rim = params.rimmed ? std::optional(rimFor(params.fontSize)) : std::nullopt});
    // The anchor says which end of the text stays at its place: 0 the left, 1 the right.
    text.setAnchor(anchorX, 0);
    return text;
  };

  if (params.total) {
    // The count ends where the total begins, 440 from the right edge. Going from 9 to 10 it grows
    // to the left, and the slash does not move.
    text_ = add("", slashFromRight, 1);
    total_ = add("/" + std::to_string(*params.total), slashFromRight, 0);
  } else {
    // A time is held by its left end, so its first digit stays put when the width changes.
    text_ = add("", timeFromRight, 0);
  }
}

void PerformanceText::setTime(Millis time) {
  // Leaves the text alone while the display would be the same: 61 and 61.3 seconds both read
  // "1:01".
  if (std::string words = getTimeDisplay(time); words != text_->text()) {
    text_->setText(std::move(words));
  }
}

void PerformanceText::showHide(bool visible) {
  // A time has no total, so the second pointer is null for it.
  for (Text* text : {text_.get(), total_.get()}) {
    if (text) gradualAlpha(*text, {.alpha = visible ? 1 : 0, .dur = 150ms});
  }
}

}  // namespace jumblix::sports
