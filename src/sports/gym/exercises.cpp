/*
 * Assembles one gym exercise from its table row and leaves the running of it to a RepEngine. The
 * order in the constructor matters: the equipment needs the scenery and the character, and the
 * engine needs the equipment's offset. Afterwards the module just forwards calls to the engine,
 * which calls the equipment back through onAction when a half starts.
 */
#include "sports/gym/exercises.hpp"

#include "rig/parent_char.hpp"
#include "rig/view/posing.hpp"
#include "sports/gym/gym_scenery.hpp"
#include "sports/kit/obj_list.hpp"

namespace jumblix::sports {
namespace {

class GymExercise final : public SportModule {
public:
  GymExercise(const SportParams& params, const Exercise& exercise)
      : params_(params), group_(params.group.addGroup(std::string(exercise.id))) {
    Group& scenery = furnishGym(params_, *group_);
    CharView& view = bringCharacter(exercise);
    // A row without a maker gets a plain Equipment, so charOffset and onAction() can be used
    // without a null check.
    equipment_ = exercise.equipment ? exercise.equipment({params_, *group_, scenery, view})
                                    : std::make_unique<Equipment>();

    RepConfig config = exercise.reps;
    config.charPlace += equipment_->charOffset;
    // The engine keeps a reference to the params, so it gets the member params_ and not the
    // constructor's argument, which may end sooner.
    engine_.emplace(params_, *group_, view, config);
    engine_->onAction = {life_, [this] { equipment_->onAction(); }};
    if (!params.skipDemo) objListOf(*group_).addChildrenOf(*group_);
  }

  void start(bool firstTime) override { engine_->start(firstTime); }
  void prepareToStart(bool demoInterrupted) override { engine_->prepareToStart(demoInterrupted); }
  PerformanceText& getPerformanceText() override { return engine_->getPerformanceText(); }

private:
  CharView& bringCharacter(const Exercise& exercise) {
    CharView& view = params_.character.setActive(exercise.charSide);
    scaleCharacter(view, exercise.charScale);
    group_->insert(view);

    view.vars.rotLimits = exercise.rotLimits;
    if (exercise.hideSleeveDetail) view.clothes.toggleArmDetail(Limb::right, false);
    mirrorHands(view, exercise.flipHands);
    if (const auto& shadow = exercise.shadow) {
      const Point place = loadedPlace + shadow->offset;
      view.shadow().initShadow({.visibleOnDemo = true,
                                .group = group_.get(),
                                .x = place.x,
                                .y = place.y,
                                .xScRatio = shadow->xRatio,
                                .yScRatio = shadow->yRatio});
    }
    return view;
  }

  SportParams params_;
  Owned<Group> group_;
  std::unique_ptr<Equipment> equipment_;
  std::optional<RepEngine> engine_;
  // Declared last, so it is destroyed first, before the engine and the equipment that the
  // callbacks bound to it reach.
  Lifetime life_;
};

}  // namespace

std::unique_ptr<SportModule> createExercise(const SportParams& params, const Exercise& exercise) {
  return std::make_unique<GymExercise>(params, exercise);
}

}  // namespace jumblix::sports
