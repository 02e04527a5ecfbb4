#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <cairo.h>

#include "platform/display/text_layout.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

/// The style sheets and pictures of a page. Asking for one that is not there yet starts its
/// request.
class PageResources {
public:
  PageResources(Network& network, std::string pageAddress)
      : network_(network), pageAddress_(pageAddress), base_(std::move(pageAddress)) {}

  void setBase(const char* reference);
  /// The http or https address that a reference means, from `base` or else from the page.
  std::optional<std::string> resolve(const char* reference, const char* base = nullptr) const;

  /// Empty, or null, until it has come.
  std::string styleSheet(const std::string& address);
  cairo_surface_t* picture(const char* reference, const char* base);

  /// Whether any has come since the last call.
  bool takeNews() { return std::exchange(news_, false); }

private:
  enum class Kind { styleSheet, picture };
  struct Resource {
    std::string text;
    Held<cairo_surface_t, cairo_surface_destroy> picture;
  };

  const Resource* find(const std::string& address, Kind kind);
  void keepPicture(Resource& resource, const std::shared_ptr<const Bitmap>& bitmap);

  Network& network_;
  std::string pageAddress_;
  std::string base_;
  std::map<std::string, Resource> resources_;
  double pixelsHeld_ = 0;
  bool news_ = false;
  Lifetime life_;
};

}  // namespace jumblix
