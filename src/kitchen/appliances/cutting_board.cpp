/*
 * Cuts the foods on a board with a swipe of the finger. take() puts a copy of the food into the
 * slicer's pool; onSwipe() checks the swipe against that pool at release, and handleSlice() swaps
 * a food that was hit for its pieces, which join the pool and can be cut again. finish() hands the
 * pool back. Invisible walls hold the foods in, and the board and its knives dance while a food
 * hovers over them.
 */
#include "kitchen/appliances/cutting_board.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/maths/numbers.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double middleX = 30;
constexpr double floorY = -60;
constexpr double friction = 10;

constexpr double swingDist = 40;
/// A piece of no more than this share of a food fades away.
constexpr double crumbSize = 0.09;
constexpr Millis crumbFadeTime = 250ms;
/// For a whole food. Pieces hop apart, to the left and to the right in turn.
constexpr Point partingImpulse{-0.01, -0.25};

/// Hangs it on the rack, between the two halves of its hook.
Dancer addKnife(Group& rack, const SheetInfo& sheet, std::string_view frame, double x,
                double swing) {
  addPicture(rack, sheet, "knife-hook-top", {x + 15, 0}).anchorY = 0;
  Node& knife = addPicture(rack, sheet, frame, {x, 30});
  // Hung by its upper edge, so that the tilt swings it like a pendulum.
  knife.anchorY = 0;
  addPicture(rack, sheet, "knife-hook-bot", {x + 15, 60}).anchorY = 1;
  return {.node = knife, .tilt = swing, .turnBack = Ease::outBounce, .restTime = 600ms};
}

std::vector<Dancer> boardAndKnives(const ApplianceParams& params) {
  const SheetInfo& sheet = params.art.applianceSheet;
  // The board stands first because it is the one that hops, by 20; the knives have no lift, and
  // the first dancer's landing drives the cycle.
  return {{.node = params.group,
           .lift = 20,
           .rock = 3,
           .turnBack = Ease::outBounce,
           .moveBack = Ease::outBounce},
          addKnife(params.knifeRack, sheet, "knife-1", 0, 15),
          addKnife(params.knifeRack, sheet, "knife-2", 220, -15)};
}

}  // namespace

CuttingBoard::CuttingBoard(const ApplianceParams& params)
    : BasicAppliance(params, "cuttingBoard", {}),
      cuts_(services_, sounds_, soundsDir_, "knife", 6),
      swings_(services_, sounds_, soundsDir_, "knife_swing", 2),
      bounces_(services_, sounds_, commonSoundsDir, "bounce", 3),
      borderHits_(services_, sounds_, commonSoundsDir, "hit_borders", 3),
      slicer_(art_.foodSheet),
      guide_(group(), {life_, [this] { swings_.play(); }}),
      hover_({.dancers = boardAndKnives(params),
              .onCycle = {life_, [this] { sounds_.playSound("knife_swing1"); }}}) {
  // In this order: the first call assigns the whole of landingArea_, and the second then sets its
  // bottom.
  addSwipeAreaAndWalls(params.fridgeWidth);
  addBoard();
}

void CuttingBoard::addSwipeAreaAndWalls(double fridgeWidth) {
  const ScreenDims& screen = services_.screen;
  const double w = screen.screenW;
  const double h = screen.screenH - 300;
  const Rect field = Rect::around({middleX, -h / 2}, {w, h});
  swipeArea_ =
      addUnseenBox(group(), {field.left, field.top, field.right - fridgeWidth, 0}, "swipeArea");
  swipeArea_->hitTestable = true;

  const auto addWall = [this](Point centre, Size size, Axis axis) {
    Node& wall = addUnseenBox(group(), Rect::around(centre, size), "wall");
    addBody(wall, {{.friction = friction}});
    addKnocks(wall, borderHits_, axis);
  };
  const double leftEnd = field.left - 25;
  const double rightEnd =
      field.right - 765 - twoDistMatch(std::abs(screen.leftEdge), 300, 350, 0, 60);
  // The inner face lies on the edge that the wall guards: centred 300 beyond leftEnd and 600 wide,
  // this one ends exactly at leftEnd.
  addWall({leftEnd - 300, -h / 2}, {600, 1.1 * h}, Axis::x);
  addWall({rightEnd + 200, -h / 2}, {400, 1.1 * h}, Axis::x);
  addWall({middleX, field.top + 30}, {1.1 * w, 20}, Axis::y);
  // It is 20 high around y -50, so its upper face is at floorY, -60.
  addWall({middleX, floorY + 10}, {2 * w, 20}, Axis::y);
  // A food that started out across the thin ceiling would hang in it.
  landingArea_ = {.left = leftEnd, .top = field.top + 40, .right = rightEnd};
}

void CuttingBoard::addBoard() {
  Node& board = addPicture(group(), art_.applianceSheet, "cutting-board");
  board.setPosition({-365, floorY - hs(board) / 2});
  landingArea_.bottom = board.y - 50;

  // The solid part differs between the art sets: 1200 by 62 around (0, 2), or 1100 by 68 around
  // (0, -11).
  const Rect solid = art_.imgScale() == 1 ? Rect{-600, -29, 600, 33} : Rect{-550, -45, 550, 23};
  addBody(board,
          {{.shape = BoxShape{solid.size(), solid.centre()}, .density = 10, .friction = friction}});
  addKnocks(board, bounces_);
}

void CuttingBoard::begin() {
  hover_.stop();
  handShown_ = false;
}

void CuttingBoard::take(Food& food, bool droppedWhileZoomed) {
  // The copy takes the food's place in foods_; the pool has to hold it too, or no swipe would find
  // it.
  Food& copy = slicer_.newObject(food, group());
  foods_.removeFood(food, &copy);
  slicer_.addToObjectPool(copy);
  takeIn(copy, group(), landingArea_, droppedWhileZoomed);
  if (!std::exchange(handShown_, true)) guide_.startHand();
}

void CuttingBoard::dragInside(Food& food, const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    // Brings a food that sticks out on the left back into view: with the screen's edge at -400, a
    // left side at -430 moves it by 30, one at -380 by 0.
    food.node().x += std::max(0.0, services_.screen.leftEdge - food.node().contentBounds().left);
  }
  food.followTouch(event);
}

void CuttingBoard::onZoomed() {
  swipeArea_->touch.set(use_, [this](const TouchEvent& event) {
    onSwipe(event);
    return true;
  });
}

void CuttingBoard::onSwipe(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    swipeArea_->takeFocus(event.id);
    guide_.stopHand();
    swingArmed_ = true;
  }
  if (!swipeArea_->hasFocus(event.id)) return;

  const Swipe swipe{group().contentToLocal(event.start), group().contentToLocal(event.position)};
  if (event.released()) {
    swipeArea_->releaseFocus(event.id);
    guide_.removeLine();
    // A cancelled touch takes its line away but cuts nothing.
    if (event.phase == TouchPhase::cancelled) return;
    // What counts is the straight line from start to end, not the path the finger took between
    // them.
    for (const Slicer::Slice& slice : slicer_.checkSlices(swipe)) handleSlice(slice);
    return;
  }

  guide_.drawSwipeLine(swipe);
  const Point way = swipe.end - swipe.start;
  // A way of (30, 30) is no swing yet, (45, 0) is one; swingArmed_ lets a touch sound only once.
  const bool swung = std::max(std::abs(way.x), std::abs(way.y)) > swingDist;
  if (swung && std::exchange(swingArmed_, false)) swings_.play();
}

void CuttingBoard::handleSlice(const Slicer::Slice& slice) {
  foods_.removeFood(*slice.firstObject);
  cuts_.play();

  // Two halves get (-0.005, -0.125) and (0.005, -0.125), which is up and apart.
  Point impulse = partingImpulse;
  for (const FoodPtr& piece : slice.pieces) {
    // Crumbs don't join the pool, and they skip the change of direction below, so the pieces that
    // stay still alternate.
    if (piece->slicedSize <= crumbSize) {
      foods_.fadeAndRemove(*piece, crumbFadeTime);
      continue;
    }
    place(*piece);
    slicer_.addToObjectPool(*piece);
    // Off its centre, at the board's origin, so that it tumbles.
    piece->body()->applyLinearImpulse(impulse * piece->slicedSize, Point{});
    impulse.x = -impulse.x;
  }
}

void CuttingBoard::finish(const HandlePlacedFoods& handlePlacedFoods) {
  guide_.stopHand();
  swipeArea_->releaseFocus();
  setBodiesActive(false);
  // The pool is read before it is reset, or there would be nothing to hand back.
  const HandBack handBack{.placedFoods = slicer_.getObjectPool()};
  slicer_.resetObjectPool();
  handlePlacedFoods(handBack);
}

}  // namespace jumblix::kitchen
