#pragma once

#include "platform/core/callback.hpp"
#include "platform/display/image.hpp"
#include "platform/render/image_file.hpp"
#include "shell/more_apps/apps_data.hpp"

namespace jumblix::more_apps {

/// An icon or a banner: one of the game's resources, or a download and its pixels.
struct ImageFile {
  std::string path;
  Folder folder = Folder::resources;
  std::shared_ptr<const Bitmap> pixels;

  bool isLocal() const { return folder == Folder::resources; }
};

inline constexpr Size homeIconSize{220, 220};

/// Null when the file is no picture.
Image* addAppImage(Group& parent, const ImageFile& file, Size size);

/// The address with the present time as its query, so that no cache answers.
std::string withTimeStamp(const Platform& platform, const std::string& address);

/// Finds the pictures of the catalogue in force. One from the server comes with its pixels, no more
/// of them than the size at which it is to be shown needs on this screen.
class AppImages {
public:
  using Listener = Callback<void(const ImageFile&)>;
  using Answer = Callback<void(std::optional<ImageFile>)>;

  AppImages(const Services& services, const AppsData& data) : services_(services), data_(data) {}

  /// A resource is answered inside the call, and an app without that picture never.
  void getAppIcon(const std::string& id, Size shown, const Listener& listener) const;
  void getBannerGraphic(const std::string& id, Size shown, const Listener& listener) const;

  /// Whether the game has the very picture that the catalogue in force names.
  bool isBuiltIn(const std::string& id, ImageKind kind) const;
  std::optional<ImageFile> resourceOf(const std::string& id, ImageKind kind) const;
  /// Decoded off the game's thread, and kept in the temporary folder where it can be. A failure,
  /// or what is no picture, answers with nothing.
  void download(const std::string& id, ImageKind kind, Size shown, const Answer& onDone) const;
  /// A download again, from its copy in the temporary folder, also off the game's thread. Nothing
  /// when the copy is gone or spoilt.
  void reread(const ImageFile& file, Size shown, const Answer& onDone) const;

private:
  void fetch(const std::string& id, ImageKind kind, Size shown, const Listener& listener) const;
  PictureBounds boundsFor(Size shown) const;

  const Services& services_;
  const AppsData& data_;
};

}  // namespace jumblix::more_apps
