#pragma once

#include <string>

#include "platform/display/graphic.hpp"

namespace jumblix {

class Page;

/// Shows a web page: HTML, style sheets and PNG or JPEG pictures, all by http or https. It runs no
/// scripts and reads no files. A drag or the mouse wheel scrolls it and a tap follows a link. Like
/// a video, it takes its place from the tree but is drawn above it.
class WebView : public Graphic {
public:
  WebView(Birth birth, Point centre, Size size);
  ~WebView() override;

  /// What it showed stays until the page has come, or a notice that it has not.
  void request(const std::string& address);
  /// The words of that notice, in the reader's language.
  std::string failureNotice = "The page could not be loaded.";

  void paint(Painter& painter) const override;
  /// Its text is the page's title.
  NodeDescription describe() const override;

private:
  void show(const std::optional<std::string>& html);
  bool onTouch(const TouchEvent& event);
  bool onTap(const TapEvent& event);
  bool onWheel(const WheelEvent& event);
  void advance();
  void scrollBy(double distance);
  void onFree() override;

  std::string address_;
  Task loading_;
  std::unique_ptr<Page> page_;

  double scroll_ = 0;  // These three are in the page's pixels.
  double speed_ = 0;
  double dragged_ = 0;  // In this frame.
  std::optional<FingerID> finger_;
  double fingerY_ = 0;

  mutable std::shared_ptr<Texture> picture_;  // Null when it has to be drawn again.
};

}  // namespace jumblix
