/*
 * Joins a picture's descriptor with its image sheet and makes display objects from frame names.
 * The constructor picks the full or half layout once, and the scale chosen with it is then applied
 * to every object. Lookups go through find, with getFrameIndex and requireFrame adding their
 * reports on top.
 */
#include "foundation/sprites/sheet_info.hpp"

#include "foundation/log.hpp"
#include "foundation/sprites/sheet_descriptor.hpp"
#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"

namespace jumblix {

SheetInfo::SheetInfo(const Platform& platform, std::string_view imagePath, Upload upload)
    : platform_(&platform), name_(imagePath), png_(imagePath) {
  std::optional<SheetDescriptor> descriptor = readSheetDescriptor(platform.files, imagePath);
  // The sheet stays empty, the scale stays 1, and both names remain the image path.
  if (!descriptor) return;

  // Without a half layout the full one is used at scale 1, even on a device that wants half-size
  // art.
  const bool halfSize = descriptor->half && platform.device.usesHalfSizeArt();
  name_ = descriptor->name;
  png_ = descriptor->png.value_or(png_);
  spriteForm_ = descriptor->png.has_value();
  spriteScale_ = halfSize ? 2 : 1;
  sheet_ = ImageSheet(platform, png_, std::move(halfSize ? *descriptor->half : descriptor->full),
                      upload);
}

std::optional<int> SheetInfo::find(std::string_view id) const {
  // Frame numbers start at 1, and the first of two equal names wins.
  for (int number = 1; number <= sheet_.numFrames(); ++number) {
    if (sheet_.frame(number)->name == id) return number;
  }
  return std::nullopt;
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view id) const {
  const std::optional<int> number = find(id);
  if (!number && spriteForm_) {
    platform_->journal.print("ERROR: In " + name_ + " there is no sprite frame named\t" +
                             std::string(id));
  }
  return number;
}

std::optional<int> SheetInfo::requireFrame(std::string_view id) const {
  const std::optional<int> number = getFrameIndex(id);
  if (!number) platform_->journal.missing(png_ + ":" + std::string(id));
  return number;
}

std::vector<int> SheetInfo::frames(const std::vector<std::string>& ids) const {
  std::vector<int> numbers;
  for (const std::string& id : ids) {
    // The result can be shorter than the list of ids, so positions in the two need not match.
    if (const std::optional<int> number = requireFrame(id)) numbers.push_back(*number);
  }
  return numbers;
}

Sprite& SheetInfo::createSingleObj(Group& parent, std::string_view id) const {
  const std::optional<int> number = requireFrame(id);
  if (!number) {
    mOut(*platform_, "ERROR: in sprite/createSingleObj called from " + name_ +
                         ". An empty group is created.---------------");
    return parent.add<Sprite>();
  }
  auto& sprite = parent.add<Sprite>(sheet_, *number);
  sprite.setScale(spriteScale_);
  return sprite;
}

Sprite& SheetInfo::createSprite(Group& parent, std::vector<Sequence> seqGroup) const {
  if (!sheet_ || seqGroup.empty()) {
    mOut(*platform_, "ERROR: in sprite/createSprite called from " + name_ +
                         ". imgSheet or sheetInfo or seqGroup are nil");
    return parent.add<Sprite>();
  }
  auto& sprite = parent.add<Sprite>(sheet_, std::move(seqGroup));
  sprite.setScale(spriteScale_);
  return sprite;
}

Image& SheetInfo::createImage(Group& parent, std::string_view id, std::optional<Size> size) const {
  // 0 lies below the first frame number and stands for an unknown name.
  const int number = requireFrame(id).value_or(0);
  if (const SheetFrame* frame = sheet_.frame(number); frame && !size) {
    // The image itself is not scaled, so the factor goes into its size: a 50 by 40 frame at scale
    // 2 gives 100 by 80. A size given by the caller is taken unchanged.
    size = {frame->size.width * spriteScale_, frame->size.height * spriteScale_};
  }
  return parent.add<Image>(sheet_, number, size);
}

}  // namespace jumblix
