#pragma once

#include <map>
#include <string>

#include "platform/display/group.hpp"
#include "sports/gym/wall_clock.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix {
struct Services;
}

namespace jumblix::sports {

struct PropPlace {
  double x = 0;
  double y = 0;
  double sc = 1;
  double rot = 0;
  double anchorX = 0.5;
  double anchorY = 0.5;
  double alpha = 1;
  bool hideShadow = false;
  bool visibleOnDemo = false;
};

/// The gym's furniture, made once for a visit and lent to one sport after the other. A second and a
/// third copy of a prop are named with "_2" and "_3".
class GymProps {
public:
  GymProps(const Services& services, Group& room);

  /// Shows the prop at the front of the group. The "floor" keeps its own place. An unknown name
  /// gives a log line and an empty group.
  Node& placeGymGraphic(std::string_view name, Group& group, const PropPlace& place = {});
  /// A picture that belongs to the caller.
  Sprite& createGymImage(Group& parent, std::string_view frame,
                         const ImageSettings& settings = {}) const {
    return createSheetImage(sheet_, parent, frame, settings);
  }

  /// Takes every prop back: hidden, upright, and without its body, tweens and listeners.
  void resetAll();

private:
  struct Prop {
    Handle<Node> node;
    Handle<Node> shadow;
  };

  void add(std::string name, Node& node);
  /// A group whose first piece is its shadow.
  Group& addShadowed(const std::string& name, std::string_view frame, const ImageSettings& shadow);
  void addFloor();
  void addChain();
  void addClock();
  void addDipBar(std::string name);
  void addPullupBar();

  const Services& services_;
  Handle<Group> room_;
  SheetInfo sheet_;
  std::map<std::string, Prop, std::less<>> props_;
  std::optional<WallClock> clock_;
};

}  // namespace jumblix::sports
