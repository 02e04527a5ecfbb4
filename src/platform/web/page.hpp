#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/platform.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

/// A web page, laid out. It fetches what it refers to by itself. Lengths are in CSS pixels.
class Page {
public:
  /// Without a text, or with one that is beyond reason, it is a short notice in plain words.
  Page(const Platform& platform, const std::string& address, const std::optional<std::string>& html,
       const std::string& notice, Size viewport);
  ~Page();

  /// Lays it out again if style sheets or pictures have come, and answers whether it did.
  bool update();

  const std::string& title() const;
  double maxScroll() const;
  /// The web address that a tap on that point of the viewport leads to.
  std::optional<std::string> linkAt(Point point, double scroll);
  /// The viewport, as a picture of that many pixels.
  Bitmap draw(double scroll, Size pixels) const;

private:
  class Document;
  std::unique_ptr<Document> document_;
};

}  // namespace jumblix
