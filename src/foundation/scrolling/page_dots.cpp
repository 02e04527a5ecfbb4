/*
 * Builds a row of dots, one for each page, and lays a marker over the first of them. The marker is
 * added last, so its child number follows from the number of dots, and goTo relies on that order
 * when it copies a dot's x to the marker.
 */
#include "foundation/scrolling/page_dots.hpp"

#include "foundation/folders.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/screen_dims.hpp"
#include "platform/display/image.hpp"

namespace jumblix {
namespace {

constexpr double standardSize = 36;
constexpr double standardSpacing = 55;
constexpr double dotRotation = 45;
constexpr int largeDevicePixels = 1500;
constexpr double largeDeviceScale = 0.8;

struct DotLook {
  std::string image;
  double size;
  Color color;
};

DotLook dotLook(const PageDotsParams& params) {
  if (const auto& custom = params.customGraphic) return {custom->img, custom->size, custom->color};
  return {miscImgDir + "scroll_dot.png", standardSize, params.color};
}

DotLook markerLook(const PageDotsParams& params) {
  if (const auto& custom = params.customGraphic) {
    return {custom->img, custom->size, custom->colorActive.value_or(custom->color)};
  }
  return {miscImgDir + "scroll_dot_full.png", standardSize, params.color};
}

void addDot(Group& row, const DotLook& look, double offset, double scale) {
  auto& dot = row.add<Image>(look.image, Size{look.size, look.size});
  dot.fill = look.color;
  dot.x = look.size / 2 + offset;
  dot.setScale(scale);
  dot.rotation = dotRotation;
}

}  // namespace

PageScrollDots::PageScrollDots(Birth birth, const PageDotsParams& params)
    : Group(birth, "pageDots"), isCarousel_(params.isCarousel) {
  // Returning here leaves total_ at 0, so the range of pages in goTo is empty.
  if (params.total < (params.dynamic ? 1 : 2)) return;
  total_ = params.total;
  visible = total_ > 1;

  const bool shrink =
      params.scaleOnLargeDevices && ScreenDims(platform().device).pixelWidth > largeDevicePixels;
  const double scale = params.scRatio * (shrink ? largeDeviceScale : 1);
  // A given dist is used as it is; only the standard one is scaled, so a shrunk row with scRatio 1
  // has dots 55 * 0.8 = 44 apart.
  const double spacing = params.dist.value_or(standardSpacing * scale);
  for (int i = 0; i < total_; ++i) addDot(*this, dotLook(params), i * spacing, scale);
  addDot(*this, markerLook(params), 0, scale);

  // The width is known only once all the dots are in, so this comes last.
  setPosition({params.centered ? params.x - width() / 2 : params.x, params.y});
}

void PageScrollDots::goTo(int page) {
  if (isCarousel_) page = normalize(page, total_);
  // Children count from 1: with 5 pages the dots are 1 to 5 and the marker is 6.
  if (page >= 1 && page <= total_ && numChildren() > total_) child(total_ + 1).x = child(page).x;
}

}  // namespace jumblix
