/*
 * Shows a run's performance beside the stopwatch icon, either as a time or as good repetitions out
 * of a total. Each show() builds a fresh counter in place of the last, and clear() removes it,
 * while the icon stays. Counts vary in width, so they are measured and moved, or shrunk, to fit
 * the card.
 */
#include "sports/room/score_line.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/maths/numbers.hpp"
#include "platform/display/sprite.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

constexpr double fontSize = 150;
constexpr double countFromIcon = 240;
constexpr double slashOverlap = 7;
constexpr double roomyGap = 50;
constexpr double tightGap = 40;
constexpr double rightLimit = 245;

/// The count stands by its right edge and the total by its left. Together they must fit between
/// the icon and the card's edge.
void layOutReps(const Node& icon, Node& count, Node& total) {
  const auto placeCount = [&](double right) {
    count.x = right;
    total.x = right - slashOverlap;
  };
  // Measures the count at each call, so after scaling it gives a new edge.
  const auto rightEdgeAtGap = [&](double gap) { return icon.x + ws(icon) / 2 + gap + ws(count); };

  const double usual = icon.x + countFromIcon;
  const bool pushed = rightEdgeAtGap(roomyGap) > usual;
  placeCount(std::max(usual, rightEdgeAtGap(roomyGap)));

  const double reach = total.x + ws(total);
  if (reach <= rightLimit) return;
  // The usual place left more than the roomy gap, so closing up to that gap is tried without
  // shrinking. With an icon at -220 and 100 wide, and a count 100 wide, the right edge goes from
  // 20 to -20.
  if (!pushed) return placeCount(rightEdgeAtGap(roomyGap));

  // A reach of 245 keeps full size and one of 357.5 gets 0.86. The scale must be set before the
  // last placing, which depends on the count's width.
  const double scale = twoDistMatch(reach, rightLimit, 357.5, 1, 0.86);
  count.setScale(scale);
  total.setScale(scale);
  placeCount(std::max(usual, rightEdgeAtGap(tightGap)));
}

}  // namespace

ScoreLine::ScoreLine(const Services& services, Group& card, const SheetInfo& sheet)
    : services_(services), card_(card), icon_(createSheetImage(sheet, card, "timer_icon")) {}

void ScoreLine::show(const SportResult& result, Point iconPlace) {
  icon_->setPosition(iconPlace);
  if (const auto* reps = std::get_if<Reps>(&result.performance)) return showReps(*reps);
  showTime(std::get<Millis>(result.performance));
}

void ScoreLine::showTime(Millis time) {
  counter_.emplace(services_, *card_, CounterParams{.fontSize = fontSize, .rimmed = false});
  counter_->setTime(time);
  counter_->setColor(TextColor::black);
  counter_->text().setPosition(icon_->position() + Point{140, -65});
}

void ScoreLine::showReps(Reps reps) {
  counter_.emplace(services_, *card_,
                   CounterParams{.total = reps.total, .fontSize = fontSize, .rimmed = false});
  // More faults than repetitions would make this negative, so it is shown as 0.
  counter_->setCount(std::max(reps.good, 0));
  counter_->setColor(TextColor::green);
  colorText(counter_->totalText(), TextColor::black);

  for (Text* text : {&counter_->text(), &counter_->totalText()}) {
    text->anchorY = 0.5;
    text->y = icon_->y + 25;
  }
  layOutReps(*icon_, counter_->text(), counter_->totalText());
}

}  // namespace jumblix::sports
