#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/debug_switches.hpp"
#include "platform/display/group.hpp"

namespace jumblix {

/// A place where a dragged body may be dropped.
struct ValidRegion {
  Rect area;  ///< In the node's parent, or in `relativeGr`. Its edges count as inside.
  /// Regions with the same id are one place: going from one to the other neither leaves nor enters.
  std::optional<std::string> valPosID;
  bool forceRelease = false;  ///< A drag that moves into it ends at once.
  Handle<Group> relativeGr;
  Handle<Group> insertGr;  ///< Only kept for the caller.
  bool sticks = true;      ///< A body that is dropped here stays here.
  std::optional<double> minRot;
  std::optional<double> maxRot;
};

/// A node's regions, and where it stands among them. They count from 1, and the first that holds
/// the node wins. onTouchDrag keeps all this up to date.
class ValidRegions : public Attachment {
public:
  explicit ValidRegions(Node& node) : node_(node) {}

  std::vector<ValidRegion> valRegs;
  bool keepPhysicsValPos = false;  ///< A body that sticks stays active.
  bool showRegion = drawValRegs;
  Callback<> enterValidArea;
  Callback<void(int region)> exitValidArea;

  std::optional<int> validPos;
  bool inValReg = false;
  bool corrPos = false;  ///< It rests in a region that it sticks to.
  bool beenPlacedOnce = false;

  std::optional<int> checkObjValidPos();

  // The steps of a drag.
  void grab();
  /// After a move, from the region that it was in before. `letGo` ends the drag.
  void moveFrom(std::optional<int> before, const std::function<void()>& letGo);
  void drop();
  /// The drag has been stopped by force.
  void interrupt();

private:
  const ValidRegion& region(int number) const { return valRegs.at(number - 1); }
  bool holdsNode(const ValidRegion& region) const;
  bool isSamePlace(std::optional<int> a, std::optional<int> b) const;
  void leave(int number);
  void draw();
  void release() override;

  Node& node_;
  Handle<Node> drawing_;
};

/// Made when it is first asked for.
ValidRegions& validRegionsOf(Node& node);

inline void addValidRegion(Node& node, ValidRegion region) {
  validRegionsOf(node).valRegs.push_back(std::move(region));
}

}  // namespace jumblix
