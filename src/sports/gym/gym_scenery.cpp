#include "sports/gym/gym_scenery.hpp"

#include <map>
#include <vector>

#include "foundation/services.hpp"
#include "sports/gym/gym_props.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

struct Furniture {
  std::string_view name;
  PropPlace place;
  bool fromTopEdge = false;
};

/// By its middle.
Furniture at(std::string_view name, double x, double y, double sc = 1) {
  return {name, {.x = x, .y = y, .sc = sc}};
}

/// By its foot. The wall meets the floor at y = 869.
Furniture standing(std::string_view name, double x, double footY, double sc = 1) {
  return {name, {.x = x, .y = footY, .sc = sc, .anchorY = 1}};
}

Furniture hanging(std::string_view name, double x, double aboveEdge) {
  return {name, {.x = x, .y = -aboveEdge, .anchorY = 0}, true};
}

Furniture wallBars(std::string_view name, double x, bool hideShadow = false) {
  return {name, {.x = x, .y = 440, .hideShadow = hideShadow}};
}

/// A pair of dip bars that is not in use, by the foot of its left post.
Furniture parkedBar(std::string_view name, double x, double footY) {
  constexpr double scale = 0.42;
  constexpr double postBelowOrigin = 355;
  return at(name, x, footY - scale * postBelowOrigin, scale);
}

Furniture mat(double x, double y, double sc) {
  return at("black_floormat", x, y, sc);
}

/// From back to front. A 4:3 screen shows x from 0 to 1950, and a 16:9 one 340 more on each side.
/// The top corners belong to the back icon and the counter.
// clang-format off
const std::map<std::string_view, std::vector<Furniture>> gyms{
  {"jumping_jacks", {
      wallBars("woodBar", -170, true), wallBars("woodBar_2", 320),
      standing("green_ball", 170, 1010), standing("yellow_sandball", 420, 1030),
      standing("orange_sandball", -140, 1060), standing("dumbells", 1690, 950),
      standing("kettle_bar", 1640, 1150), standing("kettle_bar_2", 1810, 1190),
      standing("balance_ball", 2130, 1020, 0.7), mat(1024, 1400, 0.8)}},

  {"pullups", {
      wallBars("woodBar", -60), standing("balance_ball", 250, 1150),
      hanging("ring", 300, 5), hanging("ring_2", 460, 50),
      standing("green_ball", 1740, 960), standing("black_sandball", 360, 930),
      standing("kettle_bar", 1630, 1160), standing("kettle_bar_2", 1800, 1200),
      standing("kettle_bar_3", 2110, 1020)}},

  {"lunges", {
      wallBars("woodBar", 230), at("box_glove", 1530, 440), at("elasticBand", 1810, 440),
      at("clock", 1180, 170), standing("dumbells", 230, 1050), standing("wood_box", -170, 950),
      standing("balance_ball", 2050, 1230),
      parkedBar("dipBar_1_gr", 1620, 980), parkedBar("dipBar_2_gr", 1560, 1030),
      mat(1024, 1345, 0.95)}},

  {"shoulder_press", {
      wallBars("woodBar", 230), standing("green_ball", 1740, 960),
      standing("yellow_sandball", 2080, 1010), standing("balance_ball", 200, 1100),
      mat(1024, 1410, 0.8),
      standing("kettle_bar", 1620, 1150), standing("kettle_bar_2", 1800, 1190)}},

  {"balanced_bends", {
      wallBars("woodBar", 260), standing("green_ball", 150, 1020), at("clock", 1650, 400),
      standing("dumbells", 1700, 950), standing("orange_sandball", 1760, 1200),
      standing("yellow_sandball", 2060, 1080)}},

  {"squats", {
      wallBars("woodBar", -130, true), wallBars("woodBar_2", 360),
      standing("balance_ball", 2060, 1180), standing("wood_box", 1700, 950),
      standing("yellow_ball", 240, 1020), standing("orange_sandball", -90, 1060),
      standing("red_ball", 1700, 650), mat(1024, 1345, 0.8)}},

  {"dips", {
      wallBars("woodBar", 130), at("clock", 1560, 400), standing("red_ball", 120, 1080),
      standing("green_ball", 1880, 1030), standing("black_sandball", -130, 1030),
      at("box_sac", 2210, 610, 0.8), at("chain", 2210, 305, 1.2)}},

  {"rings", {
      wallBars("woodBar", 280), at("clock", 1690, 400), standing("yellow_ball", -140, 990),
      standing("green_ball", 2150, 1060), standing("dumbells", 300, 1060),
      standing("orange_sandball", 1700, 1250),
      parkedBar("dipBar_1_gr", 1460, 960), parkedBar("dipBar_2_gr", 1400, 1010)}},

  {"lateral_bends", {
      wallBars("woodBar", 60), at("box_glove", 1790, 460), at("clock", 520, 200),
      standing("wood_box", 260, 1040), standing("dumbells", 1730, 1040),
      standing("orange_sandball", 2140, 1080), standing("yellow_sandball", -130, 1060),
      mat(1024, 1385, 0.9)}},

  {"ball_legRaises", {
      wallBars("woodBar", -130), hanging("ring", 860, 5), hanging("ring_2", 1070, 5),
      wallBars("woodBar_2", 360), standing("balance_ball", 2060, 1080),
      standing("kettle_bar", 1690, 920), standing("kettle_bar_2", 1850, 900),
      standing("orange_sandball", 110, 1000), mat(1024, 1230, 1.15)}},

  {"lateralLegRaises", {
      wallBars("woodBar", -130, true), wallBars("woodBar_2", 360), at("clock", 920, 230),
      standing("orange_sandball", 80, 990), standing("yellow_sandball", -140, 1040),
      standing("wood_box", 1950, 930), at("elasticBand", 1260, 330),
      standing("yellow_ball", 2130, 1230), standing("red_ball", 1900, 630), mat(990, 1230, 1.15)}},

  {"situps", {
      wallBars("woodBar", 1080), hanging("ring", 500, 50), hanging("ring_2", 690, 50),
      wallBars("woodBar_2", 110), standing("balance_ball", 2050, 1040),
      standing("kettle_bar", 110, 1000), standing("kettle_bar_2", 280, 980),
      standing("orange_sandball", 1680, 940), standing("yellow_ball", -170, 1020),
      mat(960, 1200, 1.1)}},

  {"boxing", {
      wallBars("woodBar", 0), at("yellow_ball", 1560, 795),
      at("kettle_bar", 1560, 935), at("kettle_bar_2", 1810, 935),
      at("black_sandball", -120, 935), at("black_sandball_2", 120, 935)}},
};
// clang-format on

}  // namespace

Group& furnishGym(const SportParams& params, Group& parent) {
  Group& scenery = parent.addGroup("scenery");
  params.gymProps.placeGymGraphic("floor", scenery);
  for (auto [name, place, fromTopEdge] : gyms.at(params.sport.id)) {
    if (fromTopEdge) place.y += params.services.screen.topEdge;
    params.gymProps.placeGymGraphic(name, scenery, place);
  }
  return scenery;
}

}  // namespace jumblix::sports
