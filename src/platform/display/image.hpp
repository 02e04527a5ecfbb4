#pragma once

#include "platform/display/graphic.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/files/folder.hpp"

namespace jumblix {

/// A still picture. Without a size it has that of its full-size file, or of its frame. When the
/// file is missing or damaged it shows nothing, and so does a download of far more pixels than its
/// size needs.
class Image : public Graphic {
public:
  Image(Birth birth, std::string_view path, std::optional<Size> size = {},
        Folder folder = Folder::resources);
  Image(Birth birth, const ImageSheet& sheet, int frame, std::optional<Size> size = {});
  /// Of pixels that came from outside, named `path`, under the rules of a download.
  Image(Birth birth, std::string_view path, std::shared_ptr<const Bitmap> pixels, Size size);

  bool loaded() const;

  void paint(Painter& painter) const override;
  NodeDescription describe() const override;

private:
  void onFree() override;

  std::shared_ptr<Texture> texture_;  // Of a whole file,
  ImageSheet sheet_;                  // or else these two.
  int frame_ = 0;
};

}  // namespace jumblix
