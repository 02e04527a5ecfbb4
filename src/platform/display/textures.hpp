#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/files/folder.hpp"
#include "platform/platform.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

class PngRows;

/// When GL is to have a picture: in spare time from when it is loaded; in spare time once those are
/// there, for one of many that may be shown at any moment (the expressions of a face), unless it is
/// small; or only once something shows it, for one that will seldom be shown (the skin of another
/// size).
enum class Upload { ahead, afterOthers, whenShown };

/// A picture, shared by all that show it. Its pixels are decoded when they are first needed.
class Texture {
public:
  /// One whose pixels its maker supplies and replaces: a video, a web page.
  static std::shared_ptr<Texture> fromPixels(Bitmap pixels);
  void setPixels(Bitmap pixels);

  /// As it was asked for, without the art suffix.
  const std::string& path() const { return path_; }
  Size pixelSize() const { return pixelSize_; }
  /// In content units: a file of the half-size set counts double.
  Size size() const { return size_; }

  /// A resource is decoded anew for each call, so that no copy stays behind the one in GL. When it
  /// proves damaged it gives a `missing` event and one clear pixel.
  std::shared_ptr<const Bitmap> pixels() const;
  /// The same pixels a few at a time, or null when they cannot be had so.
  std::unique_ptr<PngRows> rows() const;
  /// Those of its rows that lie from `top` up to `bottom`. It decodes no further than that.
  Bitmap band(int top, int bottom) const;
  /// From the top. A sheet's sides are powers of two, so it is often empty below its last frame.
  int usedRows() const;
  /// Changes whenever the pixels are replaced, or more of them come into use.
  int revision() const { return revision_; }

  /// Whether it is to be uploaded in spare time, before it is drawn.
  bool wanted() const { return upload_ != Upload::whenShown; }
  /// By a node that shows it now or soon.
  void markShown() { upload_ = Upload::ahead; }

private:
  friend class Textures;

  /// The most eager of the ways in which its holders want it.
  void ask(Upload upload);

  std::string path_;
  Size pixelSize_;
  Size size_;
  double usedShare_ = 0;  // Of the height.
  Upload upload_ = Upload::ahead;
  int revision_ = 0;
  int loadNumber_ = 0;
  std::shared_ptr<const Bitmap> pixels_;
  std::string file_;            // Where they come from otherwise,
  Journal* journal_ = nullptr;  // and who hears if they do not.
};

class Textures {
public:
  /// `platform` may still be under construction.
  explicit Textures(const Platform& platform);
  ~Textures();

  /// A resource comes from the art set in use when that has it. A missing or damaged file gives
  /// null and a `missing` event. So does a file of another folder, which came from outside, when
  /// its header shows more pixels than suit the size at which it is to be shown, or than all such
  /// pictures may hold together.
  std::shared_ptr<Texture> load(std::string_view path, Folder folder = Folder::resources,
                                std::optional<Size> shownSize = {});
  /// Pixels that came from outside, already decoded, by the same rules as a file of another folder.
  std::shared_ptr<Texture> adopt(std::string_view path, std::shared_ptr<const Bitmap> pixels,
                                 Size shownSize);
  /// A resource of which only that share of the height, from the top, will be shown.
  std::shared_ptr<Texture> loadTop(std::string_view path, double share,
                                   Upload upload = Upload::ahead);

  /// The resources in use that are wanted, those wanted ahead first, each kind in the order in
  /// which they were loaded.
  std::vector<std::shared_ptr<Texture>> wanted() const;
  /// Of all textures that are in use, at four bytes a pixel.
  std::size_t bytes() const;

private:
  std::shared_ptr<Texture> loadResource(std::string_view path, Upload upload);
  std::shared_ptr<Texture> loadDownload(std::string_view path, Folder folder,
                                        std::optional<Size> shownSize);
  /// Whether a download of that size suits its place, and leaves room for the others.
  bool suitsDownloads(Size size, std::optional<Size> shownSize);
  std::shared_ptr<Texture> keepDownload(std::string_view path,
                                        std::shared_ptr<const Bitmap> pixels);

  const Platform& platform_;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> resources_;
  std::vector<std::weak_ptr<Texture>> downloads_;
  int numLoaded_ = 0;
};

}  // namespace jumblix
