#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "platform/display/text_layout.hpp"
#include "platform/web/page_job.hpp"

namespace jumblix {

/// The style sheets and pictures of a page, as the game hands them over. Asking for one that is
/// not there yet adds it to those that the page wants.
class PageResources {
public:
  explicit PageResources(std::string pageAddress)
      : pageAddress_(pageAddress), base_(std::move(pageAddress)) {}

  void setBase(const char* reference);
  /// The http or https address that a reference means, from `base` or else from the page.
  std::optional<std::string> resolve(const char* reference, const char* base = nullptr) const;

  /// Empty, or null, until it has come.
  std::string styleSheet(const std::string& address);
  cairo_surface_t* picture(const char* reference, const char* base);

  /// A picture that is not one, or one beyond the pixels allowed, is kept as none.
  void give(const PageResource& resource, std::string_view bytes);
  /// Whether it has been given, though perhaps as nothing.
  bool came(const std::string& address) const { return resources_.contains(address); }
  /// In the order in which they were first asked for.
  const std::vector<PageResource>& wanted() const { return wanted_; }

private:
  struct Resource {
    std::string text;
    Held<cairo_surface_t, cairo_surface_destroy> picture;
  };

  const Resource* find(const std::string& address, PageResourceKind kind);

  std::string pageAddress_;
  std::string base_;
  std::map<std::string, Resource> resources_;  ///< Those that have come.
  std::vector<PageResource> wanted_;
  double pixelsHeld_ = 0;
};

}  // namespace jumblix
