#include "shell/more_apps/banners.hpp"

#include "foundation/scrolling/scrollable_page.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::more_apps {
namespace {

constexpr Size bannerSize{bannerHeight * 768 / 370, bannerHeight};
constexpr Size maskSize{356, 300};

/// A drag ends before the far side of the next banner comes into view. On a screen so wide that it
/// is in view already, a drag must still be told from a tap.
double maxDragDist(double screenW) {
  constexpr double least = 100;
  return std::clamp((3 * bannerSize.width - screenW) / 2, least, 0.9 * bannerSize.width);
}

void fillPage(const ListContext& context, Group& page, const BannerRecord& banner) {
  page.myName = "banner " + banner.id;
  page.y = bannerHeight / 2;
  auto& place = page.add<Rectangle>(Point{}, bannerSize);
  place.fill = placeholderGrey;
  auto& shadow = page.add<Image>(interfaceDir + "shadow.png", Size{bannerSize.width, 116});
  shadow.anchorY = 0;
  shadow.y = -bannerHeight / 2 - 70;
  context.linkToStore(page, banner.link);

  const auto show = [&page, &shadow](const ImageFile& file) -> Node* {
    Image* image = addAppImage(page, file, bannerSize);
    if (!image) return nullptr;
    shadow.toFront();
    image->alpha = 0;
    gradualAlpha(*image, {.alpha = 1, .dur = 400ms});
    return image;
  };
  context.pictures.add(place, ImageKind::banner, banner.id, show);
}

PageScrollDots& addDots(Group& list, int total) {
  return createPageScrollDots(list, {.total = total,
                                     .x = halfW,
                                     .y = bannerHeight + 20,
                                     .centered = true,
                                     .isCarousel = true,
                                     .scRatio = 0.75,
                                     .customGraphic = DotGraphic{interfaceDir + "dot_white.png", 26,
                                                                 placeholderGrey, green}});
}

void maskToStrip(Group& holder, double screenW) {
  holder.setMask(interfaceDir + "mask.jpg");
  if (!holder.mask) return;
  holder.mask->x = halfW;
  holder.mask->y = bannerHeight / 2;
  holder.mask->xScale = (screenW + 400) / maskSize.width;
  holder.mask->yScale = bannerHeight / maskSize.height;
}

}  // namespace

ScrollablePage& buildCarousel(const ListContext& context, Group& list) {
  const std::vector<BannerRecord> banners = context.data.getBannersData();
  const int total = static_cast<int>(banners.size());
  const double screenW = context.services.screen.screenW;

  PageScrollDots& dots = addDots(list, total);
  Group& holder = list.addGroup("carousel");
  maskToStrip(holder, screenW);
  ScrollablePage& carousel = createScrollablePage(holder, {.totalPages = total,
                                                           .scrollStep = bannerSize.width + 15,
                                                           .firstPageX = halfW,
                                                           .isCarousel = true,
                                                           .touchAreaH = bannerHeight,
                                                           .skipDummyArea = true,
                                                           .blockTouchesBelow = true,
                                                           .maxDragDist = maxDragDist(screenW),
                                                           .scrollDur = 1500ms});
  carousel.dots = dots;
  addTouchListener(carousel);
  for (int page = 1; page <= total; ++page) {
    fillPage(context, carousel.getPiece(page), banners[page - 1]);
  }
  if (total > 1) carousel.gotoPage({.num = 2, .instant = true});
  return carousel;
}

}  // namespace jumblix::more_apps
