/*
 * Fetches the sheets and pictures a page refers to and keeps them by address. A picture's
 * reference is made absolute first, while a sheet's address is taken as given. The first lookup
 * starts a request and yields nothing; a good answer fills the entry and raises news_, so the
 * caller looks again after takeNews().
 */
#include "platform/web/page_resources.hpp"

#include <curl/curl.h>

#include "platform/device/device.hpp"
#include "platform/net/network.hpp"

namespace jumblix {
namespace {

constexpr std::size_t maxResources = 48;
constexpr std::size_t maxSheetBytes = 512 << 10;
constexpr std::size_t maxPictureBytes = 4 << 20;
/// A page is a thousand pixels wide, and may be drawn at twice that.
constexpr double maxPicturePixels = 2048 * 2048;
constexpr double maxPixels = 8 << 20;
constexpr Millis timeout = 15s;

/// Cairo's pixels are premultiplied words.
cairo_surface_t* toSurface(const Bitmap& bitmap) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
  auto* word = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  if (!word) return surface;
  // Rows follow each other without padding, as a row of four-byte pixels needs none, so one
  // pointer runs through them all.
  for (const Pixel pixel : bitmap.pixels) {
    // Red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
    const std::uint32_t a = pixel.a;
    *word++ = a << 24 | (pixel.r * a / 255) << 16 | (pixel.g * a / 255) << 8 | pixel.b * a / 255;
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

void PageResources::setBase(const char* reference) {
  // Resolved from the page's address, not from an earlier base.
  base_ = resolve(reference, pageAddress_.c_str()).value_or(pageAddress_);
}

std::optional<std::string> PageResources::resolve(const char* reference, const char* base) const {
  if (!reference || !*reference) return std::nullopt;
  const Held<CURLU, curl_url_cleanup> url(curl_url());
  char* text = nullptr;
  // With an address already in the handle, curl reads the second one as relative to it.
  if (curl_url_set(url.get(), CURLUPART_URL, base && *base ? base : base_.c_str(), 0) ||
      curl_url_set(url.get(), CURLUPART_URL, reference, 0) ||
      curl_url_get(url.get(), CURLUPART_URL, &text, 0)) {
    return std::nullopt;
  }
  const Held<char, curl_free> address(text);
  return isWebAddress(text) ? std::optional<std::string>(text) : std::nullopt;
}

std::string PageResources::styleSheet(const std::string& address) {
  const Resource* resource = find(address, Kind::styleSheet);
  return resource ? resource->text : "";
}

cairo_surface_t* PageResources::picture(const char* reference, const char* base) {
  const Resource* resource = find(resolve(reference, base).value_or(""), Kind::picture);
  return resource ? resource->picture.get() : nullptr;
}

const PageResources::Resource* PageResources::find(const std::string& address, Kind kind) {
  // An entry exists from the moment it is asked for, so a failed request is not repeated and still
  // counts towards maxResources.
  if (const auto known = resources_.find(address); known != resources_.end()) return &known->second;
  if (address.empty() || resources_.size() == maxResources) return nullptr;

  // The reference outlives later insertions, since a std::map does not move its elements.
  const auto onAnswer = [this, kind, &resource = resources_[address]](const Response& response) {
    if (!response.ok()) return;
    news_ = true;
    if (kind == Kind::picture) return keepPicture(resource, response.picture);
    resource.text = response.body;
  };
  const bool isPicture = kind == Kind::picture;
  network_.get({address, timeout, isPicture ? maxPictureBytes : maxSheetBytes,
                isPicture ? maxPicturePixels : 0},
               {life_, onAnswer});
  return nullptr;
}

// Decoded off the game's thread, with the request.
void PageResources::keepPicture(Resource& resource, const std::shared_ptr<const Bitmap>& bitmap) {
  if (!bitmap) return;
  const double pixels = double{1} * bitmap->width * bitmap->height;
  // Two pictures of 2048 by 2048 fill the allowance exactly; a further one stays null.
  if (pixelsHeld_ + pixels > maxPixels) return;
  pixelsHeld_ += pixels;
  resource.picture.reset(toSurface(*bitmap));
}

}  // namespace jumblix
