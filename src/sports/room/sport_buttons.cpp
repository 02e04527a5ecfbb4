/*
 * Builds a column with one row per sport, each with a touch area, gear, a figure and small stars,
 * and later changes only their alpha and colour. Rows are made in the order of getAllSports() and
 * found again by the sport's index, so the two orders must agree. A row starts faint with grey
 * stars until showOpen() and showStars() are called for it.
 */
#include "sports/room/sport_buttons.hpp"

#include <array>

#include "foundation/touch/buttons.hpp"
#include "platform/display/sprite.hpp"
#include "sports/room/star_colors.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

constexpr Color highlightColor = convertColorFrom255(252, 102, 105);
/// The figures are drawn white, and their gear in colour apart from them.
constexpr Color inkColor = convertColorFrom255(0x3B, 0x2A, 0x33);
constexpr double closedAlpha = 0.25;
constexpr double iconAboveBottom = 75;
constexpr double starsBelowIcon = 29;
constexpr double starSpacing = 49;
constexpr double starScale = 1.1;

/// The other icons are named after their sports.
constexpr auto iconNames = std::to_array<std::pair<std::string_view, std::string_view>>(
    {{"steeplechase", "hurdles"},
     {"lateral_bends", "latteral_bends"},
     {"lateralLegRaises", "leg_raises"},
     {"skiing", "ski"},
     {"skateboard", "skating"},
     {"bike", "cycling"},
     {"shoulder_press", "shoulder_presses"},
     {"balanced_bends", "ball_balance"},
     {"ball_legRaises", "ball_raises"}});

// The view is copied into a string because a literal and a string_view cannot be joined with a
// plus.
std::string iconFrameOf(const SportRecord& sport) {
  return "sports_icons/" + std::string(iconNameOf(sport.id));
}

std::string gearFrameOf(const SportRecord& sport) {
  return "sports_gear/" + std::string(iconNameOf(sport.id));
}

}  // namespace

std::string_view iconNameOf(std::string_view sportID) {
  for (const auto& [id, icon] : iconNames) {
    if (id == sportID) return icon;
  }
  // An id that is not in the table is its own icon name. The answer then points into the caller's
  // text and lives no longer than that.
  return sportID;
}

SportButtons::SportButtons(Group& list, const SheetInfo& sheet, ButtonLayout layout,
                           const Callback<void(const SportRecord&)>& onTap) {
  // The area reaches from -10 to 20 beyond the width. It is 1% lower than the row, which leaves a
  // sliver between neighbours: 198 in a row of 200.
  const Size hitSize{layout.width + 30, 0.99 * layout.rowHeight};
  const double middle = layout.width / 2;

  for (const SportRecord& sport : getAllSports()) {
    // Read before the new button is added, so it equals the row's index: the third row starts at 2
    // * rowHeight.
    const double top = layout.rowHeight * static_cast<double>(buttons_.size());
    // In a first row 200 high, the icon's foot is at 198 - 75 = 123 and the stars are at 152.
    const double iconBottom = top + hitSize.height - iconAboveBottom;
    Button& button = buttons_.emplace_back();

    button.hitArea = createButton(list, {.shape = hitSize,
                                         .x = -10,
                                         .y = top,
                                         .alpha = 0,
                                         .anchorX = 0,
                                         .anchorY = 0,
                                         .isHitTestable = true});
    // Keeps a reference to the record, so the catalogue has to outlive the list.
    button.hitArea->tap.set(list, [onTap, &sport](const TapEvent&) {
      onTap(sport);
      return true;
    });

    // Gear goes in first and the figure over it. Both hang from the same foot point, so that they
    // line up.
    for (auto [picture, frame] : {std::pair{&button.gear, gearFrameOf(sport)},
                                  std::pair{&button.icon, iconFrameOf(sport)}}) {
      *picture = createSheetImage(sheet, list, frame, {.x = middle, .y = iconBottom, .anchorY = 1});
      (*picture)->alpha = closedAlpha;
    }
    button.icon->fill = inkColor;

    double x = middle - starSpacing;
    for (Handle<Graphic>& star : button.stars) {
      star = createSheetImage(
          sheet, list, "star_small",
          {.x = x, .y = iconBottom + starsBelowIcon, .xSc = starScale, .ySc = starScale});
      star->fill = greyStarColor;
      x += starSpacing;
    }
  }
}

void SportButtons::showOpen(const SportRecord& sport) {
  const Button& button = buttonOf(sport);
  button.icon->alpha = 1;
  button.gear->alpha = 1;
}

void SportButtons::showStars(const SportRecord& sport, int stars) {
  for (const Handle<Graphic>& star : buttonOf(sport).stars) {
    // Stars turn gold here and none turns back: after three, a call with two changes nothing.
    if (stars-- > 0) star->fill = goldStarColor;
  }
}

void SportButtons::highlight(const SportRecord& sport) {
  // Every figure is inked again first, so there is no need to remember which one was highlighted.
  for (const Button& button : buttons_) button.icon->fill = inkColor;
  buttonOf(sport).icon->fill = highlightColor;
}

double SportButtons::topOf(const SportRecord& sport) const {
  return buttonOf(sport).hitArea->y;
}

const SportButtons::Button& SportButtons::buttonOf(const SportRecord& sport) const {
  // An index outside the rows throws instead of reading past the end.
  return buttons_.at(indexOf(sport));
}

}  // namespace jumblix::sports
