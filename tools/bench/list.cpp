#include <fmt/core.h>

#include "bench/child.hpp"
#include "bench/figures.hpp"
#include "bench/parts.hpp"
#include "play/online_test.hpp"
#include "support/jpeg_files.hpp"

namespace jumblix::bench {
namespace {

/// With the site's own, as many as the list takes.
constexpr int numApps = 292;

/// The list of the maker's apps, each with pictures of its own on a server on loopback.
class Browser : public Child<OnlineTest> {
public:
  explicit Browser(PixelSize pixels) {
    // Each is fetched and decoded for its own row, though the server holds only one of each.
    for (const std::string& app : addApps(numApps)) {
      Json& entry = catalogue["apps"][app];
      entry["bannerGraphic"] = "banner.jpg";
      for (const char* store : {"ios", "google", "amazon"}) entry[store]["appIcon"] = "icon.jpg";
    }
    publish();
    server.serve("/more-apps/images/icon.jpg", {.body = pictureJpeg(512, 512, 1)});
    server.serve("/more-apps/images/banner.jpg", {.body = pictureJpeg(1245, 600, 2)});
    start({}, pixels);
    openList();
    // From now on, as in a window, a picture comes when it is ready, without holding up a frame.
    game->runtime.waitForRequests(false);
  }

  /// Down to the end and up again, then along the banners.
  std::vector<FrameCost> browse(Floor* floor) {
    return meter->measure(
        [this] {
          while (!nearTheEnd()) {
            game->drag({150, 1300}, {150, 300}, 20);
            game->wait(1s);
          }
          game->wheel({1024, 800}, 10 * numApps);
          game->wait(2s);
          for (int swipe = 0; swipe < 20; ++swipe) {
            game->drag({1500, 450}, {500, 450}, 20);
            game->wait(2s);
          }
        },
        floor);
  }

private:
  bool nearTheEnd() const {
    const Group& rows = *shown("rows").asGroup();
    return rows.child(rows.numChildren()).contentBounds().top < 1536;
  }
};

/// With what it did ahead in its spare time, which must not make it late for the next.
void printWorstFrame(std::string_view what, const std::vector<FrameCost>& frames) {
  const auto busy = [](const FrameCost& frame) { return (frame.whole() + frame.spare).count(); };
  const FrameCost& worst = std::ranges::max(frames, {}, busy);
  print({what, busy(worst), "ms", frameTime.count(),
         fmt::format("logic {:.0f}, picture {:.0f}, ahead {:.0f}", worst.logic.count(),
                     worst.picture.count(), worst.spare.count())});
}

}  // namespace

void measureList() {
  printHeading(
      fmt::format("The list of {} apps, scrolled to its end and back, and swiped", numApps + 8));
  {
    constexpr PixelSize small{1024, 768};
    const OffscreenContext context(small);
    const std::vector<FrameCost> frames = Browser(small).browse(nullptr);
    printWorstFrame("worst frame at 1024x768", frames);
    print({"peak memory at 1024x768", peakMegabytes(), "MB", 180});
  }
  const OffscreenContext context(fullSize);
  Floor floor;
  const std::vector<FrameCost> frames = Browser(fullSize).browse(&floor);
  report({"More apps, browsing"}, frames);
  printWorstFrame("worst frame", frames);
  print({"peak memory", peakMegabytes(), "MB", 400});
}

}  // namespace jumblix::bench
