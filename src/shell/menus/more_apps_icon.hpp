#pragma once

#include "platform/core/callback.hpp"
#include "platform/core/handle.hpp"

namespace jumblix {

class Group;

/// The screen on which the icon of the maker's other apps appears.
struct MoreAppsIconHost {
  Handle<Group> screenGroup;  ///< Takes the parental gate.
  /// Whether the icon may be made, shown and touched now. False once the screen is gone.
  Callback<bool()> getAllowMoreAppsIcon;
};

/// That icon, as the home screen drives it. The last two do nothing while there is none.
class MoreAppsIcon {
public:
  virtual void loadMoreAppsIcon(MoreAppsIconHost host) = 0;
  virtual void hideMoreAppsIcon() = 0;
  virtual void alphaMoreAppsIcon(double alpha) = 0;

protected:
  ~MoreAppsIcon() = default;
};

}  // namespace jumblix
