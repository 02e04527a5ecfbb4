#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "platform/outside/page_job.hpp"
#include "worker/page/page_picture.hpp"

namespace jumblix {

/// The style sheets and pictures of a page, as the game hands them over. Asking for one that is
/// not there yet adds it to those that the page wants.
class PageResources {
public:
  PageResources(Fonts& fonts, std::string pageAddress)
      : fonts_(fonts), pageAddress_(pageAddress), base_(std::move(pageAddress)) {}

  void setBase(const char* reference);
  /// The http or https address that a reference means, from `base` or else from the page.
  std::optional<std::string> resolve(const char* reference, const char* base = nullptr) const;

  /// Empty, or null, until it has come.
  std::string styleSheet(const std::string& address);
  /// A drawing of the page's own markup answers to its `reference`, and comes from nowhere else.
  PagePicture* picture(const char* reference, const char* base);
  /// Its pixels for a place of that many, within what the page's pictures may take together.
  cairo_surface_t* surfaceFor(PagePicture& picture, Size place);

  /// A picture that is not one, or one beyond the pixels allowed, is kept as none.
  void give(const PageResource& resource, std::string_view bytes);
  /// The drawing that an inline `<svg>` makes of its markup, given once and kept for the page.
  void giveDrawing(const std::string& reference, std::string_view markup);

  /// The width that the picture being laid out may take, in CSS pixels.
  double available = 0;
  /// Whether it has been given, though perhaps as nothing.
  bool came(const std::string& address) const { return resources_.contains(address); }
  /// In the order in which they were first asked for.
  const std::vector<PageResource>& wanted() const { return wanted_; }

private:
  struct Resource {
    std::string text;
    std::unique_ptr<PagePicture> picture;
  };

  const Resource* find(const std::string& address, PageResourceKind kind);

  Fonts& fonts_;
  std::string pageAddress_;
  std::string base_;
  std::map<std::string, Resource> resources_;  ///< Those that have come.
  std::map<std::string, std::unique_ptr<PagePicture>> drawings_;
  std::vector<PageResource> wanted_;
};

}  // namespace jumblix
