#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "shell/language.hpp"

namespace jumblix {

struct TabParams {
  TextData label;
  Callback<> showContent;
  Callback<> hideContent;
};

/// Tabs side by side, of which one is selected. A single tab needs no bar: then it is unseen and
/// takes no height.
class TabBar {
public:
  TabBar(const Services& services, Group& parent, double top, std::vector<TabParams> tabs);

  double height() const;
  /// Counted from 0. Selecting a tab again shows its content anew.
  void selectTab(std::size_t index);

private:
  struct Tab {
    TabParams params;
    Handle<Node> background;
    Handle<Node> arrow;
  };

  void addTab(Group& bar, TabParams params, double width);

  std::vector<Tab> tabs_;
  SoundTable sounds_;
  Lifetime life_;
};

}  // namespace jumblix
