#pragma once

#include "platform/core/callback.hpp"
#include "platform/display/image.hpp"
#include "shell/more_apps/apps_data.hpp"

namespace jumblix::more_apps {

/// An icon or a banner: one of the game's resources, or a download and its pixels.
struct ImageFile {
  std::string path;
  Folder folder = Folder::resources;
  std::shared_ptr<const Bitmap> pixels;

  bool isLocal() const { return folder == Folder::resources; }
};

/// Null when the file is no picture.
Image* addAppImage(Group& parent, const ImageFile& file, Size size);

/// The address with the present time as its query, so that no cache answers.
std::string withTimeStamp(const Platform& platform, const std::string& address);

/// Finds the pictures of the catalogue in force.
class AppImages {
public:
  using Listener = Callback<void(const ImageFile&)>;

  AppImages(const Services& services, const AppsData& data) : services_(services), data_(data) {}

  /// A resource is answered inside the call, and an app without that picture never.
  void getAppIcon(const std::string& id, const Listener& listener) const;
  void getBannerGraphic(const std::string& id, const Listener& listener) const;

  /// Whether the game has the very picture that the catalogue in force names.
  bool isBuiltIn(const std::string& id, ImageKind kind) const;
  std::optional<ImageFile> resourceOf(const std::string& id, ImageKind kind) const;
  /// Into the temporary folder, and decoded off the game's thread. A failure, or what is no
  /// picture, answers with nothing.
  void download(const std::string& id, ImageKind kind,
                const Callback<void(std::optional<ImageFile>)>& onDone) const;

private:
  void fetch(const std::string& id, ImageKind kind, const Listener& listener) const;

  const Services& services_;
  const AppsData& data_;
};

}  // namespace jumblix::more_apps
