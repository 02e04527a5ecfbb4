#pragma once

#include <optional>

#include "sports/room/sport_buttons.hpp"

namespace jumblix {
class SoundTable;
struct Services;
}  // namespace jumblix

namespace jumblix::sports {

struct SportsBarHooks {
  /// For a tap on an icon of the open bar, whether or not that sport is open.
  Callback<void(const SportRecord&)> onSelect;
  /// It starts to slide, other than for a choice of sport.
  Callback<void(bool open)> onSlide;
  /// Whether a touch beside the bar must leave it open.
  Callback<bool()> staysOpen;
};

/// The menu of sports at the right edge. It starts closed, with only a strip showing.
class SportsBar {
public:
  /// `sounds` are the room's, and outlast the bar.
  SportsBar(const Services& services, Group& room, const SheetInfo& sheet, SoundTable& sounds,
            SportsBarHooks hooks);

  SportButtons& buttons() { return *buttons_; }
  void toFront() { group_->toFront(); }

  /// On entering the room: opens at that sport, and closes again unless the child takes it up.
  void introduce(const SportRecord& sport);
  /// For the end pop-up: opens at that sport, or glides there.
  void openAt(const SportRecord& sport);
  void closeAfterChoice();

private:
  /// What the bar moves for.
  enum class Cause { child, introduction, choice };

  struct Slide {
    Cause cause = Cause::child;
    Millis del = 0ms;
    Callback<> onSettled;
  };

  struct SwipeStart {
    Point at;
    Millis time;
  };

  void buildPanel(const SheetInfo& sheet);
  void buildTouchAreas();
  void buildScroller(const SheetInfo& sheet);
  Group& addArrow(const SheetInfo& sheet, double y, double outwards);

  /// The state changes at once, before the bar moves.
  void setOpen(bool open, const Slide& slide);
  void toggle() { setOpen(!isOpen_, {}); }
  void onSlideStart(Cause cause);
  void scrollTo(const SportRecord& sport, bool instant);

  void onSportTap(const SportRecord& sport);
  void onInteraction();
  void checkSwipe(Point finger);

  const Services& services_;
  SoundTable& sounds_;
  SportsBarHooks hooks_;
  double top_;
  Owned<Group> group_;
  Handle<Container> window_;
  Handle<Group> moveable_;
  Handle<Node> closeArrowPng_;
  std::optional<SportButtons> buttons_;

  bool isOpen_ = false;
  Millis openTime_{};
  bool waitingToAutoClose_ = false;
  bool interactedWithPage_ = false;
  std::optional<SwipeStart> swipeStart_;
  Lifetime life_;
};

}  // namespace jumblix::sports
