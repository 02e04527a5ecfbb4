#pragma once

#include "foundation/colors.hpp"
#include "shell/more_apps/links.hpp"
#include "shell/more_apps/list_pictures.hpp"

namespace jumblix::more_apps {

inline constexpr double bannerHeight = 600;
inline constexpr Color placeholderGrey = Color::grey(0.93);
inline constexpr Color green = convertColorFrom255(79, 212, 76);

/// What the scene lends to the parts of its list.
struct ListContext {
  const Services& services;
  Language& language;
  const AppsData& data;
  ListPictures& pictures;
  Links& links;
  /// Ends when the list starts to leave, so that no picture reaches it after that.
  const Lifetime& visit;

  void linkToStore(Node& node, const std::string& address) const {
    node.tap.set(visit, [&out = links, address](const TapEvent&) {
      out.openStoreLink(address);
      return true;
    });
  }
};

}  // namespace jumblix::more_apps
