/*
 * Dances by hover_ while a food is over it, until onFoodLeave, or until heatUp stops the dance and
 * starts the looped frying sound, which coolDown fades out.
 */
#pragma once

#include "kitchen/appliances/common/cookware.hpp"
#include "kitchen/appliances/common/hover.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

class Pan final : public Cookware {
public:
  explicit Pan(const ApplianceParams& params);

  void onFoodEnter(Callback<> onAnimateLoop) override { hover_.start(std::move(onAnimateLoop)); }
  void onFoodLeave() override { hover_.stop(); }

private:
  void heatUp() override;
  void coolDown() override;
  bool keepsStray(const Food& food) const override;

  SoundFamily foodHits_;
  Hover hover_;
};

}  // namespace jumblix::kitchen
