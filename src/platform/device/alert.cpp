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

void addButtons(Group& alert, Group& panel, double top, const AlertParams& params) {
  const int count = static_cast<int>(params.buttons.size());
  const double pitch = (panelWidth - margin) / count;
  for (int number = 1; number <= count; ++number) {
    const Point centre{(number - (count + 1) / 2.0) * pitch, top + buttonHeight / 2};
    auto& button =
        panel.add<Rectangle>(centre, Size{pitch - margin, buttonHeight}, buttonHeight / 2);
    button.fill = buttonColor;
    panel.add<Text>(TextParams{.text = params.buttons[number - 1],
                               .position = centre,
                               .font = std::string(systemFontBold),
                               .fontSize = 56});
    button.tap.set(alert, [&alert, number, onDismiss = params.onDismiss](const TapEvent&) {
      alert.remove();
      onDismiss(number);
      return true;
    });
  }
}

}  // namespace

void showAlert(const Platform& platform, AlertParams params) {
  platform.journal.record(Journal::Type::alert,
                          params.message.empty() ? params.title : params.message);
  platform.touches.cancelAll();
  if (params.buttons.empty()) params.buttons = AlertParams().buttons;

  const Rect screen = platform.device.visibleArea();
  Group& alert = platform.stage.overlay().addGroup("alert");
  alert.add<Rectangle>(screen.centre(), screen.size()).fill = Color::grey(0, 0.45);
  alert.touch.set(alert, [](const TouchEvent&) { return true; });
  alert.tap.set(alert, [](const TapEvent&) { return true; });

  Group& panel = alert.addGroup();
  double bottom = addParagraph(panel, margin, params.title, systemFontBold);
  bottom = addParagraph(panel, bottom, params.message, systemFont);
  addButtons(alert, panel, bottom, params);
  bottom += buttonHeight + margin;

  auto& sheet = panel.add<Rectangle>(Point{0, bottom / 2}, Size{panelWidth, bottom}, margin);
  sheet.fill = paper;
  sheet.toBack();
  panel.setPosition(screen.centre() - Point{0, bottom / 2});
}

}  // namespace jumblix
