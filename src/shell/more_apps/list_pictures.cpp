#include "shell/more_apps/list_pictures.hpp"

#include "foundation/services.hpp"
#include "platform/display/node.hpp"

namespace jumblix::more_apps {
namespace {

/// How far beyond the screen a picture is asked for, and kept, in screens.
constexpr double askedWithin = 1;
constexpr double keptWithin = 1.5;

Rect around(const ScreenDims& screen, double screens) {
  return screen.visibleArea().grown(screen.screenW * screens, screen.screenH * screens);
}

}  // namespace

struct ListPictures::Picture {
  Handle<Node> place;
  ImageKind kind;
  std::string id;
  Show show;
  Handle<Node> shown;
  /// Where it last came from, without its pixels.
  std::optional<ImageFile> file;
  /// An answer is on its way or has come, the picture with it or not.
  bool asked = false;
  /// Renewed as the picture goes, so that no answer on its way can bring it back.
  Lifetime asking;
};

ListPictures::ListPictures(const Services& services, AppImages& images, const Lifetime& visit)
    : services_(services), images_(images), visit_(visit), ticker_(services.frames) {
  ticker_.set(visit, [this] { update(); });
}

ListPictures::~ListPictures() = default;

void ListPictures::add(Node& place, ImageKind kind, std::string id, Show show) {
  auto picture = std::make_unique<Picture>();
  picture->place = place;
  picture->kind = kind;
  picture->id = std::move(id);
  picture->show = std::move(show);
  pictures_.push_back(std::move(picture));
}

void ListPictures::update() {
  const Rect near = around(services_.screen, askedWithin);
  const Rect far = around(services_.screen, keptWithin);
  for (const auto& picture : pictures_) {
    const Node* place = picture->place.get();
    if (!place) continue;
    const Rect bounds = place->contentBounds();
    if (!far.overlaps(bounds)) {
      if (picture->asked) giveBack(*picture);
    } else if (!picture->asked && near.overlaps(bounds)) {
      ask(*picture);
    }
  }
}

void ListPictures::ask(Picture& picture) {
  picture.asked = true;
  if (!picture.file) return fetch(picture);
  if (picture.file->isLocal()) return arrive(picture, *picture.file);
  const auto onCopy = [this, &picture](std::optional<ImageFile> file) {
    file ? arrive(picture, *file) : fetch(picture);
  };
  images_.reread(*picture.file, picture.place->size(), {picture.asking, onCopy});
}

void ListPictures::fetch(Picture& picture) {
  const auto onFile = [this, &picture](const ImageFile& file) { arrive(picture, file); };
  const Size size = picture.place->size();
  if (picture.kind == ImageKind::icon) {
    images_.getAppIcon(picture.id, size, {picture.asking, onFile});
  } else {
    images_.getBannerGraphic(picture.id, size, {picture.asking, onFile});
  }
}

void ListPictures::arrive(Picture& picture, const ImageFile& file) {
  if (!visit_.alive() || !picture.place) return;
  picture.file = ImageFile{file.path, file.folder};
  if (Node* node = picture.show(file)) picture.shown = *node;
}

void ListPictures::giveBack(Picture& picture) {
  picture.asking.renew();
  picture.asked = false;
  picture.shown.remove();
  picture.place->visible = true;
}

}  // namespace jumblix::more_apps
