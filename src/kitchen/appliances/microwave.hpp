#pragma once

#include "kitchen/appliances/common/cabinet.hpp"
#include "kitchen/appliances/common/hover.hpp"

namespace jumblix::kitchen {

/// Runs for five seconds whenever its door is shut on it, or its switch is tapped.
class Microwave final : public Cabinet {
public:
  explicit Microwave(const ApplianceParams& params);

  void onFoodEnter(Callback<> onAnimateLoop) override;
  void onFoodLeave() override;

private:
  void addSwitch();
  void addSwingDoor();

  void begin() override { hover_.stop(); }
  void take(Food& food, bool droppedWhileZoomed) override;
  void openDoor() override;
  void closeDoor() override;
  void run() override { setOn(true); }

  void setOn(bool on);
  bool onSwitchTap();

  SoundFamily bounces_;
  SoundFamily borderHits_;
  Hover hover_;
  Handle<Node> litInside_;
  Handle<Node> litGlass_;
  Handle<Node> lamp_;
  Handle<Group> switch_;
  bool on_ = false;
};

}  // namespace jumblix::kitchen
