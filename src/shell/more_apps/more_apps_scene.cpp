/*
 * Builds the page of other apps: a scrolling list with the carousel and the rows, and a bar that
 * stays in place above it. The list's pictures and taps hang on visit_, while the gate and the
 * videos are left to links_. Scrolling starts in onEnter, and onExit ends the visit before it
 * stops the rest.
 */
#include "shell/more_apps/more_apps_scene.hpp"

#include "foundation/scrolling/scrollable_page.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/listeners.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "shell/more_apps/app_rows.hpp"
#include "shell/more_apps/banners.hpp"
#include "shell/more_apps/fling_list.hpp"
#include "shell/more_apps/list_pictures.hpp"
#include "shell/more_apps/more_apps.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {

using namespace more_apps;

namespace {

constexpr double barHeight = 110;
constexpr double barTouchHeight = 125;
constexpr Size homeIconArea{300, 190};

}  // namespace

MoreAppsScene::MoreAppsScene(const Shell& shell, Group& view, MoreApps& moreApps)
    : NavScene(shell, view), moreApps_(moreApps), links_(shell, view) {}

MoreAppsScene::~MoreAppsScene() = default;

void MoreAppsScene::create() {
  view().myName = "screenGroup MoreAppsTest";
  addScreenCover(services_, view(), white);  // A short list does not fill the screen.
  buildList();
  // Built after the list, so that it lies over the rows that scroll beneath it.
  buildTopBar();
}

void MoreAppsScene::buildList() {
  const AppNames names = moreApps_.data.getAppNames();
  pictures_ = std::make_unique<ListPictures>(services_, moreApps_.images, visit_);
  // The context is gone when this method returns, so a callback must hold on to the members it
  // refers to, never to the context itself.
  const ListContext context{services_, shell_.language, moreApps_.data, *pictures_, links_, visit_};
  list_ = view().add<FlingList>(services_.screen.topEdge + barHeight);
  carousel_ = buildCarousel(context, *list_);
  const AppRows rows = buildAppRows(context, *list_, names);

  // The carousel's 600, the rows and 140 to spare: rows of 1000 in all give a bottom of 1740.
  const double bottom = bannerHeight + rows.totalHeight + 140;
  // Grey lies behind the rows from the first bundle down. It is sent back before the white band,
  // which so ends up beneath it.
  if (rows.firstBundleY) addBand(*list_, *rows.firstBundleY, bottom + 5, placeholderGrey).toBack();
  addBand(*list_, 0, bottom, white).toBack();
}

void MoreAppsScene::buildTopBar() {
  const ScreenDims& screen = services_.screen;
  const double top = screen.topEdge;
  Group& bar = view().addGroup("topBar");
  addBand(bar, top, top + barHeight, white);
  Node& margin = addBand(bar, top, top + barTouchHeight, white);
  // Invisible but still touchable, so the bar takes touches down to 125, which is 15 below its
  // visible edge.
  margin.alpha = 0;
  margin.hitTestable = true;
  createButton(bar, {.shape = homeIconArea,
                     .x = screen.leftEdge,
                     .y = top,
                     .alpha = 0,
                     .anchorX = 0,
                     .anchorY = 0,
                     .isHitTestable = true});
  bar.add<Text>(
      TextParams{.text = shell_.language.getString("more apps caps", TextGroup::moreApps).text,
                 .position = {halfW, top + barHeight / 2},
                 .font = std::string(systemFontBold),
                 .fontSize = 65,
                 .color = black});
  addDummyTouchTap(bar);
}

Node& MoreAppsScene::addBand(Group& parent, double top, double bottom, Color color) const {
  // A rectangle is placed by its middle: a band from 0 to 1740 has its centre at 870.
  auto& band = parent.add<Rectangle>(Point{halfW, (top + bottom) / 2},
                                     Size{services_.screen.screenW + 400, bottom - top});
  band.fill = color;
  return band;
}

void MoreAppsScene::onWillEnter() {
  carousel_->gotoPage({.num = 1});
}

void MoreAppsScene::onEnter() {
  list_->startScrolling(services_.screen.botEdge);
}

void MoreAppsScene::onExit() {
  // Ended first, so that no picture or tap reaches the list while it is being stopped.
  visit_.end();
  links_.stop();
  list_->stopScrolling();
  shell_.language.unloadStringsOfGroup(TextGroup::moreApps);
}

bool MoreAppsScene::backFunction(BackSource source) {
  // Only the device's key closes the gate or a video. The icon gets false, which makes navigation
  // go home.
  return source == BackSource::device && links_.closeTopmost();
}

}  // namespace jumblix
