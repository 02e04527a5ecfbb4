/*
 * Fits the content to the screen, picks the size of the art and passes on requests to the system,
 * noting them in the journal.
 */
#include "platform/device/device.hpp"

#include <algorithm>

#include "platform/core/journal.hpp"

namespace jumblix {

Device::Device(DeviceProfile profile, ContentConfig content, Journal& journal, AddressOpener opener)
    : profile_(std::move(profile)),
      content_(std::move(content)),
      journal_(journal),
      opener_(std::move(opener)) {
  const int longSide = std::max(profile_.pixels.width, profile_.pixels.height);
  // Either shortfall is enough. With the default content, 1024 by 768 pixels give a scale of 0.5,
  // below 0.62, and so half-size art.
  if (pixelsPerUnit() < content_.fullSizeFromScale || longSide < content_.fullSizeFromPixels) {
    imageSuffix_ = content_.halfSizeSuffix;
  }
}

double Device::pixelsPerUnit() const {
  return std::min(profile_.pixels.width / content_.size.width,
                  profile_.pixels.height / content_.size.height);
}

Rect Device::visibleArea() const {
  // Worked out so that the side which fits is exactly the content's.
  const auto [width, height] = content_.size;
  // For content of 2048 by 1536 on 1920 by 1080 pixels, the height stays 1536 and the width grows
  // to about 2731, half of the surplus on each side.
  const Size visible{std::max(width, height * profile_.pixels.width / profile_.pixels.height),
                     std::max(height, width * profile_.pixels.height / profile_.pixels.width)};
  return Rect::around({width / 2, height / 2}, visible);
}

void Device::resize(PixelSize pixels) {
  // Stored before the signal, so that subscribers already see the new area.
  profile_.pixels = pixels;
  resized.emit();
}

bool Device::isBackKey(KeyEvent::Key key) const {
  if (key == KeyEvent::Key::back) return profile_.platform == "android";
  return key != KeyEvent::Key::other && profile_.simulator;
}

bool Device::openAddress(const std::string& address) {
  if (!isWebAddress(address)) return false;
  journal_.record(Journal::Type::open, address);
  // Without an opener the address counts as opened.
  return !opener_ || opener_(address);
}

void Device::hideStatusBar() {
  journal_.log("Status bar hidden");
}

void Device::enterImmersiveMode() {
  journal_.log("Immersive mode");
}

void Device::showReviewPrompt() {
  journal_.record(Journal::Type::review, profile_.store);
}

bool isWebAddress(std::string_view address) {
  // The prefix must be in lower case. Bytes are compared as unsigned, or those from 0x80 up could
  // count as negative and be refused as blanks.
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace jumblix
