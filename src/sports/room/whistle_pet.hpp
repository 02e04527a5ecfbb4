#pragma once

#include "characters/ids.hpp"
#include "platform/display/sprite.hpp"
#include "sports/kit/sport_kit.hpp"

namespace jumblix::sports {

/// The dog or cat that slides in at the lower left and blows the whistle at "GO".
class WhistlePet {
public:
  WhistlePet(const Services& services, Group& room);

  /// Never the animal that is exercising.
  void setAnimal(CharID exercising);
  /// It leaves again by itself.
  void show(Millis delay, WhistlePlace place);
  void hideAtOnce();
  void toFront() { sprite_->toFront(); }

private:
  double hideX() const;
  void slideOut();

  const Services& services_;
  Owned<Sprite> sprite_;
  bool isCat_ = false;
  Lifetime visit_;  // Renewed to call off the steps of a showing.
};

}  // namespace jumblix::sports
