/*
 * Builds the gym's furniture once, hidden in the room group, and lends it out by name. The
 * constructor fills props_ with single pictures and with composed groups such as the clock and the
 * bars. placeGymGraphic moves a node into the caller's group and transforms it; resetAll moves the
 * nodes back and undoes scale, rotation and hidden shadows. Placing builds on that reset state, so
 * resetAll has to run between two sports that use the same prop.
 */
#include "sports/gym/gym_props.hpp"

#include "foundation/colors.hpp"
#include "foundation/display/clean_up.hpp"
#include "foundation/log.hpp"
#include "foundation/services.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "sports/folders.hpp"
#include "sports/kit/obj_list.hpp"

namespace jumblix::sports {
namespace {

struct SingleProp {
  std::string_view frame;
  int copies = 1;
};

// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr SingleProp singleProps[]{
    {"box_sac"},           {"box_glove"},      {"yellow_ball"},     {"kettle_bar", 3},
    {"black_sandball", 2}, {"glove_back"},     {"glove_front"},     {"red_ball"},
    {"dumbells"},          {"green_ball"},     {"orange_sandball"}, {"yellow_sandball"},
    {"balance_ball"},      {"black_floormat"}, {"wood_box"},        {"ring", 2}};

constexpr std::string_view floorName = "floor";
constexpr double floorTop = 869;

// Copy 1 keeps the bare name, so "kettle_bar" with 3 copies gives kettle_bar, kettle_bar_2 and
// kettle_bar_3.
std::string nameOfCopy(std::string_view name, int copy) {
  return std::string(name) + (copy == 1 ? "" : "_" + std::to_string(copy));
}

}  // namespace

GymProps::GymProps(const Services& services, Group& room)
    : services_(services), room_(room), sheet_(services, sportsImgDir + "gym.png") {
  for (const auto& [frame, copies] : singleProps) {
    // A frame that the sheet lacks leaves no entry, and placeGymGraphic then treats its name as
    // unknown.
    if (!sheet_.hasFrame(frame)) continue;
    for (int copy = 1; copy <= copies; ++copy) {
      add(nameOfCopy(frame, copy), createGymImage(room, frame));
    }
  }

  addFloor();
  addChain();
  addClock();
  for (const char* name : {"woodBar", "woodBar_2"}) {
    addShadowed(name, "wood_bars", {.x = 410, .y = -44, .xSc = 2.55, .ySc = 2.55});
  }
  addShadowed("elasticBand", "elastic_band", {.x = 300, .y = 64, .xSc = 2, .ySc = 2});
  addDipBar("dipBar_1_gr");
  addDipBar("dipBar_2_gr");
  addPullupBar();
}

void GymProps::add(std::string name, Node& node) {
  node.myName = name;
  node.visible = false;
  props_[std::move(name)].node = node;
}

Group& GymProps::addShadowed(const std::string& name, std::string_view frame,
                             const ImageSettings& shadow) {
  Group& group = room_->addGroup();
  add(name, group);
  props_[name].shadow = createGymImage(group, std::string(frame) + "_shadow", shadow);
  createGymImage(group, frame);
  return group;
}

void GymProps::addFloor() {
  const ScreenDims& screen = services_.screen;
  auto& floor = room_->add<Rectangle>(Point{halfW, floorTop},
                                      Size{screen.screenW, screen.botEdge + 10 - floorTop});
  // Anchored at its top edge, the rectangle reaches 10 past the bottom of the screen.
  floor.anchorY = 0;
  floor.fill = floorColor;
  add(std::string(floorName), floor);
}

void GymProps::addChain() {
  constexpr double overlap = 2;
  Group& chain = room_->addGroup();
  for (int k = 1; k <= 3; ++k) {
    Node& link = createGymImage(chain, "chain", {.anchorY = 0});
    // Links stack upwards, each 2 into the one below: for a height of 100 their tops lie at -98,
    // -196 and -294.
    link.y = k * (overlap - link.height());
  }
  add("chain", chain);
}

void GymProps::addClock() {
  Group& clock =
      addShadowed("clock", "clock", {.x = 394, .y = 80, .anchorY = 0, .xSc = 2, .ySc = 2});
  Node& minuteHand = createGymImage(clock, "clock_bigpointer", {.anchorY = 0.96});
  Node& hourHand = createGymImage(clock, "clock_smallpointer", {.anchorY = 0.96});
  clock.add<Circle>(Point{}, 5).fill = black;
  clock_.emplace(hourHand, minuteHand);
}

void GymProps::addDipBar(std::string name) {
  Group& bar = room_->addGroup();
  createGymImage(bar, "dipbar_left");
  createGymImage(bar, "dipbar_left", {.x = 1200, .xSc = -1});
  // With anchorX at 1 a pipe runs left from its x, and an xSc of -1 turns it to the right. The two
  // cover 50 to 670 and 530 to 1150, so they overlap in the middle.
  for (const auto& [x, xSc] : {std::pair{50.0, -1.0}, {1150, 1}}) {
    createGymImage(bar, "dipbar_pipe",
                   {.x = x, .y = -333, .anchorX = 1, .xSc = xSc, .ySc = 1.05, .w = 620});
  }
  add(std::move(name), bar);
}

void GymProps::addPullupBar() {
  constexpr std::array<double, 2> columns{-435, 435};
  Group& bar = room_->addGroup();
  createGymImage(bar, "pullup_bar", {.w = 990});
  for (const double x : columns) {
    createGymImage(bar, "pullup_column_body", {.x = x, .y = -15, .anchorY = 0, .h = 1400});
  }
  // A second loop, so that both tops are drawn over the bodies; they reach down to 20, past the
  // bodies' upper ends at -15.
  for (const double x : columns) {
    createGymImage(bar, "pullup_column_top", {.x = x, .y = 20, .anchorY = 1});
  }
  add("pullupBar_gr", bar);
}

Node& GymProps::placeGymGraphic(std::string_view name, Group& group, const PropPlace& place) {
  const auto found = props_.find(name);
  if (found == props_.end()) {
    mOut(services_,
         "ERROR: in placeGymGraphic, there is no gym graphic with id " + std::string(name));
    return group.addGroup();
  }

  const Prop& prop = found->second;
  Node& node = *prop.node;
  group.insert(node);
  node.visible = true;
  if (name == floorName) return node;

  node.setPosition({place.x, place.y});
  // Scale and rotation build on what the node already has: a prop placed twice at 0.36 without
  // resetAll would end at about 0.13.
  node.scaleBy(place.sc, place.sc);
  node.rotation += place.rot;
  node.setAnchor(place.anchorX, place.anchorY);
  node.alpha = place.alpha;
  if (prop.shadow && place.hideShadow) prop.shadow->visible = false;
  setVisibleOnDemo(node, place.visibleOnDemo);
  return node;
}

void GymProps::resetAll() {
  for (const auto& [name, prop] : props_) {
    Node& node = *prop.node;
    // Position, anchor and alpha are not reset here, since placeGymGraphic sets them on each loan,
    // except for the floor, where it leaves them alone.
    room_->insert(node);
    cleanUpDisplayObjects(node, Keep::all);
    node.rotation = 0;
    node.setScale(1);
    node.visible = false;
    if (prop.shadow) prop.shadow->visible = true;
  }
}

}  // namespace jumblix::sports
