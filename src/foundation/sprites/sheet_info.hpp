#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"

namespace jumblix {

/// A packed sheet and the names of its frames, which a descriptor beside the picture gives:
/// "oven.png" has "oven.sheet.json". What is made from it outlives it.
///
///   const SheetInfo sheet(services, "kitchen/oven.png");
///   Sprite& door = sheet.createSingleObj(group, "door");
///
/// A descriptor in the sprite form has a frame set for each art set, and under the half-size art
/// its sprites start at scale 2. A plain one has one set, and its sprites always start at scale 1.
class SheetInfo {
public:
  /// A missing or damaged descriptor gives a `missing` event and a sheet without frames.
  SheetInfo(const Platform& platform, std::string_view imagePath, Upload upload = Upload::ahead);

  const std::string& name() const { return name_; }
  const std::string& png() const { return png_; }
  /// In the art set in use.
  const ImageSheet& getSheet() const { return sheet_; }
  /// What makes a frame cover the same content units in either art set.
  double spriteScale() const { return spriteScale_; }

  /// From 1. For a name that it lacks, the sprite form also prints an error.
  std::optional<int> getFrameIndex(std::string_view id) const;
  bool hasFrame(std::string_view id) const { return find(id).has_value(); }
  /// For a Sequence. A name that it lacks is left out, with a `missing` event.
  std::vector<int> frames(const std::vector<std::string>& ids) const;

  /// Shows that frame. An unknown name gives an empty sprite and a `missing` event.
  Sprite& createSingleObj(Group& parent, std::string_view id) const;
  /// Stands on the first picture of the first sequence. Without any, it is empty.
  Sprite& createSprite(Group& parent, std::vector<Sequence> seqGroup) const;
  /// A still of that frame, of the size given or else its own, and always at scale 1.
  Image& createImage(Group& parent, std::string_view id, std::optional<Size> size = {}) const;

private:
  std::optional<int> find(std::string_view id) const;
  std::optional<int> requireFrame(std::string_view id) const;

  const Platform* platform_;
  std::string name_;
  std::string png_;
  ImageSheet sheet_;
  bool spriteForm_ = false;
  double spriteScale_ = 1;
};

/// For a sheet of which only one frame is needed.
inline Sprite& createSingleObj(Group& parent, std::string_view imagePath, std::string_view id) {
  return SheetInfo(parent.platform(), imagePath).createSingleObj(parent, id);
}

/// How long so many frames last.
constexpr Millis gTime(double frames = 20, double rate = framesPerSecond) {
  return Millis{1000 * frames / rate};
}

}  // namespace jumblix
