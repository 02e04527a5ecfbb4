/*
 * Shows a web page below a header and a single tab, or a message in its place. Showing the content
 * fades the panel in, waits a moment, checks the connection, and then adds either the web view or
 * the error text. Each step starts the next through a callback, so hiding the content has to break
 * this chain wherever it stands, as well as remove what is already there.
 */
#include "shell/menus/parents_scene.hpp"

#include "foundation/folders.hpp"
#include "foundation/network_probe.hpp"
#include "foundation/settings.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/web/web_view.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

constexpr double headerHeight = 200;

// The store decides the end of the address: "google" gives "gp", "amazon" and "samsung" give their
// own names, and everything else, an empty name included, gives "ios".
std::string pageAddress(const Settings& settings) {
  const std::string store = settings.getStoreAndPlatform().store;
  const std::string suffix = store == "google"                         ? "gp"
                             : store == "amazon" || store == "samsung" ? store
                                                                       : "ios";
  return settings.serverAddress + '/' + settings.appLocalName + "-for-parents-" + suffix;
}

}  // namespace

void ParentsScene::create() {
  const double top = services_.screen.topEdge;
  addScreenCover(services_, view(), white);
  tabs_.emplace(services_, view(), top + headerHeight,
                std::vector<TabParams>{{.label = shell_.language.getString("more info"),
                                        .showContent = {life_, [this] { showContent(); }},
                                        .hideContent = {life_, [this] { hideContent(); }}}});
  auto& logo = view().add<Image>(navImgDir + "quillbay_logo.jpg", Size{840, 167});
  logo.setPosition({halfW, top + headerHeight / 2});
  logo.setScale(0.8);
  // The panel begins under the tabs, so they must exist before their height can be asked. With a
  // top edge of 0 and tabs 100 high, it would start at 300.
  buildPanel(top + headerHeight + tabs_->height());
  // Comes last, because showing the content uses the panel and both messages, which buildPanel()
  // has just made.
  tabs_->selectTab(0);
}

void ParentsScene::buildPanel(double top) {
  panelArea_ = services_.screen.visibleArea();
  panelArea_.top = top;
  panel_ = view().addGroup("contentPanel");
  panel_->alpha = 0;
  addDummyTouchTap(panel_->add<Rectangle>(panelArea_.centre(), panelArea_.size()));
  // Both messages share the panel's centre, so they must not be visible together.
  errorText_ = addMessage("no internet");
  waitingText_ = addMessage("internet required");
}

Node& ParentsScene::addMessage(std::string_view id) {
  return panel_->add<Text>(TextParams{.text = shell_.language.getString(id).text,
                                      .position = panelArea_.centre(),
                                      .fontSize = 60,
                                      .width = 1700,
                                      .align = TextAlign::center,
                                      .color = Color::grey(0.5)});
}

void ParentsScene::showContent() {
  // Clears away an earlier check or page first, so that showing the content again starts from an
  // empty panel and never puts a second web view over the first.
  stopLoading();
  errorText_->visible = waitingText_->visible = false;
  gradualAlpha(*panel_,
               {.alpha = 1, .dur = 50ms, .func = {life_, [this] { waitForConnection(); }}});
}

void ParentsScene::hideContent() {
  stopLoading();
  gradualAlpha(*panel_, {.alpha = 0, .dur = 300ms});
}

/// A web view lies above every scene, so it goes at once.
void ParentsScene::stopLoading() {
  // A load may be at either of two stages, so both are ended: the test that is still running and
  // the page that is already there.
  services_.probe.stopTestIsReachable();
  webView_.remove();
}

void ParentsScene::waitForConnection() {
  // This text stands alone for about 1350 ms, the delay and the fade together, before the
  // connection is even checked.
  waitingText_->visible = true;
  const auto check = [this] {
    services_.probe.checkConnection(
        {life_, [this](bool reachable) { onConnectionChecked(reachable); }});
  };
  // The wait is a fade to the same alpha, so that the panel's next fade calls it off.
  gradualAlpha(*panel_, {.alpha = 1, .dur = 50ms, .del = 1300ms, .func = {life_, check}});
}

void ParentsScene::onConnectionChecked(bool reachable) {
  if (reachable) {
    // The page is added to the view and not to the panel, so the panel's fade does not touch it
    // and stopLoading() has to remove it by its handle. The waiting text stays visible beneath it.
    auto& page = view().add<WebView>(panelArea_.centre(), panelArea_.size());
    page.failureNotice = shell_.language.getString("page unavailable").text;
    page.request(pageAddress(services_.settings));
    webView_ = page;
  } else {
    errorText_->visible = true;
    waitingText_->visible = false;
  }
}

}  // namespace jumblix
