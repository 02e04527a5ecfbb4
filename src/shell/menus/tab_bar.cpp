/*
 * Builds a row of tabs and switches between their contents through the callbacks that came with
 * each. The constructor adds the tabs but selects none, so no content is shown until selectTab()
 * is called, by the owner or by a tap. Each tab's place in tabs_ is the index that its tap passes
 * on.
 */
#include "shell/menus/tab_bar.hpp"

#include "foundation/colors.hpp"
#include "foundation/folders.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace jumblix {
namespace {

constexpr double barHeight = 150;
constexpr Millis switchTime = 200ms;

}  // namespace

TabBar::TabBar(const Services& services, Group& parent, double top, std::vector<TabParams> tabs)
    : sounds_(services, soundsCommonDir, {{"tick", "tick.mp3"}}) {
  Group& bar = parent.addGroup("tabBar");
  bar.setPosition({services.screen.leftEdge, top});
  for (TabParams& tab : tabs) addTab(bar, std::move(tab), services.screen.screenW / 2);
  // Must follow the loop, because height() counts the tabs already added.
  bar.alpha = height() > 0 ? 1 : 0;
}

double TabBar::height() const {
  return tabs_.size() > 1 ? barHeight : 0;
}

void TabBar::addTab(Group& bar, TabParams params, double width) {
  const std::size_t index = tabs_.size();
  Group& tab = bar.addGroup();
  // Each tab is half a screen wide: on a screen of 2000 the centres lie at 500 and 1500.
  tab.setPosition({(static_cast<double>(index) + 0.5) * width, barHeight / 2});
  auto& background = tab.add<Rectangle>(Point{}, Size{width, barHeight});
  background.fill = beigeColor;
  // The background of an unselected tab fades to alpha 0, and must still take taps there.
  background.hitTestable = true;
  auto& label = tab.add<Text>(TextParams{.text = params.label.text,
                                         .font = "Arial",
                                         .fontSize = 67 + params.label.sizeOffset("custom1"),
                                         .color = black});
  auto& arrow = tab.add<Image>(navImgDir + "navParents/small-arrow.png");
  arrow.x = label.width() / 2 + arrow.width();
  tab.tap.set(life_, [this, index](const TapEvent&) {
    sounds_.playSound("tick");
    selectTab(index);
    return true;
  });
  tabs_.push_back({std::move(params), background, arrow});
}

// An index out of range throws at the first tab, before anything has changed. Tabs are handled
// from left to right, so choosing the first shows its content before the second's is hidden, and
// the callbacks must not rely on the opposite order.
void TabBar::selectTab(std::size_t index) {
  for (const Tab& tab : tabs_) {
    const bool selected = &tab == &tabs_.at(index);
    gradualAlpha(*tab.background, {.alpha = selected ? 1 : 0, .dur = switchTime});
    rotateObj(*tab.arrow, {.rot = selected ? 90 : 0, .dur = switchTime});
    selected ? tab.params.showContent() : tab.params.hideContent();
  }
}

}  // namespace jumblix
