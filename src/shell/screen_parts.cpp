/*
 * Builds the cover and the loading still that scenes share, and answers two layout questions from
 * the settings and the device.
 */
#include "shell/screen_parts.hpp"

#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "platform/device/device.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "shell/video_view.hpp"

namespace jumblix {

Rectangle& addScreenCover(const Services& services, Group& parent, Color color, double extra) {
  // The cover is centred, so an `extra` of 20 reaches 10 units past each edge.
  const Size size{services.screen.screenW + extra, services.screen.screenH + extra};
  auto& cover = parent.add<Rectangle>(Point{halfW, halfH}, size);
  cover.fill = color;
  return cover;
}

bool hasLoadingVideo(const Services& services) {
  const auto [store, platform] = services.settings.getStoreAndPlatform();
  // Store "none" gets the video whatever the platform.
  return platform == "ios" || platform == "android" || store == "none";
}

Image& addLoadingPicture(Group& parent) {
  auto& still = parent.add<Image>(loadingPicture, Size{320, 240});
  still.setPosition({halfW, halfH});
  return still;
}

bool hasLeftInset(const Services& services) {
  constexpr double slight = 20;
  // With the left edge at -100, a safe area starting at -60 gives 40 and counts; one at -85 gives
  // 15 and does not.
  return std::abs(services.screen.leftEdge) - std::abs(services.device.safeArea().left) > slight;
}

}  // namespace jumblix
