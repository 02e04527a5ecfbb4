/*
 * Holds a table of furniture for each exercise and lays it out for the current screen. Small
 * makers turn coordinates into Furniture values that differ in anchor, top edge and drift.
 * furnishGym finds the row by the sport's id, has placeOn adapt each piece to the screen, and
 * borrows the prop from GymProps. The order within a row is the drawing order.
 */
#include "sports/gym/gym_scenery.hpp"

#include <cmath>
#include <map>
#include <vector>

#include "foundation/services.hpp"
#include "sports/gym/gym_props.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

// On a wide screen the props to either side of the character move out, by these shares of the
// extra room.
constexpr double innerDrift = 0.35;
constexpr double outerDrift = 0.9;
constexpr double middleReach = 300;

// One piece of a gym as the table states it. The place is meant for the 4:3 layout, with y counted
// from the top edge if fromTopEdge is set; placeOn turns it into the real one. The name must be
// known to GymProps, or an empty group stands in for the prop.
struct Furniture {
  std::string_view name;
  PropPlace place;
  bool fromTopEdge = false;
  double drift = innerDrift;
};

/// By its middle.
Furniture at(std::string_view name, double x, double y, double sc = 1) {
  return {name, {.x = x, .y = y, .sc = sc}};
}

/// By its foot. The wall meets the floor at y = 869.
Furniture standing(std::string_view name, double x, double footY, double sc = 1) {
  return {name, {.x = x, .y = footY, .sc = sc, .anchorY = 1}};
}

// By its top end, which lies aboveEdge units over the top of the screen: hanging("ring_2", 460,
// 50) starts at topEdge - 50.
Furniture hanging(std::string_view name, double x, double aboveEdge) {
  return {name, {.x = x, .y = -aboveEdge, .anchorY = 0}, true};
}

// The shadow is placed 410 to the right of the bars, so bars at -120 cast it to 290, close to a
// second pair at 320. hideShadow leaves it out in such a place.
Furniture wallBars(std::string_view name, double x, bool hideShadow = false) {
  return {name, {.x = x, .y = 440, .hideShadow = hideShadow}};
}

/// A pair of dip bars that is not in use, by the foot of its left post.
Furniture parkedBar(std::string_view name, double x, double footY) {
  constexpr double scale = 0.36;
  // The origin of a dip bar group lies above the foot of its posts, and the distance shrinks with
  // the scale: 0.36 * 355 is 127.8, so a foot at 930 puts the origin at 802.2.
  constexpr double postBelowOrigin = 355;
  return at(name, x, footY - scale * postBelowOrigin, scale);
}

Furniture mat(double x, double y, double sc) {
  return at("black_floormat", x, y, sc);
}

/// A part of the punching bag, which only wide screens show.
Furniture beyondEdge(std::string_view name, double y, double sc) {
  // Bag and chain share this x and a drift of 0, so they stay lined up at any screen width.
  return {.name = name, .place = {.x = 2210, .y = y, .sc = sc}, .drift = 0};
}

// Works on a copy, so it can wrap the result of any maker above, and changes just the drift.
Furniture outer(Furniture piece) {
  piece.drift = outerDrift;
  return piece;
}

/// In the same places on every screen.
std::vector<Furniture> pinned(std::vector<Furniture> pieces) {
  // fromTopEdge is left as it is, so a hanging piece would still follow the top edge.
  for (Furniture& piece : pieces) piece.drift = 0;
  return pieces;
}

PropPlace placeOn(const ScreenDims& screen, const Furniture& piece) {
  PropPlace place = piece.place;
  if (piece.fromTopEdge) place.y += screen.topEdge;
  // copysign pushes a prop away from the centre whatever the sign of leftEdge. With halfW at 1024
  // and leftEdge at -200, innerDrift moves a prop by 70, from 230 to 160 or from 1740 to 1810;
  // outerDrift would move it by 180.
  if (std::abs(place.x - halfW) > middleReach) {
    place.x += std::copysign(piece.drift * screen.leftEdge, place.x - halfW);
  }
  return place;
}

/// From back to front, as a 4:3 screen shows them: x runs from 0 to the sport bar at 1940. The top
/// corners belong to the back icon and the counter.
// clang-format off
const std::map<std::string_view, std::vector<Furniture>> gyms{
  {"jumping_jacks", {
      wallBars("woodBar", -120, true), wallBars("woodBar_2", 320),
      standing("green_ball", 170, 1010), standing("yellow_sandball", 430, 1030),
      outer(standing("orange_sandball", 170, 1260)), standing("dumbells", 1700, 950),
      standing("kettle_bar", 1500, 1120), standing("kettle_bar_2", 1660, 1140),
      outer(standing("balance_ball", 1760, 1320, 0.7)), mat(1024, 1400, 0.8)}},

  {"pullups", {
      wallBars("woodBar", -60), outer(standing("balance_ball", 280, 1220)),
      hanging("ring", 300, 5), hanging("ring_2", 460, 50),
      standing("green_ball", 1740, 960), standing("black_sandball", 380, 950),
      standing("kettle_bar", 1610, 1170), standing("kettle_bar_2", 1770, 1190),
      outer(standing("kettle_bar_3", 1830, 1420))}},

  {"lunges", {
      wallBars("woodBar", 230), at("box_glove", 1530, 440), outer(at("elasticBand", 1810, 440)),
      at("clock", 1230, 170), standing("dumbells", 330, 1200, 0.8),
      outer(standing("wood_box", 200, 950, 0.9)), outer(standing("balance_ball", 1760, 1190, 0.7)),
      parkedBar("dipBar_1_gr", 1450, 930), parkedBar("dipBar_2_gr", 1400, 975),
      mat(1024, 1345, 0.95)}},

  {"shoulder_press", {
      wallBars("woodBar", 230), standing("green_ball", 1740, 960),
      outer(standing("yellow_sandball", 1820, 1370)), outer(standing("balance_ball", 280, 1150)),
      mat(1024, 1410, 0.8),
      standing("kettle_bar", 1560, 1150), standing("kettle_bar_2", 1730, 1170)}},

  {"balanced_bends", {
      wallBars("woodBar", 260), outer(standing("green_ball", 180, 1080)), at("clock", 1700, 400),
      standing("dumbells", 1720, 950), standing("orange_sandball", 1620, 1280),
      outer(standing("yellow_sandball", 1820, 1350))}},

  {"squats", {
      wallBars("woodBar", -80, true), wallBars("woodBar_2", 360),
      outer(standing("balance_ball", 1740, 1210, 0.8)), standing("wood_box", 1720, 950),
      standing("yellow_ball", 360, 1020), outer(standing("orange_sandball", 140, 1190)),
      standing("red_ball", 1720, 650), mat(1024, 1345, 0.8)}},

  {"dips", {
      wallBars("woodBar", 130), at("clock", 1560, 400), standing("red_ball", 140, 1030),
      standing("green_ball", 1440, 1200, 0.9), outer(standing("black_sandball", 130, 1290)),
      beyondEdge("box_sac", 610, 0.8), beyondEdge("chain", 305, 1.2)}},

  {"rings", {
      wallBars("woodBar", 280), at("clock", 1690, 400), outer(standing("yellow_ball", 180, 1330)),
      outer(standing("green_ball", 1770, 1420)), standing("dumbells", 400, 1030),
      standing("orange_sandball", 1520, 1300),
      parkedBar("dipBar_1_gr", 1450, 930), parkedBar("dipBar_2_gr", 1400, 975)}},

  {"lateral_bends", {
      wallBars("woodBar", 60), at("box_glove", 1790, 460), at("clock", 520, 200),
      standing("wood_box", 260, 1020), standing("dumbells", 1720, 1020),
      outer(standing("orange_sandball", 1820, 1280)), outer(standing("yellow_sandball", 150, 1280)),
      mat(1024, 1385, 0.9)}},

  {"ball_legRaises", {
      wallBars("woodBar", -80), hanging("ring", 1090, 5), hanging("ring_2", 1300, 5),
      wallBars("woodBar_2", 360), outer(standing("balance_ball", 1750, 950, 0.75)),
      standing("kettle_bar", 540, 930), standing("kettle_bar_2", 700, 915),
      outer(standing("orange_sandball", 140, 1020)), mat(1024, 1230, 1.15)}},

  {"lateralLegRaises", {
      wallBars("woodBar", -80, true), wallBars("woodBar_2", 360), at("clock", 860, 230),
      standing("orange_sandball", 330, 960), outer(standing("yellow_sandball", 120, 1000)),
      outer(standing("wood_box", 1770, 910, 0.8)), at("elasticBand", 1310, 280),
      standing("yellow_ball", 640, 920, 0.8), outer(standing("red_ball", 1770, 668, 0.9)),
      mat(990, 1230, 1.15)}},

  {"situps", {
      wallBars("woodBar", 1150), hanging("ring", 500, 50), hanging("ring_2", 690, 50),
      wallBars("woodBar_2", 110), outer(standing("balance_ball", 1750, 1510, 0.7)),
      outer(standing("kettle_bar", 110, 1000)), outer(standing("kettle_bar_2", 280, 980)),
      standing("orange_sandball", 1520, 950), outer(standing("yellow_ball", 1780, 980)),
      mat(960, 1200, 1.1)}},

  {"boxing", pinned({
      wallBars("woodBar", 0), at("yellow_ball", 1560, 795),
      at("kettle_bar", 1560, 935), at("kettle_bar_2", 1810, 935),
      at("black_sandball", -120, 935), at("black_sandball_2", 120, 935)})},
};
// clang-format on

}  // namespace

// The floor goes first because each placed prop lands in front of those before it. A name can
// stand just once in a row of the table: there is one node per name, and a second placing would
// move it. An id without a row makes gyms.at throw std::out_of_range.
Group& furnishGym(const SportParams& params, Group& parent) {
  Group& scenery = parent.addGroup("scenery");
  params.gymProps.placeGymGraphic("floor", scenery);
  for (const Furniture& piece : gyms.at(params.sport.id)) {
    params.gymProps.placeGymGraphic(piece.name, scenery, placeOn(params.services.screen, piece));
  }
  return scenery;
}

}  // namespace jumblix::sports
