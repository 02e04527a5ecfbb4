#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/time/frame_events.hpp"
#include "shell/more_apps/app_images.hpp"

namespace jumblix::more_apps {

/// The pictures of the list's rows and banners. Each is asked for once its place comes within a
/// screen of being shown, and given back once it is further than that again by half a screen, so
/// that a catalogue of hundreds holds no more pictures than a few screens show. One from the server
/// comes back from its copy in the temporary folder, or else from the server again.
class ListPictures {
public:
  /// Puts the picture over its place, and answers what shows it, or null when it is none.
  using Show = std::function<Node*(const ImageFile&)>;

  /// Nothing more comes once the visit has ended.
  ListPictures(const Services& services, AppImages& images, const Lifetime& visit);
  ~ListPictures();
  ListPictures(const ListPictures&) = delete;
  ListPictures& operator=(const ListPictures&) = delete;

  /// The picture takes the size of `place`, which shows again while the picture is given back.
  void add(Node& place, ImageKind kind, std::string id, Show show);

private:
  struct Picture;

  void update();
  void ask(Picture& picture);
  void fetch(Picture& picture);
  void arrive(Picture& picture, const ImageFile& file);
  static void giveBack(Picture& picture);

  const Services& services_;
  AppImages& images_;
  Owner visit_;
  std::vector<std::unique_ptr<Picture>> pictures_;
  FrameListener ticker_;
};

}  // namespace jumblix::more_apps
