#pragma once

#include <optional>
#include <string>

#include "platform/display/text.hpp"

namespace jumblix {
struct Services;
}

namespace jumblix::sports {

enum class TextColor { normal, grey, red, green, black, beige };

/// Fades a counter's text to that colour.
void colorText(Text& text, TextColor color);

/// Keeps pale figures of that size readable on sky, clouds and snow.
TextRim rimFor(double fontSize);

struct CounterParams {
  std::optional<int> total;  ///< Makes it a count over this total, instead of a time.
  double fontSize = 162;
  bool rimmed = true;
};

/// The counter at the top right of a sport. It starts empty.
class PerformanceText {
public:
  PerformanceText(const Services& services, Group& group, const CounterParams& params = {});

  /// The time, or the count.
  Text& text() const { return *text_; }
  /// The slash and the total, which only a count has.
  Text& totalText() const { return *total_; }

  void setCount(int count) { text_->setText(std::to_string(count)); }
  void setTime(Millis time);
  /// Of the time or the count.
  void setColor(TextColor color) { colorText(*text_, color); }
  void showHide(bool visible);

private:
  Owned<Text> text_;
  Owned<Text> total_;
};

}  // namespace jumblix::sports
