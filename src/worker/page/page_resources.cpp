/*
 * Keeps what a page has asked for apart from what has come. A lookup resolves a reference to an
 * address and returns the resource if it is there; otherwise it notes the address as wanted, and
 * give() later fills it in. Inline drawings are held under their own references and are looked up
 * first. The pixel budget is shared, so rendering one picture depends on what the others hold at
 * that moment.
 */
#include "worker/page/page_resources.hpp"

#include <algorithm>

#include <curl/curl.h>

#include "platform/device/device.hpp"

namespace jumblix {
namespace {

using page_limits::mostPicturePixels;
using page_limits::mostPicturesPixels;

}  // namespace

void PageResources::setBase(const char* reference) {
  // Resolved from the page's address and not from the present base, so repeated calls do not build
  // on each other. A reference that cannot be resolved puts the base back to the page itself.
  base_ = resolve(reference, pageAddress_.c_str()).value_or(pageAddress_);
}

std::optional<std::string> PageResources::resolve(const char* reference, const char* base) const {
  if (!reference || !*reference) return std::nullopt;
  const Held<CURLU, curl_url_cleanup> url(curl_url());
  char* text = nullptr;
  // curl would take a fragment alone for a path.
  const bool fragment = reference[0] == '#';
  // Setting a URL on a handle that already holds one resolves it relatively: ../y.png from
  // /docs/x.html becomes /y.png. Each curl call returns nonzero on failure, so the chain stops at
  // the first.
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

PagePicture* PageResources::picture(const char* reference, const char* base) {
  if (reference) {
    if (const auto drawing = drawings_.find(reference); drawing != drawings_.end()) {
      // May be null for markup that made no drawing; it is still the answer, and nothing is
      // requested for it.
      return drawing->second.get();
    }
  }
  // An unresolved reference becomes the empty address, which find() never adds to the wanted list.
  const Resource* resource = find(resolve(reference, base).value_or(""), PageResourceKind::picture);
  return resource ? resource->picture.get() : nullptr;
}

cairo_surface_t* PageResources::surfaceFor(PagePicture& picture, Size place) {
  double others = 0;
  for (const auto& [address, resource] : resources_) {
    // The picture's own pixels are left out, since a new rendering replaces them. If the page may
    // hold 10 and the others hold 7, this one gets at most 3.
    if (resource.picture && resource.picture.get() != &picture)
      others += resource.picture->pixels();
  }
  for (const auto& [reference, drawing] : drawings_) {
    if (drawing && drawing.get() != &picture) others += drawing->pixels();
  }
  return picture.surfaceFor(place, std::min(mostPicturePixels, mostPicturesPixels - others));
}

const PageResources::Resource* PageResources::find(const std::string& address,
                                                   PageResourceKind kind) {
  if (const auto known = resources_.find(address); known != resources_.end()) return &known->second;
  const PageResource wanted{kind, address};
  // Wanting is noted once for each resource, and the list stops growing at its limit. It grows by
  // one at a time, so testing for equality is enough.
  if (address.empty() || std::ranges::find(wanted_, wanted) != wanted_.end() ||
      wanted_.size() == page_limits::mostResources) {
    return nullptr;
  }
  wanted_.push_back(wanted);
  return nullptr;
}

void PageResources::give(const PageResource& resource, std::string_view bytes) {
  if (std::ranges::find(wanted_, resource) == wanted_.end()) return;
  // The entry is made before decoding, so a picture that fails still counts as come and is not
  // asked for again.
  Resource& kept = resources_[resource.address];
  if (resource.kind == PageResourceKind::styleSheet) {
    kept.text = bytes;
    return;
  }
  std::unique_ptr<PagePicture> picture = PagePicture::decode(bytes, mostPicturePixels, fonts_);
  if (!picture) return;
  double held = picture->pixels();
  for (const auto& [address, other] : resources_) {
    if (other.picture) held += other.picture->pixels();
  }
  if (held <= mostPicturesPixels) kept.picture = std::move(picture);
}

void PageResources::giveDrawing(const std::string& reference, std::string_view markup) {
  // The first markup for a reference stays, even if it gave null, so pointers handed out by
  // picture() are not replaced.
  if (drawings_.contains(reference)) return;
  drawings_[reference] = PagePicture::decode(markup, mostPicturePixels, fonts_);
}

}  // namespace jumblix
