/*
 * Stacks the trampoline scene into one group from back to front: sky, trees, hedge, grass, shadow,
 * cloth, frame and, last, the character. The order of the calls is the order of drawing, so moving
 * a call moves its picture in depth. The frame carries the static body on which the character
 * lands. The front cloth is handed back so that the caller can animate it.
 */
#include "sports/moving/trampoline/trampoline_scene.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/physics/bodies.hpp"
#include "foundation/services.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/moving/course/park.hpp"
#include "sports/scenery/layers.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

constexpr double top = 1270;

void buildBackground(const Services& services, Group& group, const SheetInfo& sheet) {
  const ScreenDims& screen = services.screen;
  // Strips begin 10 to the left of the screen, and coverW is chosen so that startX + coverW comes
  // to screenW.
  const double startX = screen.leftEdge - 10;
  const double coverW = screen.screenW - startX;
  const double groundY = screen.botEdge - 276;
  // Lies 276 + 521 = 797 above the bottom edge. The sky, the trees, the hedge and the first grass
  // are all placed from it.
  const double horizon = groundY - 521;

  AdjustableTb strips;  // They never move.
  SceneryLayers park(services, strips, imagesOf(sheet));
  const auto addGrass = [&](double y) {
    park.createGreenLayer(
        group, {.startX = startX, .grassY = y, .grassCoverW = coverW, .skipTrees = true});
  };

  createSky(services, group, {.height = horizon - screen.topEdge + 5});
  park.createBackTreesAndPlayground(group, {.startX = screen.leftEdge + 420,
                                            .startY = horizon + 4,
                                            .coverW = screen.screenW,
                                            .minPieces = 1})
      .setScale(0.7);

  Group& hedge = group.addGroup();
  hedge.setPosition({startX, horizon + 4});
  const auto bush = [&sheet](Group& parent) -> Node& {
    return sheet.createSingleObj(parent, "layer2_vegetation");
  };
  strips.add(hedge, {.id = "green round plants", .getPiece = bush, .coverW = coverW, .anchorY = 1});

  addGrass(horizon);
  addGrass(groundY - 261);
  park.createSimpleAdjustableGroup(group, {.startX = startX, .startY = groundY, .coverW = coverW});
}

}  // namespace

Node& buildTrampolineScene(const Services& services, Group& group, Node& character) {
  const SheetInfo sheet = parkSheet(services);
  buildBackground(services, group, sheet);

  createSheetImage(sheet, group, "trampoline_shadow",
                   {.x = halfW, .y = top + 237, .xSc = 2, .ySc = 2});
  // A second, still cloth fills the hole while the first springs up beyond the rim.
  const ImageSettings cloth{.x = halfW, .y = top + 95, .anchorY = 0, .ySc = 0.5};
  setVisibleOnDemo(createSheetImage(sheet, group, "trampoline_fabric", cloth));
  Node& fabric = createSheetImage(sheet, group, "trampoline_fabric", cloth);
  Node& frame = createSheetImage(sheet, group, "trampoline", {.x = halfW, .y = top, .anchorY = 0});
  // The body's top is set 1457 - 1270 = 187 below the frame's own, so the character comes to rest
  // in the cloth and not on the rim. It must follow trampolineRestY.
  addPhBody(frame, {.shape = PolygonShape{rectContentBounds(frame, {.top = trampolineRestY - top})},
                    .isStatic = true,
                    .density = 0.2,
                    .friction = 1,
                    .bounce = 0.8});

  // The mask hides the feet where they sink behind the near rim.
  Group& masked = group.addGroup();
  // Moves the character into a group of its own, because the mask would otherwise cut the scenery
  // too.
  masked.insert(character);
  masked.setMask("sports/trampoline/trampoline_mask.jpg");
  // The mask is placed only if there is one. It hangs from the rest height, at 1457 - 873 = 584,
  // and so keeps in step with the feet.
  if (masked.mask) {
    masked.mask->x = halfW;
    masked.mask->y = trampolineRestY - 873;
  }

  setVisibleOnDemo(fabric);
  setVisibleOnDemo(frame);
  setVisibleOnDemo(masked);
  return fabric;
}

}  // namespace jumblix::sports
