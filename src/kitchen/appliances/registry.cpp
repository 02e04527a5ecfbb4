#include "kitchen/appliances/registry.hpp"

namespace jumblix::kitchen {
namespace {

/// Stands where an appliance is still to be fitted, and takes nothing.
class VacantPlace final : public Appliance {
public:
  explicit VacantPlace(const ApplianceParams& params) : Appliance(params) {}

  void onFoodEnter(Callback<> /*onAnimateLoop*/) override {}
  void onFoodLeave() override {}
  bool canDropObject() const override { return false; }
  void onFoodDropped(Food* /*food*/, bool /*droppedWhileZoomed*/) override {}
  void prepareForZoomOut(HandlePlacedFoods handlePlacedFoods) override { handlePlacedFoods({}); }
};

class VacantGlass final : public Glass {
public:
  explicit VacantGlass(const GlassParams& /*params*/) {}

  double quantity() const override { return 0; }
  void fill(const Drink& /*drink*/) override {}
  void forceStopTouch() override {}
  void lookAndReact() override {}
};

template <class T>
constexpr auto make = [](const auto& params) { return std::make_unique<T>(params); };

}  // namespace

ApplianceRegistry standardAppliances() {
  return {.appliances = {make<VacantPlace>, make<VacantPlace>, make<VacantPlace>, make<VacantPlace>,
                         make<VacantPlace>, make<VacantPlace>},
          .glass = make<VacantGlass>};
}

}  // namespace jumblix::kitchen
