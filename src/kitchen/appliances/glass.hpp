#pragma once

#include "kitchen/food_catalogue.hpp"
#include "platform/display/group.hpp"

namespace jumblix {
class CharView;
struct Services;
}  // namespace jumblix

namespace jumblix::kitchen {

struct KitchenArt;
struct RoomState;

/// How far in from its edges a drink is lit along the top and shaded on the lower right, alike in
/// the blender's jar and in the glass.
inline constexpr double drinkRim = 14;

struct Drink {
  Color color;
  double size = 0;    ///< In whole foods.
  double weight = 0;  ///< What all of it adds.
  Reaction reactionNum = Reaction::neutral;
};

struct DrinkReactionParams {
  Reaction reactionNum = Reaction::neutral;
  bool onLook = false;
  Callback<> onComplete;
};

/// The character, as the glass sees it.
class Drinker {
public:
  virtual CharView& charObj() const = 0;
  /// An unseen circle beside the view, in its holder. The straw's tip must be within its bounds.
  virtual const Node& glassValidArea() const = 0;

  virtual bool charCanDrink() const = 0;
  virtual bool canDoRandomExpr() const = 0;
  /// Draws the chance.
  virtual bool willReactOnFillGlass() = 0;

  virtual void onStartDrink() = 0;
  virtual void reactToDrink(const DrinkReactionParams& params) = 0;
  /// At the end of every sip.
  virtual void affectWeightOnConsume(double weightConsumed) = 0;

protected:
  ~Drinker() = default;
};

/// All of it outlives the glass.
struct GlassParams {
  const Services& services;
  const KitchenArt& art;
  const RoomState& state;
  Drinker& drinker;
  /// Empty, and standing at the glass's home on the counter. It is the node that is dragged.
  Group& group;
};

/// The glass with its straw, as the room sees it.
class Glass {
public:
  virtual ~Glass() = default;

  /// From 0 to 100.
  virtual double quantity() const = 0;
  /// Replaces what it holds.
  virtual void fill(const Drink& drink) = 0;
  /// At every zoom-in.
  virtual void forceStopTouch() = 0;
  /// The character's wandering eyes have picked the glass, and it is to react.
  virtual void lookAndReact() = 0;
};

}  // namespace jumblix::kitchen
