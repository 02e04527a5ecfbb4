/*
 * Draws a settings page from a constant table of options, one row for each entry. create() puts
 * the title on its card, chooses one layout for all rows, and adds an icon, a label and a tick box
 * for each option. addTickBox() reads the first state through the option's isTicked, and a tap
 * writes the new one through its setTicked, both on the shared game data. Taps count only once the
 * scene has been entered.
 */
#include "shell/menus/settings_scene.hpp"

#include <algorithm>

#include "foundation/colors.hpp"
#include "foundation/folders.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "shell/game_data.hpp"
#include "shell/language.hpp"

namespace jumblix {

struct SettingsScene::Option {
  std::string_view id;  ///< Also names its icon's frame.
  std::string_view textID;
  double y;
  // Raises the icon alone: with 20, the hand stands at halfH - 100 while its label and tick box
  // stay at halfH - 80.
  double iconLift;
  bool (*isTicked)(const GameData&);
  void (*setTicked)(GameData&, bool);
};

namespace {

// The first option is stored the other way round: a tick means that the demo is shown, so ticking
// calls setSkipDemo(false). Each isTicked must stay the exact inverse of its setTicked, or a box
// would open in another state than it was left in.
constexpr std::array<SettingsScene::Option, 2> options{{
    {"help_hand", "show demo", halfH - 80, 20,
     [](const GameData& data) { return !data.getSkipDemo(); },
     [](GameData& data, bool ticked) { data.setSkipDemo(!ticked); }},
    {"veggie_icon", "veg food only", halfH + 210, 0,
     [](const GameData& data) { return data.getFoodMode() == FoodMode::veg; },
     [](GameData& data, bool ticked) { data.setFoodMode(ticked ? FoodMode::veg : FoodMode::all); }},
}};

constexpr Color titleCardColor = convertColorFrom255(242, 95, 92);
constexpr Color optionsCardColor = convertColorFrom255(61, 125, 216);

struct Layout {
  double reach;  ///< From the middle of the screen to the icons, and to the tick boxes.
  double textWidth;
};

// One text marked as wide is enough to widen both rows, which keeps the icons and boxes in line.
// Labels start 150 right of the icons, so the usual layout runs them from halfW - 450 to halfW +
// 450 at most, 150 short of the tick boxes. The wide one ends at halfW + 500, 200 short of them.
Layout layoutFor(Language& language) {
  const bool wide = std::ranges::any_of(options, [&language](const auto& option) {
    return language.getString(option.textID).hint("custom1") == "wide";
  });
  return wide ? Layout{700, 1050} : Layout{600, 900};
}

/// White words cannot be read on the pale wall, so they stand on cards.
void addCard(Group& view, Point centre, Size size, Color color) {
  constexpr double cornerRadius = 90;
  constexpr Color shadow = convertColorFrom255(199, 184, 173);
  for (const auto& [offset, fill] : {std::pair{Point{}, color}, {Point{12, 18}, shadow}}) {
    auto& card = view.add<Rectangle>(centre + offset, size, cornerRadius);
    card.fill = fill;
    // Each rectangle goes behind all that is there already, so the shadow, made second, ends up
    // below the coloured card. In the other order it would cover the card.
    card.toBack();
  }
}

}  // namespace

SettingsScene::SettingsScene(const Shell& shell, Group& view)
    : NavScene(shell, view), sounds_(services_, soundsCommonDir, {{"tick", "tick.mp3"}}) {}

void SettingsScene::create() {
  const std::string& font = services_.fontsStyle1.bold;
  const auto& title =
      view().add<Text>(TextParams{.text = shell_.language.getString("settings").text,
                                  .position = {halfW, halfH - 540},
                                  .font = font,
                                  .fontSize = 200});
  // The card comes after the title because its width is taken from the title as drawn: 800 wide
  // gives a card of 1000.
  addCard(view(), title.position() + Point{0, 10}, {title.width() + 200, 310}, titleCardColor);

  const SheetInfo sheet(services_, navImgDir + "navSettings/settings.png");
  const Layout layout = layoutFor(shell_.language);
  const double iconX = halfW - layout.reach;
  // Centred between the first and last rows, here at halfH + 65. Its width follows the layout,
  // 1540 or 1740.
  addCard(view(), {halfW, (options.front().y + options.back().y) / 2},
          {2 * layout.reach + 340, 740}, optionsCardColor);
  for (const Option& option : options) {
    sheet.createSingleObj(view(), option.id).setPosition({iconX, option.y - option.iconLift});
    auto& label = view().add<Text>(TextParams{.text = shell_.language.getString(option.textID).text,
                                              .position = {iconX + 150, option.y},
                                              .font = font,
                                              .fontSize = 80,
                                              .width = layout.textWidth});
    label.anchorX = 0;
    addTickBox(sheet, option, {halfW + layout.reach, option.y});
  }
}

void SettingsScene::addTickBox(const SheetInfo& sheet, const Option& option, Point place) {
  Group& box = view().addGroup();
  box.setPosition(place);
  const Sprite& circle = sheet.createSingleObj(box, "white_circle");
  const Handle<Node> tick = sheet.createSingleObj(box, "tick");
  tick->visible = option.isTicked(shell_.gameData);

  // The whole row is the target.
  Node& row = createButton(
      box,
      {.shape = Size{1460, circle.height() * 1.5}, .x = -600, .alpha = 0, .isHitTestable = true});
  // The row itself is transparent, so the animation plays on the box instead.
  addTouchFeedback(row, {.animObj = box,
                         .sc = 1.3,
                         .beganCondition = {life_, [this] { return entered(); }},
                         .disableTouchesBelow = true});
  // The option may be held by reference because it is an element of the constant table, which
  // lasts as long as the program.
  row.tap.set(life_, [this, &option, tick](const TapEvent&) {
    if (!entered()) return false;
    // The tick's visibility is the state of the switch: it is flipped first and then stored, so
    // picture and data agree.
    tick->visible = !tick->visible;
    option.setTicked(shell_.gameData, tick->visible);
    sounds_.playSound("tick");
    return true;
  });
}

}  // namespace jumblix
