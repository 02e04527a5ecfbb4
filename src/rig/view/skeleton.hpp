#pragma once

#include <array>
#include <vector>

#include "characters/ids.hpp"
#include "platform/display/group.hpp"

namespace jumblix {

struct BodyPartsPos;

/// The character's own right and left. In the front view the right limbs stand on the viewer's
/// left; in the side view they are the near ones.
enum class Limb { right = 1, left = 2 };

inline constexpr std::array bothLimbs{Limb::right, Limb::left};

/// As the appearance data names a limb's parts: "hand_right".
inline std::string partOf(std::string_view part, Limb limb) {
  return std::string(part) + (limb == Limb::right ? "_right" : "_left");
}

template <class T>
struct PerLimb {
  T right{};
  T left{};

  T& operator[](Limb limb) { return limb == Limb::right ? right : left; }
  const T& operator[](Limb limb) const { return limb == Limb::right ? right : left; }
};

/// A group of the rig that remembers where it rests.
class RigJoint : public Group {
public:
  using Group::Group;

  double neutralX = 0;
  double neutralY = 0;

  void restAt(double restX, double restY);
  void returnToRest() { setPosition({neutralX, neutralY}); }
};

struct Arm {
  Handle<RigJoint> whole;   ///< The upper arm; in the side view it also holds botGr.
  Handle<RigJoint> forBot;  ///< Front view only: carries botGr in front of the torso.
  Handle<RigJoint> botGr;
  Handle<RigJoint> handGr;
};

struct Leg {
  Handle<RigJoint> whole;
  Handle<RigJoint> botGr;
  Handle<RigJoint> footGr;
};

/// A body part is drawn by several groups in different layers, which turn and move as one.
enum class PartList { armRight, armLeft, bodyGrOut, bodyGr, torsoGr, headNeckGr, headGr };

using GroupList = std::vector<Handle<Group>>;

constexpr PartList armList(Limb limb) {
  return limb == Limb::right ? PartList::armRight : PartList::armLeft;
}

/// The tree of empty groups into which skin, clothes and face are put.
class Skeleton {
public:
  Skeleton(Group& view, CharID id, Posture posture);

  Handle<RigJoint> inside;  ///< Holds the whole body; its y is the height of a jump.
  PerLimb<Arm> arms;
  PerLimb<Leg> legs;
  Handle<RigJoint> bodyGrOut, pelvisGr, bodyGr, bodyGrFront;
  Handle<RigJoint> bodyGrOutBack, bodyGrOutFront, bodyGrBack;  ///< Side view only.
  Handle<RigJoint> torsoGr, torsoGrFront, torsoGrBack;
  Handle<RigJoint> headNeckGr, headNeckGrFront, headNeckGrBack, neckGr;
  Handle<RigJoint> headGr, headGrFront, headGrBack;
  Handle<Container> headNeckGrPatch;  ///< In the side views that need one.

  GroupList list(PartList id) const;
  /// The head layer that holds the face skin and the face.
  Group& faceLayer() const { return headFrontMost_ ? *headGrFront : *headGr; }

private:
  void buildFrontTree();
  void buildSideTree(bool needsNeckPatch);
  void addLeg(Limb limb);
  void addForearm(Limb limb, Group& parent);
  void addTrunk();
  void addFrontLayers();
  void place(const BodyPartsPos& pos, Posture posture);

  bool headFrontMost_;
};

}  // namespace jumblix
