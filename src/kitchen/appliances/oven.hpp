#pragma once

#include "kitchen/appliances/common/cabinet.hpp"

namespace jumblix::kitchen {

/// Runs, for as long as its sound, whenever its door is shut on it. The foods go on cooking until
/// the door opens. Pot and pan stand on it, and turn two of its dials.
class Oven final : public Cabinet {
public:
  explicit Oven(const ApplianceParams& params);

  void onFoodEnter(Callback<> onAnimateLoop) override;
  void onFoodLeave() override;
  bool canDropObject() const override { return Cabinet::canDropObject() && !door().moves(); }
  void onZoomed() override { zoomed_ = true; }

private:
  enum class View { door, running };

  void addDials(StoveDials& dials);
  void addFoldingDoor(const Node& base);

  void begin() override;
  void take(Food& food, bool droppedWhileZoomed) override;
  void onPlaced(Food& food) override;
  bool takesTouches() const override { return inUse() && zoomed_; }
  void openDoor() override;
  void closeDoor() override;
  void run() override;

  void foldDown(std::deque<std::string> sequences);
  void show(View view);

  SoundFamily borderHits_;
  Handle<Node> litInside_;
  Handle<Node> lamp_;
  Handle<Group> window_;  // The shut door, with its glass.
  Handle<Sprite> glass_;
  Task hoverCheck_;
  bool zoomed_ = false;
};

}  // namespace jumblix::kitchen
