#include "shell/more_apps/app_images.hpp"

#include "foundation/log.hpp"
#include "foundation/screen_dims.hpp"
#include "foundation/services.hpp"
#include "platform/core/background.hpp"
#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/display/group.hpp"
#include "platform/files/files.hpp"
#include "platform/net/network.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::more_apps {
namespace {

constexpr Millis downloadTimeout = 5s;
constexpr std::size_t maxImageBytes = 4 << 20;
/// Twice as sharp each way as a banner at full size, about. Where it is shown may allow fewer.
constexpr double maxImagePixels = 2048 * 2048;

/// An app's key comes from the server, and becomes the name of a file.
bool isPlainFileName(std::string_view name) {
  return !name.starts_with('.') && std::ranges::none_of(name, [](unsigned char c) {
    return c < ' ' || c == '/' || c == '\\';
  });
}

}  // namespace

Image* addAppImage(Group& parent, const ImageFile& file, Size size) {
  auto& image = file.pixels ? parent.add<Image>(file.path, file.pixels, size)
                            : parent.add<Image>(file.path, size, file.folder);
  if (image.loaded()) return &image;
  image.remove();
  return nullptr;
}

std::string withTimeStamp(const Platform& platform, const std::string& address) {
  return address + "?timeStamp=" + std::to_string(platform.clock.unixTime());
}

void AppImages::getAppIcon(const std::string& id, Size shown, const Listener& listener) const {
  fetch(id, ImageKind::icon, shown, listener);
}

void AppImages::getBannerGraphic(const std::string& id, Size shown,
                                 const Listener& listener) const {
  if (data_.isRemote() && isBuiltIn(id, ImageKind::banner)) {
    mOut(services_, "Local banner " + id + " matches remote and is used instead");
  }
  fetch(id, ImageKind::banner, shown, listener);
}

void AppImages::fetch(const std::string& id, ImageKind kind, Size shown,
                      const Listener& listener) const {
  const Catalogue& data = data_.current();
  if (!data_.isListed(id) || data.imageOf(id, kind).empty() || data.graphicsDir.empty()) return;

  const std::optional<ImageFile> resource = resourceOf(id, kind);
  if (isBuiltIn(id, kind)) return listener(*resource);
  download(id, kind, shown, {listener.owner(), [resource, listener](std::optional<ImageFile> file) {
                               if (file || resource) listener(file ? *file : *resource);
                             }});
}

bool AppImages::isBuiltIn(const std::string& id, ImageKind kind) const {
  const std::string& own = data_.builtIn().imageOf(id, kind);
  return !own.empty() && own == data_.current().imageOf(id, kind);
}

std::optional<ImageFile> AppImages::resourceOf(const std::string& id, ImageKind kind) const {
  const std::string& fileName = data_.builtIn().imageOf(id, kind);
  return fileName.empty() ? std::nullopt : std::optional(ImageFile{builtInDir + fileName});
}

void AppImages::download(const std::string& id, ImageKind kind, Size shown,
                         const Answer& onDone) const {
  const Catalogue& data = data_.current();
  const std::string address = withTimeStamp(services_, data.graphicsDir + data.imageOf(id, kind));
  if (!isPlainFileName(id) || !isWebAddress(address)) return onDone(std::nullopt);

  const std::string name = id + (kind == ImageKind::icon ? "_icon.png" : "_banner.jpg");
  const auto onAnswer = [name, onDone, &journal = services_.journal](const Response& response) {
    if (response.ok() && !response.picture) journal.missing(name);
    if (!response.ok() || !response.picture) return onDone(std::nullopt);
    onDone(ImageFile{name, Folder::temporary, response.picture});
  };
  const PictureBounds bounds = boundsFor(shown);
  services_.network.download(
      {address, downloadTimeout, maxImageBytes, bounds.maxPixels, bounds.fit}, Folder::temporary,
      name, {onDone.owner(), onAnswer});
}

void AppImages::reread(const ImageFile& file, Size shown, const Answer& onDone) const {
  const std::optional<std::string> path = services_.files.locate(file.folder, file.path);
  if (!path || file.isLocal()) return onDone(std::nullopt);
  services_.background.run<std::optional<Bitmap>>(
      [path = *path, bounds = boundsFor(shown)] { return readPicture(path, bounds); },
      {onDone.owner(), [file, onDone](std::optional<Bitmap> pixels) {
         if (!pixels) return onDone(std::nullopt);
         onDone(
             ImageFile{file.path, file.folder, std::make_shared<const Bitmap>(std::move(*pixels))});
       }});
}

PictureBounds AppImages::boundsFor(Size shown) const {
  const double pixelsPerUnit = services_.screen.dynamicContentRatio;
  return {maxImagePixels, Size{shown.width * pixelsPerUnit, shown.height * pixelsPerUnit}};
}

}  // namespace jumblix::more_apps
