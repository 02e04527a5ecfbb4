#pragma once

#include <string>
#include <vector>

#include "foundation/sprites/sheet_info.hpp"
#include "rig/face/face_kind.hpp"

namespace jumblix {

// In place of a frame's number: the two frames that have names of their own.
inline constexpr int blinkFrame = -1;
inline constexpr int noIrisFrame = -2;

class FrameList;

/// One sheet of expression art, whose frames are numbered from 1 after a common base name.
class Kit {
public:
  Kit(const Platform& platform, FaceKind kind, std::string_view name, std::string_view base);

  const ImageSheet& sheet() const { return info_.getSheet(); }
  /// The named frames count too.
  int frameCount() const { return sheet().numFrames(); }
  bool has(int number) const { return info_.hasFrame(nameOf(number)); }
  /// Places in the sheet. A frame that the kit lacks is left out, with a `missing` event.
  std::vector<int> placesOf(const std::vector<int>& numbers) const;

  FrameList frames(const std::vector<int>& numbers) const;
  FrameList run(int from, int to) const;
  FrameList all() const;

private:
  std::string nameOf(int number) const;

  SheetInfo info_;
  std::string owner_;  // "7", or "7Side".
  std::string base_;
};

/// Frame numbers of one kit, in the order in which a sequence shows them.
class FrameList {
public:
  explicit FrameList(const Kit& kit) : kit_(&kit) {}

  FrameList& add(const std::vector<int>& numbers, int times = 1);
  /// Both ends are included. Each adds nothing when its ends lie the other way round.
  FrameList& up(int from, int to);
  FrameList& down(int from, int to);
  FrameList& holdLast(int copies);
  FrameList& dropLast(int count);
  /// Holds the last frame, goes back the same way, and holds the first.
  FrameList& appendMirror(int holdBetween, int holdAtEnd = 0);

  const Kit& kit() const { return *kit_; }
  const std::vector<int>& numbers() const { return numbers_; }

private:
  const Kit* kit_;
  std::vector<int> numbers_;
};

/// Into a pose, which is held, and out of it again.
struct Recipe {
  const Kit& kit;
  std::vector<int> frames;
  int stay = 0;
  std::vector<int> endFrames;
  int endStay = 0;

  FrameList list() const {
    return kit.frames(frames).holdLast(stay).add(endFrames).holdLast(endStay);
  }
};

}  // namespace jumblix
