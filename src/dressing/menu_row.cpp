/*
 * Builds a row of the character menu from an invisible button, the character's icons and a
 * separator line. An open character with skin colours gets an icon for each of them, and choosing
 * a colour only changes which one is visible. The icons share a group, so a pulse scales that
 * group whatever colour it shows.
 */
#include "dressing/menu_row.hpp"

#include <fmt/core.h>

#include "characters/char_record.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::dressing {
namespace {

constexpr double separatorY = rowHeight + 6;
constexpr PerCharacter<double> iconBottoms{330, 330, 333, 330, 335, 330};
constexpr double lockedAlpha = 0.13;

/// Down to a scale and back, each way in that time.
struct Dip {
  double scale;
  Millis time;
  Ease ease = Ease::linear;
};
constexpr std::array<Dip, 3> chosenDips{{{0.91, 130ms}, {0.96, 100ms}, {0.98, 50ms}}};
constexpr Dip simpleDip{0.97, 150ms, Ease::outQuad};

void runDip(Node& node, const Dip& dip, Callback<> then = {}) {
  // Two runs of the loop, from 1 to the dip's scale and back to 1; then follows after the second.
  scaleLoop(node, {.value1 = 1,
                   .value2 = dip.scale,
                   .startValue = LoopEnd::value2,
                   .times = 2,
                   .dur = dip.time,
                   .ease = dip.ease,
                   .func = std::move(then)});
}

}  // namespace

MenuRow::MenuRow(Birth birth, const SheetInfo& iconSheet, const CharRecord& record)
    : Group(birth, fmt::format("menuRow {}", charNum(record.id))),
      charID(record.id),
      isLocked(!record.unlocked) {
  createButton(*this, {.shape = Size{menuWidth, rowHeight},
                       .y = separatorY - rowHeight / 2,
                       .alpha = 0,
                       .isHitTestable = true});

  icons_ = addGroup("icons");
  icons_->y = iconBottoms[charIndex(charID)];
  if (record.skinColor && !isLocked) {
    // Colours count from 1 and are added in order, because setColor takes the place of an icon in
    // the group for its colour.
    for (int index = 1; index <= getNumColors(); ++index) addIcon(iconSheet, index);
    setColor(*record.skinColor);
  } else {
    // One icon is enough here: a locked row keeps its stored colour, and a character without
    // colours gets the plain picture.
    addIcon(iconSheet, record.skinColor);
  }

  const std::vector<Point> separator{{-menuWidth / 2, separatorY}, {0.7 * menuWidth, separatorY}};
  add<Line>(separator, 2).fill = Color::grey(0.9);
}

void MenuRow::addIcon(const SheetInfo& sheet, std::optional<int> colorIndex) {
  // Character 3 gives char3, or char3_2 with colour 2.
  std::string frame = fmt::format("char{}", charNum(charID));
  if (colorIndex) frame += fmt::format("_{}", *colorIndex);

  Sprite& icon = sheet.createSingleObj(*icons_, frame);
  // The icon stands on the group's origin, so a pulse shrinks it towards its lower edge.
  icon.anchorY = 1;
  if (isLocked) {
    icon.fill = black;
    icon.alpha = lockedAlpha;
  }
}

void MenuRow::setColor(int colorIndex) {
  // An index without an icon would hide them all.
  for (int place = 1; place <= icons_->numChildren(); ++place) {
    icons_->child(place).visible = place == colorIndex;
  }
}

void MenuRow::pulseIcon(Pulse kind) {
  switch (kind) {
    case Pulse::chosen: return wobble(0);
    case Pulse::simple: return runDip(*icons_, simpleDip);
    case Pulse::backToNormal: return scaleObj(*icons_, {.sc = 1, .dur = 50ms});
  }
}

void MenuRow::wobble(std::size_t step) {
  // Each dip starts the next when it ends. The three get weaker and shorter, and take 2 * (130 +
  // 100 + 50) = 560 ms in all.
  if (step == chosenDips.size()) return;
  runDip(*icons_, chosenDips[step], {*this, [this, step] { wobble(step + 1); }});
}

}  // namespace jumblix::dressing
