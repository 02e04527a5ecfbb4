#pragma once

#include <optional>
#include <string>

#include "foundation/screen_dims.hpp"
#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace jumblix {

enum class ShowType { fade, slide };

struct ToastParams {
  std::string text;
  double sizeOffset = 0;  ///< Added to the font size.
  std::string font{systemFont};
  double xScale = 1;  ///< Of the balloon.
  double yScale = 1;
  double x = halfW;
  bool atLeftEdge = false;  ///< In place of `x`.
  double xOffset = 0;
  std::optional<double> showY;  ///< Of its top; else just below the top of the screen.
  std::optional<double> hideY;  ///< Else just above the screen.
  ShowType showType = ShowType::fade;
  Millis animDur = 400ms;
  std::optional<Millis> timeOut;  ///< How long it stays; else 2 s.
};

/// A message in a balloon that comes in at the top of the screen and goes away by itself.
class Toast : public Group {
public:
  Toast(Birth birth, ToastParams params);

  /// Does nothing while the toast is still coming, waiting or going.
  void show(std::optional<std::string> text = {});
  /// After the delay, or else the time-out that it was given.
  void hide(std::optional<Millis> delay = {});

  bool isShown() const { return shown_; }
  Text& textObject() const { return *text_; }

private:
  ToastParams params_;
  Handle<Text> text_;
  double showY_;
  double hideY_;
  bool shown_ = false;
};

inline Toast& createToastMessage(Group& parent, ToastParams params = {}) {
  return parent.add<Toast>(std::move(params));
}

}  // namespace jumblix
