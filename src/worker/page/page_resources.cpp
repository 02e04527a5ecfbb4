#include "worker/page/page_resources.hpp"

#include <algorithm>

#include <curl/curl.h>

#include "platform/device/device.hpp"
#include "platform/render/image_file.hpp"

namespace jumblix {
namespace {

/// A page is a thousand pixels wide, and may be drawn at twice that.
constexpr double maxPicturePixels = 2048 * 2048;
/// Of all its pictures together.
constexpr double maxPixels = 8 << 20;

/// Cairo's pixels are premultiplied words.
cairo_surface_t* toSurface(const Bitmap& bitmap) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
  auto* word = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  if (!word) return surface;
  for (const Pixel pixel : bitmap.pixels) {
    const std::uint32_t a = pixel.a;
    *word++ = a << 24 | (pixel.r * a / 255) << 16 | (pixel.g * a / 255) << 8 | pixel.b * a / 255;
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

void PageResources::setBase(const char* reference) {
  base_ = resolve(reference, pageAddress_.c_str()).value_or(pageAddress_);
}

std::optional<std::string> PageResources::resolve(const char* reference, const char* base) const {
  if (!reference || !*reference) return std::nullopt;
  const Held<CURLU, curl_url_cleanup> url(curl_url());
  char* text = nullptr;
  // curl would take a fragment alone for a path.
  const bool fragment = reference[0] == '#';
  if (curl_url_set(url.get(), CURLUPART_URL, base && *base ? base : base_.c_str(), 0) ||
      curl_url_set(url.get(), fragment ? CURLUPART_FRAGMENT : CURLUPART_URL,
                   reference + (fragment ? 1 : 0), 0) ||
      curl_url_get(url.get(), CURLUPART_URL, &text, 0)) {
    return std::nullopt;
  }
  const Held<char, curl_free> address(text);
  if (std::string_view(text).size() > page_limits::longestAddress) return std::nullopt;
  return isWebAddress(text) ? std::optional<std::string>(text) : std::nullopt;
}

std::string PageResources::styleSheet(const std::string& address) {
  const Resource* resource = find(address, PageResourceKind::styleSheet);
  return resource ? resource->text : "";
}

cairo_surface_t* PageResources::picture(const char* reference, const char* base) {
  const Resource* resource = find(resolve(reference, base).value_or(""), PageResourceKind::picture);
  return resource ? resource->picture.get() : nullptr;
}

const PageResources::Resource* PageResources::find(const std::string& address,
                                                   PageResourceKind kind) {
  if (const auto known = resources_.find(address); known != resources_.end()) return &known->second;
  const PageResource wanted{kind, address};
  if (address.empty() || std::ranges::find(wanted_, wanted) != wanted_.end() ||
      wanted_.size() == page_limits::mostResources) {
    return nullptr;
  }
  wanted_.push_back(wanted);
  return nullptr;
}

void PageResources::give(const PageResource& resource, std::string_view bytes) {
  if (std::ranges::find(wanted_, resource) == wanted_.end()) return;
  Resource& kept = resources_[resource.address];
  if (resource.kind == PageResourceKind::styleSheet) {
    kept.text = bytes;
    return;
  }
  const std::optional<Bitmap> bitmap = decodePicture(bytes, {.maxPixels = maxPicturePixels});
  if (!bitmap) return;
  const double pixels = double{1} * bitmap->width * bitmap->height;
  if (pixelsHeld_ + pixels > maxPixels) return;
  pixelsHeld_ += pixels;
  kept.picture.reset(toSurface(*bitmap));
}

}  // namespace jumblix
