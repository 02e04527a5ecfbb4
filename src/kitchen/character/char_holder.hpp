#pragma once

#include "kitchen/room_context.hpp"
#include "rig/face/face.hpp"

namespace jumblix {
class CharacterModule;
}

namespace jumblix::kitchen {

// Where the eyes go, from themselves.
inline constexpr Point towardsFridge{500, 0};
inline constexpr Point towardsBalloon{-500, 0};

/// Where the view stands during a zoom, from its rest.
struct ViewPlace {
  double dx = 0;
  double dy = 0;
  double sc = 1;
};

/// The group that carries the character behind the counter, and what the character is free to do.
class CharHolder {
public:
  CharHolder(const RoomContext& room, CharacterModule& characters);

  bool busy = false;  ///< With a trick.
  Millis lastSingTime = -50s;

  Group& group() const { return *group_; }
  CharView& view() const;
  Face& face() const;
  /// In the holder.
  Point mouth() const;
  /// From the holder's origin to the top of the head.
  double height() const { return height_; }
  const Node& glassValidArea() const { return *glassValidArea_; }

  /// Neither a trick nor a zoom has taken it away from the counter.
  bool isAtCounter() const;
  /// Whether it can eat now, and the food is within reach.
  bool checkIfFoodNearMouth(const Food& food) const;
  bool canDoRandomExpr() const;
  /// A food may also interrupt a song that has lasted a while.
  bool canReactToFood() const;
  bool canSing() const;

  /// For a food that comes near. Any other expression ends this one.
  void openMouth();
  bool hasMouthOpen() const;
  /// Only if it was opened to eat.
  void closeMouth(bool skipBody = false);

  /// Without a time the look lasts until the next one.
  void lookAt(LookTarget target, std::optional<Millis> time = {}, Callback<> onComplete = {});
  void lookAt(const Food& food, std::optional<Millis> time = {}, Callback<> onComplete = {});
  void lookAround() { lookAt(LookTarget()); }

  /// For a zoom: it slides out of the picture, and back.
  void stepAside(const ViewPlace& place, Millis time);
  void stepBack(Millis time);

private:
  void moveView(const ViewPlace& place, Millis time);

  const RoomContext& room_;
  Handle<Group> group_;
  Handle<CharView> view_;
  Point normal_;
  double height_ = 0;
  Handle<Node> glassValidArea_;
};

}  // namespace jumblix::kitchen
