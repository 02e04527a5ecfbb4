#pragma once

#include <vector>

#include "platform/particles/emitter.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {
class CharView;
class SheetInfo;
}  // namespace jumblix

namespace jumblix::sports {

/// Skis or a snowboard, and the snow that they throw up. The character wears them for as long as
/// this lasts.
class SnowGear {
public:
  /// The view has its scale already.
  SnowGear(CharView& view, const SheetInfo& sheet) : view_(view), sheet_(sheet) {}

  void putOnSkis();
  void putOnBoard();

  const std::vector<Owned<Emitter>>& snowSpray() const { return spray_; }
  void setSpraying(bool on);

private:
  void addSki(Limb limb);
  void addPoles();
  Node& addPole(Group& parent, double scale);
  void addClip(Limb limb, Point offset);
  /// Under the front end of a ski or a board.
  void addSpray(const Node& runner);
  Node& wear(Group& parent, std::string_view frame, Point at, double scale = 1);
  /// Now, and whenever a change of size has put new layers on the leg.
  void keepOnLeg(Limb limb, std::function<void()> arrange);

  CharView& view_;
  const SheetInfo& sheet_;
  std::vector<Owned<Node>> pieces_;
  std::vector<Owned<Emitter>> spray_;
  Lifetime life_;
};

}  // namespace jumblix::sports
