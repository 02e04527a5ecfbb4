/*
 * Joins the drag, the straw and the level of the drink into sips, and tells the character through
 * Drinker what was drunk and how to react.
 */
#pragma once

#include "kitchen/appliances/glass.hpp"
#include "kitchen/appliances/straw.hpp"

namespace jumblix {
class Sprite;
}

namespace jumblix::kitchen {

/// The blender fills it, and the character drinks for as long as the straw is held to its mouth.
class GlassWithStraw final : public Glass {
public:
  explicit GlassWithStraw(const GlassParams& params);

  double quantity() const override { return quantity_; }
  void fill(const Drink& drink) override;
  void forceStopTouch() override;
  // Reacts without the draw that fill() makes through willReactOnFillGlass().
  void lookAndReact() override { look(true); }

private:
  void addLiquid(const KitchenArt& art);
  void addBody(const KitchenArt& art);

  bool onTouch(const TouchEvent& event);
  void touchMoved(Point finger);
  void touchEnd();
  void onHeldFrame();

  bool sipping() const;
  void startSip();
  void drinkStep();
  void endSip();

  void setQuantity(double quantity);
  void leanStraw();
  void lookAtGlass(std::optional<Millis> time, Callback<> onComplete = {});
  void look(bool willReact);

  const Services& services_;
  const RoomState& state_;
  Drinker& drinker_;
  // The order of these members matters: contents_ is made from group_, and straw_ from contents_.
  Handle<Group> group_;
  Point home_;
  Handle<Group> contents_;
  Straw straw_;
  Handle<Sprite> liquid_;

  double quantity_ = 0;
  double quantityOnStartDrink_ = 0;
  // Falls only when a sip ends; during the sip it is the base for weightDrunk_.
  double weightLeft_ = 0;
  double weightDrunk_ = 0;  // In this sip.
  Reaction fillReaction_ = Reaction::neutral;
  // Set only while the glass is held; touchEnd() and forceStopTouch() clear it.
  bool atMouth_ = false;
  Point prevPoint_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen
