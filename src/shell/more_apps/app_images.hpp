#pragma once

#include <map>
#include <set>

#include "platform/core/callback.hpp"
#include "platform/display/image.hpp"
#include "platform/render/image_file.hpp"
#include "shell/more_apps/apps_data.hpp"

namespace jumblix {
struct Response;
}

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
  void getAppIcon(const std::string& id, Size shown, const Listener& listener);
  void getBannerGraphic(const std::string& id, Size shown, const Listener& listener);

  /// Whether the game has the very picture that the catalogue in force names.
  bool isBuiltIn(const std::string& id, ImageKind kind) const;
  std::optional<ImageFile> resourceOf(const std::string& id, ImageKind kind) const;
  /// Decoded in a worker, and kept in the temporary folder where it can be. A failure, or what
  /// is no picture, answers with nothing. A download goes on to its end, and keeps its copy, though
  /// all that asked for it have gone: only their decoding is given up. So a picture is asked of
  /// the server once, however often its row comes and goes.
  void download(const std::string& id, ImageKind kind, Size shown, const Answer& onDone);
  /// A download again, from its copy in the temporary folder, read off the game's thread and
  /// decoded in a worker. Nothing when the copy is gone or spoilt, or no longer a plain file.
  void reread(const ImageFile& file, Size shown, const Answer& onDone) const;

private:
  /// One that is under way, and those that wait for it.
  struct Download {
    std::vector<std::pair<Answer, PictureBounds>> waiting;
  };

  void fetch(const std::string& id, ImageKind kind, Size shown, const Listener& listener);
  void arrived(const std::string& name, const Response& response);
  void decode(const std::string& name, std::string_view bytes, const PictureBounds& bounds,
              const Answer& onDone) const;
  PictureBounds boundsFor(Size shown) const;

  const Services& services_;
  const AppsData& data_;
  std::map<std::string, Download> downloads_;  ///< By the name of their copy.
  std::set<std::string> kept_;                 ///< Copies that have been written whole.
  Lifetime life_;
};

}  // namespace jumblix::more_apps
