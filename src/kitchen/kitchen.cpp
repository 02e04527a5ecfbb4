/*
 * Puts together one visit to the kitchen and steers its parts through a zoom. The parts are
 * members, made in the order of their declaration and destroyed in reverse, so each may use only
 * those above it, and moving a line can hand a part something not yet made. They share room_,
 * through which they reach the services, layout, art, state and layers. A touch on a food goes
 * through room_ to drag_, which works with drop_. Zoom reports its steps to followZoom, which
 * adapts the walls, fridge, counter and other parts.
 */
#include "kitchen/kitchen.hpp"

#include "characters/dressing_data.hpp"
#include "characters/weight_scale.hpp"
#include "foundation/display/order.hpp"
#include "foundation/folders.hpp"
#include "kitchen/character/attention.hpp"
#include "kitchen/character/crumbs.hpp"
#include "kitchen/character/feeding.hpp"
#include "kitchen/character/pastimes.hpp"
#include "kitchen/character/reactions.hpp"
#include "kitchen/character/talk_balloon.hpp"
#include "kitchen/character/tricks.hpp"
#include "kitchen/foods/loose_foods.hpp"
#include "kitchen/fridge/fridge_slide.hpp"
#include "kitchen/fridge/fridge_stock.hpp"
#include "kitchen/furniture/appliance_set.hpp"
#include "kitchen/furniture/counter.hpp"
#include "kitchen/furniture/scenery.hpp"
#include "kitchen/furniture/walls.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/touch/food_drag.hpp"
#include "kitchen/touch/food_drop.hpp"
#include "kitchen/zoom/activity_zones.hpp"
#include "kitchen/zoom/food_return.hpp"
#include "kitchen/zoom/zoom.hpp"
#include "rig/actions/idle.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {
namespace {

/// Makes the parts of the room, each after those that it uses, and does next to nothing itself.
class Kitchen final : public Room {
public:
  Kitchen(const KitchenModules& modules, const RoomCreateParams& params);

  Group& mainGroup() override { return *mainGroup_; }
  bool backFunction() override { return zoom_.backFunction(); }
  void onExitScene() override { state_.roomActive = false; }

private:
  RoomContext buildEmptyRoom();
  void arrange();
  void greet();
  void followZoom(Zoom::Step step);

  // A copy of a struct of references: the caller's struct may go, but the modules behind it must
  // outlive the room. services_ is read from this copy and so has to follow it.
  const KitchenModules modules_;
  KitchenBackIcon& backIcon_;
  const Services& services_ = modules_.services;
  Lifetime life_;
  // Made before the parts that draw into it, and destroyed after them.
  Owned<Group> mainGroup_;

  const Layout layout_{services_.screen};
  const KitchenArt art_{services_};
  const ApplianceRegistry registry_ = standardAppliances();
  RoomState state_;
  const FoodHandling foods_{art_, state_};
  // Calls a member function while the object is half made, so all that buildEmptyRoom reads must
  // be declared above this line.
  const RoomContext room_ = buildEmptyRoom();

  CharHolder character_{room_, modules_.characters};
  Counter counter_{room_};
  ApplianceSet appliances_{room_, registry_};
  Fridge fridge_{room_, modules_.foodData.getFridgeNumShelves()};
  FridgeSlide fridgeSlide_{room_, fridge_, character_};
  FridgeStock stock_{room_, fridge_, modules_.foodData.getFoods(), character_.view().charID};
  WeightScale scale_{
      services_, *mainGroup_, {art_.applianceSheet, character_.view().record(), RoomID::kitchen}};
  Walls walls_{room_};
  LooseFoods looseFoods_{foods_};

  TalkBalloon balloon_{room_, character_};
  Crumbs crumbs_{room_, character_};
  Tricks tricks_{room_, character_, balloon_, fridge_, fridgeSlide_};
  Reactions reactions_{room_, character_, crumbs_, tricks_};
  Feeding feeding_{room_, {character_, balloon_, crumbs_, reactions_, scale_, modules_.foodData}};
  // Needs feeding_ and the counter's group. attention_ and foodReturn_ dereference the result
  // while they are being made, so the maker must not return null.
  std::unique_ptr<Glass> glass_ =
      registry_.glass({services_, art_, state_, feeding_, counter_.glassGroup()});
  Attention attention_{room_,
                       {character_, reactions_, looseFoods_, *glass_, counter_.glassGroup()}};
  Singing singing_{room_, character_};
  WorkoutPrompt workoutPrompt_{room_, {character_, balloon_, attention_, feeding_}};

  ActivityZones zones_{room_, appliances_, fridge_, fridgeSlide_};
  FoodReturn foodReturn_{room_, {counter_, looseFoods_, reactions_, *glass_}};
  Zoom zoom_{room_, state_, {appliances_, character_, foodReturn_, backIcon_}};
  FoodDrop drop_{
      room_,
      {fridge_, fridgeSlide_, stock_, character_, feeding_, zones_, zoom_, counter_, looseFoods_}};
  // Takes drop_, so it comes after it. Foods already stand in the fridge by now, with a touch
  // handler that leads here.
  FoodDrag drag_{room_, {fridge_, fridgeSlide_, stock_, character_, reactions_, zones_, drop_}};

  SoundTable music_{services_,
                    soundsCommonDir,
                    {{.id = "kitchen_theme", .fileName = "kitchen_1.mp3", .isStream = true}}};
};

Kitchen::Kitchen(const KitchenModules& modules, const RoomCreateParams& params)
    : modules_(modules), backIcon_(params.backIcon), mainGroup_(params.screenGroup.addGroup()) {
  arrange();
  scale_.update(true);
  // Set only now, when all the parts that followZoom steers have been made.
  zoom_.onStep = {life_, [this](Zoom::Step step) { followZoom(step); }};
  greet();
  music_.playSound("kitchen_theme", {.loops = -1});
}

RoomContext Kitchen::buildEmptyRoom() {
  // drag_ does not exist yet when this is created. That is fine as long as the handler runs only
  // on a touch, because it captures this and looks drag_ up at that moment.
  const auto onFoodTouch = [this](Food& food, const TouchEvent& event) {
    return drag_.onFoodTouch(food, event);
  };
  RoomContext room{.services = services_,
                   .layout = layout_,
                   .art = art_,
                   .state = state_,
                   .foods = foods_,
                   .mainGroup = *mainGroup_,
                   .onFoodTouch = {life_, onFoodTouch}};
  // Each layer is drawn over those before it, so their order in room.layers decides what covers
  // what. They are filled before buildScenery, which adds its pictures to them.
  for (Handle<Group>& layer : room.layers) layer = mainGroup_->addGroup();
  room.layer(Layer::counter).myName = "n_counter";
  buildScenery(room);
  return room;
}

/// Everything else was made in the order in which it is drawn.
void Kitchen::arrange() {
  // The character was made after the layers and would be drawn in front of the counter, so its
  // group gets its place relative to the counter's layer.
  reorderGroup(character_.group(), *mainGroup_, {.objReference = &room_.layer(Layer::counter)});
}

/// The character watches the fridge come in, and is pleased.
void Kitchen::greet() {
  fs_idle(character_.view());
  // The callback of this first look starts a second, longer one in the same direction, together
  // with k_like, so the gaze stays on the fridge during the reaction.
  character_.lookAt(towardsFridge, 940ms, {life_, [this] {
                                             character_.lookAt(towardsFridge, 3000ms);
                                             k_like(character_.view());
                                           }});
}

// Zooming in puts away what belongs to the normal view, and zooming out brings back the near
// walls, the glass and the scale. The balloon and the crumbs are not restored.
void Kitchen::followZoom(Zoom::Step step) {
  switch (step) {
    case Zoom::Step::zoomingIn:
      zones_.forgetHovering();
      // Stays off while the zoom is moving and is turned on again at zoomedIn. The zoomingOut step
      // leaves it on.
      fridgeSlide_.setSlideReady(false);
      fridgeSlide_.showFridge();
      // Comes before dropAll, so that the foods let go there meet the far, removing walls and not
      // the near ones.
      walls_.addWalls(true);
      drag_.dropAll();
      glass_->forceStopTouch();
      counter_.hideGlass();
      balloon_.hide();
      crumbs_.clear();
      scale_.hide();
      break;
    case Zoom::Step::zoomedIn: fridgeSlide_.setSlideReady(true); break;
    case Zoom::Step::zoomingOut:
      walls_.addWalls(false);
      counter_.showGlass();
      scale_.show();
      break;
  }
}

}  // namespace

std::unique_ptr<Room> createKitchen(const KitchenModules& modules, const RoomCreateParams& params) {
  // Making the Kitchen builds the character and all other parts at once, so this has to come
  // first.
  modules.dressingData.init();
  return std::make_unique<Kitchen>(modules, params);
}

}  // namespace jumblix::kitchen
