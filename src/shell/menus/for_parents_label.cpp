/*
 * Builds the home screen's button towards the parents page, as a group that holds a plate picture,
 * a text where one is needed, and an invisible touch area. English has a plate of its own, while
 * other languages get their text laid over a blank one. The width of that text picks the plate,
 * and the plate then fixes the touch area and the place of the whole button, so the steps must run
 * in this order.
 */
#include "shell/menus/for_parents_label.hpp"

#include "foundation/folders.hpp"
#include "foundation/settings.hpp"
#include "foundation/touch/buttons.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "shell/language.hpp"
#include "shell/screen_parts.hpp"
#include "shell/shell.hpp"

namespace jumblix {
namespace {

constexpr Size shortPlate{404, 88};
constexpr Size longPlate{542, 88};
// The widest text for the short plate. The test is a strict greater-than, so a text of exactly 285
// still gets it.
constexpr double shortPlateHolds = 285;
constexpr double roomForPadlock = 30;
constexpr Point fromCorner{50, 50};

Image& addPlate(Group& button, const std::string& file, Size size) {
  auto& plate = button.add<Image>(navImgDir + "navHome/" + file, size);
  plate.setPosition({size.width / 2, size.height / 2});
  return plate;
}

Image& addLetteredPlate(const Shell& shell, Group& button) {
  // The text is made before its plate because its measured width chooses between the two, which is
  // why it has to be brought to the front afterwards.
  auto& text = button.add<Text>(TextParams{.text = shell.language.getString("parents").text,
                                           .font = shell.services.fontsStyle1.bold,
                                           .fontSize = 45,
                                           .color = black});
  Image& plate = text.width() > shortPlateHolds
                     ? addPlate(button, "for_parents_blank_longer.png", longPlate)
                     : addPlate(button, "for_parents_blank.png", shortPlate);
  text.setPosition(plate.position() + Point{roomForPadlock, 0});
  text.toFront();
  return plate;
}

Point placeOf(const Services& services, const Node& plate) {
  const ScreenDims& screen = services.screen;
  // The usual place is 50, 50 from the corner. The narrow case moves it to 22, 22 and returns
  // before the inset is considered; otherwise an inset makes it 80, 50.
  const Point usual = Point{screen.leftEdge, screen.topEdge} + fromCorner;
  // On a narrow screen the long plate would run into the logo.
  if (screen.screenW - fullW < 100 && plate.size() == longPlate) return usual - Point{28, 28};
  return hasLeftInset(services) ? usual + Point{30, 0} : usual;
}

}  // namespace

Group& addForParentsLabel(const Shell& shell, Group& parent) {
  Group& button = parent.addGroup("forParents");
  const bool english = shell.language.getLanguageGroup() == "en";
  const Image& plate =
      english ? addPlate(button, "for_parents.png", shortPlate) : addLetteredPlate(shell, button);
  // Larger than the picture, so that near misses count: the short plate of 404 by 88 gets an area
  // of about 485 by 202.
  createButton(button, {.shape = Size{plate.width() * 1.2, plate.height() * 2.3},
                        .x = plate.x,
                        .y = plate.y,
                        .alpha = 0,
                        .isHitTestable = true})
      .toBack();
  button.setPosition(placeOf(shell.services, plate));

  const Settings& settings = shell.services.settings;
  button.visible = settings.externalLinksAllowed &&
                   (english || settings.getStoreAndPlatform().store != "google");
  return button;
}

}  // namespace jumblix
