/*
 * Finds pictures, decodes them and keeps account of those in use. Both lists hold weak pointers,
 * so a texture dies with its last outside holder. For a resource only the image size is read at
 * loading, and pixels() decodes the file anew at each call; a download is decoded before it
 * becomes a texture, keeps its pixels and has to fit a budget first. upload_ and loadNumber_
 * settle the order in which wanted() lists resources, and revision_ tells users of a texture that
 * its pixels or used rows have changed.
 */
#include "platform/display/textures.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/files/files.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/png_rows.hpp"

namespace jumblix {
namespace {

// The suffix goes before the last dot: "a/b.png" with "-x" becomes "a/b-x.png". Without a dot
// rfind() gives npos, which std::min turns into the end of the string; insert() would throw on
// npos itself.
std::string withSuffix(std::string_view path, std::string_view suffix) {
  return std::string(path).insert(std::min(path.rfind('.'), path.size()), suffix);
}

/// A picture from outside may be twice as sharp each way as the full-size art, or a megapixel.
constexpr double sharpness = 2;
constexpr double leastPixels = 1 << 20;
/// Those of all pictures from outside that are in use: as many as a few screens show, or 32 MB.
constexpr double screensOfDownloads = 3;
constexpr double leastDownloadedBytes = 32 << 20;

// Counted from the size alone, so a resource counts in full even while no decoded copy of it is
// held here. An expired texture counts nothing.
std::size_t bytesOf(const std::weak_ptr<Texture>& texture) {
  const auto held = texture.lock();
  if (!held) return 0;
  const auto [width, height] = held->pixelSize();
  return static_cast<std::size_t>(width * height) * sizeof(Pixel);
}

}  // namespace

std::shared_ptr<Texture> Texture::fromPixels(Bitmap pixels) {
  auto texture = std::make_shared<Texture>();
  texture->setPixels(std::move(pixels));
  return texture;
}

void Texture::setPixels(Bitmap pixels) {
  size_ = pixelSize_ = {static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
  // A new bitmap rather than new contents for the old one: whoever still holds the result of an
  // earlier pixels() keeps an unchanged picture.
  pixels_ = std::make_shared<Bitmap>(std::move(pixels));
  ++revision_;
}

std::shared_ptr<const Bitmap> Texture::pixels() const {
  if (pixels_ && !pixels_->pixels.empty()) return pixels_;
  // journal_ is set just for resources, so it also marks the textures that have a file to read.
  // Pixels that were supplied but are empty skip this and give the clear pixel without an event.
  if (!pixels_ && journal_) {
    if (auto decoded = readImage(file_)) return std::make_shared<Bitmap>(std::move(*decoded));
    journal_->missing(path_);
  }
  return std::make_shared<Bitmap>(Bitmap::filled(1, 1));
}

std::unique_ptr<PngRows> Texture::rows() const {
  if (pixels_) return nullptr;
  return PngRows::open(file_, static_cast<int>(pixelSize_.width),
                       static_cast<int>(pixelSize_.height));
}

// The bottom is cut to the picture's height, and an empty range gives an empty bitmap. The top is
// used as it comes, so it must not be negative.
Bitmap Texture::band(int top, int bottom) const {
  const int width = static_cast<int>(pixelSize_.width);
  bottom = std::min(bottom, static_cast<int>(pixelSize_.height));
  if (top >= bottom) return {};

  Bitmap band = Bitmap::filled(width, bottom - top);
  const std::unique_ptr<PngRows> file = rows();
  // A read that fails halfway may leave some rows filled; the copy below then overwrites the whole
  // band.
  if (file && file->skip(top) && file->read(band.pixels)) return band;

  const std::shared_ptr<const Bitmap> whole = pixels();
  // For a damaged file pixels() gives a single clear pixel, which must not be copied from as if it
  // had all the rows. With a width of 100, the band from 20 to 30 is 1000 pixels, starting at
  // pixel 2000.
  if (whole->width != width || whole->height < bottom) return {};
  std::copy_n(whole->pixels.begin() + std::ptrdiff_t{top} * width, band.pixels.size(),
              band.pixels.begin());
  return band;
}

void Texture::ask(Upload upload) {
  // Decoded in the frame that first shows it, so small a picture costs a millisecond or two.
  constexpr double quickToDecode = 0.5e6;  // Pixels.
  // At 700 by 700, or 490,000 pixels, a picture waits until it is shown; at 1024 by 512, or
  // 524,288, it stays in the queue.
  if (upload == Upload::afterOthers && pixelSize_.width * pixelSize_.height < quickToDecode) {
    upload = Upload::whenShown;
  }
  // Relies on the order of the enumerators, the most eager first. A later request can hasten an
  // upload but never put it off.
  upload_ = std::min(upload_, upload);
}

int Texture::usedRows() const {
  // A margin for the filters, in whole texels of the smallest mipmap.
  constexpr double block = 8;
  // A share of 0.3 of 1024 rows is 307.2, or 38.4 blocks; rounded up and with one more that is 40
  // blocks, or 320 rows. A share of 1 would give 1032, hence the cap at the height.
  const double rows = (std::ceil(usedShare_ * pixelSize_.height / block) + 1) * block;
  return static_cast<int>(std::min(rows, pixelSize_.height));
}

Textures::Textures(const Platform& platform) : platform_(platform) {}

Textures::~Textures() = default;

std::shared_ptr<Texture> Textures::load(std::string_view path, Folder folder,
                                        std::optional<Size> shownSize) {
  if (folder == Folder::resources) return loadTop(path, 1);
  auto texture = loadDownload(path, folder, shownSize);
  if (!texture) platform_.journal.missing(path);
  return texture;
}

std::shared_ptr<Texture> Textures::loadTop(std::string_view path, double share, Upload upload) {
  auto texture = loadResource(path, upload);
  if (!texture) {
    platform_.files.lacks(path);
  } else if (share > texture->usedShare_) {
    texture->usedShare_ = share;
    ++texture->revision_;
  }
  return texture;
}

std::shared_ptr<Texture> Textures::loadResource(std::string_view path, Upload upload) {
  if (const auto known = resources_.find(path); known != resources_.end()) {
    // An entry outlives its texture. When the lock fails, the file is looked up again and the
    // entry replaced below.
    if (auto texture = known->second.lock()) {
      texture->ask(upload);
      return texture;
    }
  }

  auto texture = std::make_shared<Texture>();
  const auto use = [&](std::string_view name, double unitsPerPixel) {
    const std::string file = platform_.files.locate(Folder::resources, name).value_or("");
    const std::optional<Size> pixels = readImageSize(file);
    if (!pixels) return;
    // Halving rounds an odd size, so the full-size file has the say.
    if (texture->file_.empty()) {
      // If the full-size file is 101 wide and its half is 51, the size stays 101 and not 102. The
      // second call still replaces pixelSize_ and file_, so the smaller file is the one decoded.
      // Either file alone is enough.
      texture->size_ = {pixels->width * unitsPerPixel, pixels->height * unitsPerPixel};
    }
    texture->pixelSize_ = *pixels;
    texture->file_ = file;
  };
  use(path, 1);
  if (platform_.device.usesHalfSizeArt()) use(withSuffix(path, platform_.device.imageSuffix()), 2);
  if (texture->file_.empty()) return nullptr;

  // A new texture starts as `ahead`, the least value, from which the std::min in ask() could never
  // move it.
  texture->upload_ = Upload::whenShown;
  texture->ask(upload);
  texture->path_ = path;
  texture->loadNumber_ = ++numLoaded_;
  texture->journal_ = &platform_.journal;
  resources_[texture->path_] = texture;
  return texture;
}

// Such a file may be broken anywhere, or be replaced later: it is read whole, and never shared.
// A few hundred kilobytes of it can hold a gigabyte of pixels, so its header is read first.
std::shared_ptr<Texture> Textures::loadDownload(std::string_view path, Folder folder,
                                                std::optional<Size> shownSize) {
  const std::string file = platform_.files.locate(folder, path).value_or("");
  const std::optional<Size> size = readImageSize(file);
  if (!size || !suitsDownloads(*size, shownSize)) return nullptr;
  std::optional<Bitmap> pixels = readImage(file);
  if (!pixels) return nullptr;
  return keepDownload(path, std::make_shared<const Bitmap>(std::move(*pixels)));
}

std::shared_ptr<Texture> Textures::adopt(std::string_view path,
                                         std::shared_ptr<const Bitmap> pixels, Size shownSize) {
  const Size size{static_cast<double>(pixels->width), static_cast<double>(pixels->height)};
  if (suitsDownloads(size, shownSize)) return keepDownload(path, std::move(pixels));
  // load() reports for loadDownload(), but nobody does so for this path.
  platform_.journal.missing(path);
  return nullptr;
}

bool Textures::suitsDownloads(Size size, std::optional<Size> shownSize) {
  const Size shown = shownSize.value_or(Size{});
  // Shown at 1000 by 800, a picture may have 3.2 million pixels. At 100 by 100 the rule would give
  // 40,000, so the megapixel applies, as it does when no size is given.
  const double suited = std::max(leastPixels, shown.width * shown.height * sharpness * sharpness);
  // Dropped here, so that the list does not grow with each download of a long session.
  std::erase_if(downloads_, [](const auto& download) { return download.expired(); });
  std::size_t held = 0;
  for (const auto& download : downloads_) held += bytesOf(download);
  const double bytes = size.width * size.height * sizeof(Pixel);
  const PixelSize screen = platform_.device.profile().pixels;
  // Three screens of 1920 by 1080 take about 24.9 million bytes, so the 32 MB apply; three of 3840
  // by 2160 allow about 99.5 million.
  const double most = std::max(leastDownloadedBytes,
                               screensOfDownloads * screen.width * screen.height * sizeof(Pixel));
  return bytes <= suited * sizeof(Pixel) && static_cast<double>(held) + bytes <= most;
}

std::shared_ptr<Texture> Textures::keepDownload(std::string_view path,
                                                std::shared_ptr<const Bitmap> pixels) {
  auto texture = std::make_shared<Texture>();
  texture->size_ = texture->pixelSize_ = {static_cast<double>(pixels->width),
                                          static_cast<double>(pixels->height)};
  texture->pixels_ = std::move(pixels);
  texture->path_ = path;
  downloads_.push_back(texture);
  return texture;
}

std::vector<std::shared_ptr<Texture>> Textures::wanted() const {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const auto& [path, texture] : resources_) {
    // The locked pointer goes into the result, so a texture cannot vanish while the list is sorted
    // or used.
    if (auto held = texture.lock(); held && held->wanted()) textures.push_back(std::move(held));
  }
  std::ranges::sort(textures, {}, [](const auto& texture) {
    return std::pair(texture->upload_, texture->loadNumber_);
  });
  return textures;
}

std::size_t Textures::bytes() const {
  std::size_t sum = 0;
  for (const auto& [path, texture] : resources_) sum += bytesOf(texture);
  for (const auto& texture : downloads_) sum += bytesOf(texture);
  return sum;
}

}  // namespace jumblix
