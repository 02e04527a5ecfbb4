/*
 * Turns frame numbers into the names and places that a sheet knows. A Kit ties one sheet to one
 * character's view and hands out FrameLists that point back to it, whose editing calls change the
 * list in place and can be chained. Numbers become places only in placesOf, so a list has to be
 * resolved while its kit is alive.
 */
#include "rig/face/kit.hpp"

#include <fmt/format.h>

#include "foundation/folders.hpp"

namespace jumblix {
namespace {

std::string kitPath(FaceKind kind, std::string_view name) {
  const char* frontFolder =
      kind.size == FaceSize::large ? "expressions_large" : "expressions_small";
  return fmt::format("{}char{}/{}/{}/{}.png", charactersDir, charNum(kind.id),
                     postureWord(kind.posture), kind.isFront() ? frontFolder : "expressions", name);
}

}  // namespace

Kit::Kit(const Platform& platform, FaceKind kind, std::string_view name, std::string_view base)
    : info_(platform, kitPath(kind, name), Upload::afterOthers),
      owner_(fmt::format("{}{}", charNum(kind.id), kind.isFront() ? "" : "Side")),
      base_(base) {}

// Frame 3 of character 7 from the side, with the base Bored00, is Char7SideBored0003.
std::string Kit::nameOf(int number) const {
  if (number == blinkFrame) return fmt::format("w_char{}_blink", owner_);
  if (number == noIrisFrame) return fmt::format("w_char{}_noiris", owner_);
  return fmt::format("Char{}{}{:02}", owner_, base_, number);
}

std::vector<int> Kit::placesOf(const std::vector<int>& numbers) const {
  std::vector<std::string> names;
  names.reserve(numbers.size());
  for (const int number : numbers) names.push_back(nameOf(number));
  return info_.frames(names);
}

FrameList Kit::frames(const std::vector<int>& numbers) const {
  return FrameList(*this).add(numbers);
}

FrameList Kit::run(int from, int to) const {
  return FrameList(*this).up(from, to);
}

FrameList Kit::all() const {
  return run(1, frameCount());
}

FrameList& FrameList::add(const std::vector<int>& numbers, int times) {
  for (int i = 0; i < times; ++i) numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
  return *this;
}

FrameList& FrameList::up(int from, int to) {
  for (int number = from; number <= to; ++number) numbers_.push_back(number);
  return *this;
}

FrameList& FrameList::down(int from, int to) {
  for (int number = from; number >= to; --number) numbers_.push_back(number);
  return *this;
}

// The copies come on top of the frame already there: a last 5 held for 2 ends in 5, 5, 5.
FrameList& FrameList::holdLast(int copies) {
  return numbers_.empty() ? *this : add({numbers_.back()}, copies);
}

FrameList& FrameList::dropLast(int count) {
  numbers_.resize(std::max(static_cast<int>(numbers_.size()) - count, 0));
  return *this;
}

FrameList& FrameList::appendMirror(int holdBetween, int holdAtEnd) {
  // Copied before the hold is added, or the hold would be mirrored too: 1, 2, 3 with holds of 2
  // and 1 gives 1, 2, 3, 3, 3, 3, 2, 1, 1.
  const std::vector<int> back(numbers_.rbegin(), numbers_.rend());
  return holdLast(holdBetween).add(back).holdLast(holdAtEnd);
}

}  // namespace jumblix
