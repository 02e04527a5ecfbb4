/*
 * Dresses a character view in skis with poles, or in a snowboard, by hanging sheet images on its
 * leg and arm groups. Those images go through wear(), which keeps them in pieces_, while the snow
 * emitters collect in spray_, start out stopped and are switched together by setSpraying(). Pieces
 * that depend on the layers of a leg leave a callback with the view's clothes, which puts them in
 * order again later.
 */
#include "sports/moving/obstacles/snow_gear.hpp"

#include "characters/sport_poses.hpp"
#include "foundation/display/placement.hpp"
#include "platform/display/image.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/hand_patch.hpp"
#include "sports/folders.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {

void SnowGear::putOnSkis() {
  for (const Limb limb : bothLimbs) addSki(limb);
  addPoles();
}

void SnowGear::addSki(Limb limb) {
  const Leg& leg = view_.parts.legs[limb];
  view_.clothes.shoe(limb).visible = false;
  Node& ski = wear(*leg.footGr, "boot_ski", {50, 20});
  if (limb == Limb::left) ski.rotation = -3;
  addSpray(ski);

  Node& bootTop = wear(*leg.botGr, "boot_top", {0, 190});
  bootTop.xScale = 1.1;
  // The last call ends on top, so the foot group, ski included, covers the lower end of the boot
  // top.
  keepOnLeg(limb, [&leg, &bootTop] {
    bootTop.toFront();
    leg.footGr->toFront();
  });
}

void SnowGear::addPoles() {
  const double sc = view_.xScale;

  const Arm& near = view_.parts.arms.right;
  Node& fist = createHandPatch(
      view_, *near.botGr, {.arm = Limb::right, .type = HandPatchType::frontOut, .scale = sc * 0.9});
  pieces_.emplace_back(fist);
  fist.rotation = 180;
  fist.setPosition(near.handGr->position() + view_.skin.handPng(Limb::right).position() +
                   Point{0, -20});
  Node& nearPole = addPole(*near.botGr, 1);
  nearPole.setPosition(fist.position() + Point{0, 30});
  // Added after the fist, the pole would be drawn over it.
  nearPole.toBack();

  Group& farHand = *view_.parts.arms.left.handGr;
  addPole(farHand, 0.77).y = 50;
  Node& fingers = createHandPatch(view_, farHand,
                                  {.arm = Limb::left,
                                   .type = HandPatchType::frontFingers,
                                   .keepHand = true,
                                   .scale = sc * 0.7});
  pieces_.emplace_back(fingers);
  fingers.setPosition({5, 58});
}

Node& SnowGear::addPole(Group& parent, double scale) {
  // Dividing cancels the view's own scale: at 0.5, a factor of 1 gives 1.9, which shows as 0.95.
  Node& pole = wear(parent, "batton", {}, scale * 0.95 / view_.xScale);
  pole.anchorY = 0.1;
  pole.rotation = 90;
  return pole;
}

void SnowGear::putOnBoard() {
  Node& board = wear(*view_.parts.legs.left.footGr, "snowboard", {-280, 70}, 0.65 / view_.xScale);
  board.toBack();

  const SnowboardPose pose = snowboardPose(view_.charID);
  addClip(Limb::right, {pose.clipLx, pose.clipLy});
  addClip(Limb::left, {pose.clipRx, pose.clipRy});
  addSpray(board);
}

void SnowGear::addClip(Limb limb, Point offset) {
  Node& clip = wear(*view_.parts.legs[limb].footGr, "snowboard_bootclip", {}, 0.5 / view_.xScale);
  keepOnLeg(limb, [this, limb, offset, &clip] {
    clip.setPosition(view_.clothes.shoe(limb).position() + offset);
  });
}

void SnowGear::addSpray(const Node& runner) {
  auto& spray = runner.parent()->add<Emitter>(sportsImgDir + "em_snow_ground.json");
  // A sibling of the runner, so it moves with the foot. For a runner at {50, 20} with a width of
  // 300 it sits at {170, 90}.
  spray.setPosition(runner.position() + Point{0.4 * ws(runner), 70});
  spray.setScale(1 / view_.xScale);
  spray.leaveParticlesInWorld();
  spray.stop();
  spray_.emplace_back(spray);
}

void SnowGear::setSpraying(bool on) {
  for (const Owned<Emitter>& spray : spray_) on ? spray->start() : spray->stop();
}

Node& SnowGear::wear(Group& parent, std::string_view frame, Point at, double scale) {
  return *pieces_.emplace_back(
      createSheetImage(sheet_, parent, frame, {.x = at.x, .y = at.y, .xSc = scale, .ySc = scale}));
}

void SnowGear::keepOnLeg(Limb limb, std::function<void()> arrange) {
  // Has to come before the move below, which may leave arrange empty.
  arrange();
  // One slot for each limb: a second call for the same leg replaces the first arrangement.
  view_.clothes.onUpdateCustom[limb] = {life_, std::move(arrange)};
}

}  // namespace jumblix::sports
