/*
 * Shows a modal alert on the stage's overlay. `showAlert` puts an Alert there, whose full-screen
 * shade takes the input while its buttons lie on a panel above. A tapped button, or the back key
 * by way of `keyTakenByAlert`, ends in `press`, which removes the alert and reports the button's
 * number.
 */
#include "platform/device/alert.hpp"

#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/input/touch_router.hpp"

namespace jumblix {
namespace {

constexpr double panelWidth = 1100;
constexpr double margin = 60;
constexpr double buttonHeight = 130;
constexpr Color paper{0.984, 0.965, 0.933};
constexpr Color ink{0.231, 0.165, 0.2};
constexpr Color buttonColor{0.239, 0.49, 0.847};

/// Answers where the next thing goes.
double addParagraph(Group& panel, double top, const std::string& text, std::string_view font) {
  // An empty text takes no room, not even its margin.
  if (text.empty()) return top;
  auto& paragraph = panel.add<Text>(TextParams{.text = text,
                                               .position = {0, top},
                                               .font = std::string(font),
                                               .fontSize = 56,
                                               .width = panelWidth - 2 * margin,
                                               .align = TextAlign::center,
                                               .color = ink});
  paragraph.anchorY = 0;
  return top + paragraph.height() + margin;
}

class Alert : public Group {
public:
  Alert(Birth birth, const AlertParams& params)
      : Group(birth, "alert"), onDismiss_(params.onDismiss) {
    const Rect screen = platform().device.visibleArea();
    add<Rectangle>(screen.centre(), screen.size()).fill = Color::grey(0, 0.45);
    // Answering true keeps the event from whatever lies below the alert.
    touch.set(*this, [](const TouchEvent&) { return true; });
    tap.set(*this, [](const TapEvent&) { return true; });
    wheel.set(*this, [](const WheelEvent&) { return true; });

    Group& panel = addGroup();
    // `bottom` runs down the panel as parts are added and ends as its height. Without title and
    // message that is 60 + 130 + 60 = 250.
    double bottom = addParagraph(panel, margin, params.title, systemFontBold);
    bottom = addParagraph(panel, bottom, params.message, systemFont);
    addButtons(panel, bottom, params.buttons);
    bottom += buttonHeight + margin;

    // The sheet can only be made once the height is known, so it is then sent behind the texts and
    // buttons.
    auto& sheet = panel.add<Rectangle>(Point{0, bottom / 2}, Size{panelWidth, bottom}, margin);
    sheet.fill = paper;
    sheet.toBack();
    panel.setPosition(screen.centre() - Point{0, bottom / 2});
  }

  void press(int button) {
    // A removed node keeps its callbacks until the end of the frame, so `onDismiss_` can still run
    // after this.
    remove();
    onDismiss_(button);
  }

private:
  void addButtons(Group& panel, double top, const std::vector<std::string>& captions) {
    const int count = static_cast<int>(captions.size());
    // Two buttons get a pitch of 520, a width of 460 and centres at -260 and 260. That leaves 60
    // between them and 60 to either edge of the panel.
    const double pitch = (panelWidth - margin) / count;
    for (int number = 1; number <= count; ++number) {
      const Point centre{(number - (count + 1) / 2.0) * pitch, top + buttonHeight / 2};
      auto& button =
          panel.add<Rectangle>(centre, Size{pitch - margin, buttonHeight}, buttonHeight / 2);
      button.fill = buttonColor;
      panel.add<Text>(TextParams{.text = captions[number - 1],
                                 .position = centre,
                                 .font = std::string(systemFontBold),
                                 .fontSize = 56});
      // Owned by the alert, whose `this` it captures, so it falls silent with it.
      button.tap.set(*this, [this, number](const TapEvent&) {
        press(number);
        return true;
      });
    }
  }

  Callback<void(int button)> onDismiss_;
};

}  // namespace

void showAlert(const Platform& platform, AlertParams params) {
  platform.journal.record(Journal::Type::alert,
                          params.message.empty() ? params.title : params.message);
  platform.touches.cancelAll();
  // Without a button nothing could dismiss the alert, so an empty list gets the default one.
  if (params.buttons.empty()) params.buttons = AlertParams().buttons;
  platform.stage.overlay().add<Alert>(params);
}

bool keyTakenByAlert(const Platform& platform, const KeyEvent& event) {
  Group& overlay = platform.stage.overlay();
  // Children count from 1, and the search runs from the last one down. Alerts already removed are
  // passed over.
  for (int place = overlay.numChildren(); place >= 1; --place) {
    auto* alert = dynamic_cast<Alert*>(&overlay.child(place));
    if (!alert || alert->removed()) continue;
    // Only the release works the button, but the press and every other key are taken too.
    if (event.phase == KeyEvent::Phase::up && platform.device.isBackKey(event.key)) {
      alert->press(1);
    }
    return true;
  }
  return false;
}

}  // namespace jumblix
