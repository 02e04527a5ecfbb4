#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/geometry.hpp"
#include "platform/files/folder.hpp"
#include "platform/platform.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

/// A picture, shared by all that show it. Its pixels are decoded when they are first needed.
class Texture {
public:
  /// One whose pixels its maker supplies and replaces: a video, a web page.
  static std::shared_ptr<Texture> fromPixels(Bitmap pixels);
  void setPixels(Bitmap pixels);

  /// As it was asked for, without the art suffix.
  const std::string& path() const;
  Size pixelSize() const;
  /// In content units: a file of the half-size set counts double.
  Size size() const;
};

class Textures {
public:
  /// `platform` may still be under construction.
  explicit Textures(const Platform& platform);
  ~Textures();

  /// A resource comes from the art set in use when that has it. A missing or damaged file gives
  /// null and a `missing` event.
  std::shared_ptr<Texture> load(std::string_view path, Folder folder = Folder::resources);

  /// Of all textures that are in use, at four bytes a pixel.
  std::size_t bytes() const;
};

}  // namespace jumblix
