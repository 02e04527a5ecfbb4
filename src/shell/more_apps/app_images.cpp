/*
 * Finds the icon or banner of an app and answers with a file that addAppImage() can show. fetch()
 * answers at once with a built-in picture when the catalogue names the same one, and otherwise
 * goes to download(), with the built-in picture as the fallback. download() rereads a copy listed
 * in kept_, joins a transfer already in downloads_, or starts a new one. Whatever its source, a
 * downloaded picture is decoded for the size its asker gave, so one transfer can serve several
 * sizes.
 */
#include "shell/more_apps/app_images.hpp"

#include "foundation/log.hpp"
#include "foundation/screen_dims.hpp"
#include "foundation/services.hpp"
#include "platform/core/background.hpp"
#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/display/group.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/files.hpp"
#include "platform/net/network.hpp"
#include "platform/outside/picture_job.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::more_apps {
namespace {

constexpr Millis downloadTimeout = 5s;
// 4 MiB, the limit for a download and equally for reading its copy back.
constexpr std::size_t maxImageBytes = 4 << 20;
/// Twice as sharp each way as a banner at full size, about. Where it is shown may allow fewer.
constexpr double maxImagePixels = 2048 * 2048;

/// An app's key comes from the server, and becomes the name of a file.
bool isPlainFileName(std::string_view name) {
  // Refuses a leading dot, and so "..", as well as both slashes and control characters, so that
  // the name cannot lead to another folder. The bytes are compared as unsigned, since as negative
  // numbers those of accented letters would count as control characters.
  return !name.starts_with('.') && std::ranges::none_of(name, [](unsigned char c) {
    return c < ' ' || c == '/' || c == '\\';
  });
}

}  // namespace

Image* addAppImage(Group& parent, const ImageFile& file, Size size) {
  auto& image = file.pixels ? parent.add<Image>(file.path, file.pixels, size)
                            : parent.add<Image>(file.path, size, file.folder);
  if (image.loaded()) return &image;
  // The failed image is already in the parent, so it is taken out before null is returned.
  image.remove();
  return nullptr;
}

// The address must not have a query yet, because the question mark is added in any case.
std::string withTimeStamp(const Platform& platform, const std::string& address) {
  return address + "?timeStamp=" + std::to_string(platform.clock.unixTime());
}

void AppImages::getAppIcon(const std::string& id, Size shown, const Listener& listener) {
  fetch(id, ImageKind::icon, shown, listener);
}

void AppImages::getBannerGraphic(const std::string& id, Size shown, const Listener& listener) {
  if (data_.isRemote() && isBuiltIn(id, ImageKind::banner)) {
    mOut(services_, "Local banner " + id + " matches remote and is used instead");
  }
  fetch(id, ImageKind::banner, shown, listener);
}

void AppImages::fetch(const std::string& id, ImageKind kind, Size shown, const Listener& listener) {
  const Catalogue& data = data_.current();
  // In these cases the listener is never called, so a caller must not wait for an answer.
  if (!data_.isListed(id) || data.imageOf(id, kind).empty() || data.graphicsDir.empty()) return;

  const std::optional<ImageFile> resource = resourceOf(id, kind);
  // The resource is sure to be there: isBuiltIn() is true only when the built-in catalogue names a
  // file, which is also the condition of resourceOf().
  if (isBuiltIn(id, kind)) return listener(*resource);
  // After a failed download the game's older picture is shown, if it has one. With neither, the
  // listener hears nothing.
  download(id, kind, shown, {listener.owner(), [resource, listener](std::optional<ImageFile> file) {
                               if (file || resource) listener(file ? *file : *resource);
                             }});
}

// Compares file names only. If the game has a.png and the catalogue in force names b.png, this is
// false and b.png is downloaded.
bool AppImages::isBuiltIn(const std::string& id, ImageKind kind) const {
  const std::string& own = data_.builtIn().imageOf(id, kind);
  return !own.empty() && own == data_.current().imageOf(id, kind);
}

std::optional<ImageFile> AppImages::resourceOf(const std::string& id, ImageKind kind) const {
  const std::string& fileName = data_.builtIn().imageOf(id, kind);
  return fileName.empty() ? std::nullopt : std::optional(ImageFile{builtInDir + fileName});
}

void AppImages::download(const std::string& id, ImageKind kind, Size shown, const Answer& onDone) {
  const Catalogue& data = data_.current();
  const std::string address = withTimeStamp(services_, data.graphicsDir + data.imageOf(id, kind));
  if (!isPlainFileName(id) || !isWebAddress(address)) return onDone(std::nullopt);

  const std::string name = id + (kind == ImageKind::icon ? "_icon.png" : "_banner.jpg");
  if (kept_.contains(name)) {
    // Its download ended while nobody waited for it.
    const ImageFile copy{name, Folder::temporary};
    return reread(copy, shown, {onDone.owner(), [this, id, kind, shown, copy, onDone](auto file) {
                                  if (file) return onDone(file);
                                  // Forgotten before the new call, which would otherwise find the
                                  // same copy again instead of going to the server.
                                  kept_.erase(copy.path);
                                  download(id, kind, shown, onDone);
                                }});
  }
  // A second request for the same name only joins the list, with its own bounds. It is entered
  // before the transfer starts, since arrived() looks the name up and throws if it is not there.
  const auto [under, isNew] = downloads_.try_emplace(name);
  under->second.waiting.emplace_back(onDone, boundsFor(shown));
  if (!isNew) return;
  services_.network.download(
      {address, downloadTimeout, maxImageBytes}, Folder::temporary, name,
      {life_, [this, name](const Response& response) { arrived(name, response); }});
}

void AppImages::arrived(const std::string& name, const Response& response) {
  // Taken out of the map before anyone is answered, so that a listener which asks for the same
  // picture again does not join a transfer that is over.
  const Download download = std::move(downloads_.at(name));
  downloads_.erase(name);
  if (response.kept) kept_.insert(name);
  for (const auto& [onDone, bounds] : download.waiting) {
    // An answer whose owner has gone is empty, and its decoding is spared.
    if (!onDone) continue;
    if (!response.ok()) {
      onDone(std::nullopt);
    } else {
      decode(name, response.body, bounds, onDone);
    }
  }
}

void AppImages::decode(const std::string& name, std::string_view bytes, const PictureBounds& bounds,
                       const Answer& onDone) const {
  const auto onPicture = [this, name, onDone](std::shared_ptr<const Bitmap> picture) {
    if (!picture) {
      services_.journal.missing(name);
      return onDone(std::nullopt);
    }
    onDone(ImageFile{name, Folder::temporary, std::move(picture)});
  };
  decodePicture(services_.workers, bytes, bounds, {onDone.owner(), onPicture});
}

void AppImages::reread(const ImageFile& file, Size shown, const Answer& onDone) const {
  if (file.isLocal()) return onDone(std::nullopt);
  // Whatever has come to stand in the temporary folder is read as outside input.
  const auto onBytes = [this, file, bounds = boundsFor(shown),
                        onDone](std::optional<std::string> bytes) {
    if (!bytes) return onDone(std::nullopt);
    const auto onPicture = [file, onDone](std::shared_ptr<const Bitmap> picture) {
      if (!picture) return onDone(std::nullopt);
      onDone(ImageFile{file.path, file.folder, std::move(picture)});
    };
    decodePicture(services_.workers, *bytes, bounds, {onDone.owner(), onPicture});
  };
  const std::optional<std::string> path = services_.files.locate(file.folder, file.path);
  if (!path) return onDone(std::nullopt);
  // The job has its own copy of the path, as the local one ends with this call. The bounds were
  // worked out beforehand too, so the job touches no member of this object.
  services_.background.run<std::optional<std::string>>(
      [path = *path] { return readPlainFile(path, maxImageBytes); }, {onDone.owner(), onBytes});
}

// Turns a size in the game's units into screen pixels: at a ratio of 0.5, an icon of 220 by 220
// needs 110 by 110. The first value is a ceiling whatever the size.
PictureBounds AppImages::boundsFor(Size shown) const {
  const double pixelsPerUnit = services_.screen.dynamicContentRatio;
  return {maxImagePixels, Size{shown.width * pixelsPerUnit, shown.height * pixelsPerUnit}};
}

}  // namespace jumblix::more_apps
