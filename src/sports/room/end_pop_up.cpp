/*
 * Builds the card at the end of a run once, hidden, and then fills and animates it anew for each
 * score. show() lays out the parts, starts the prize, the stars and the card on staggered delays,
 * and lets a timer switch on the buttons. hide() undoes this and can cut in at any moment, so it
 * cancels whatever is still waiting. The dimming cover sits in the outer group, which only fades,
 * while the card and its contents sit in the inner one, which also scales.
 */
#include "sports/room/end_pop_up.hpp"

#include "characters/character_data.hpp"
#include "foundation/display/order.hpp"
#include "foundation/services.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/timers.hpp"
#include "shell/char_portrait.hpp"
#include "shell/screen_parts.hpp"
#include "sports/folders.hpp"
#include "sports/kit/loader_curtain.hpp"
#include "sports/room/star_colors.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

struct CardLayout {
  double cardScale;
  Point scoreIcon;
  double starsY;
  double replayX;
  double nextX;
  double buttonsRise;  ///< From the bottom of the unscaled card.
};

// Positions count from the middle of the card. Without a prize the card shrinks to 0.7, and the
// icon, the stars and the buttons draw closer together.
constexpr CardLayout withPrize{1, {-220, -400}, 250, -220, 240, 140};
constexpr CardLayout withoutPrize{0.7, {-200, -250}, 50, -190, 200, 290};

constexpr double hiddenScale = 0.4;
constexpr Millis bounceTime = 800ms;
constexpr Millis showDelay = 400ms;
constexpr Millis fadeInTime = 300ms;
constexpr Millis fadeOutTime = 200ms;
constexpr Millis buttonsDelay = 1000ms;
constexpr Millis prizeDelay = 1000ms;
constexpr Millis firstStarDelay = 1500ms;
constexpr Millis starInterval = 250ms;
constexpr Millis confettiTime = 3500ms;

/// At its final scale.
Node& addPrizePicture(Group& parent, const Prize& prize, const CharacterData& characters) {
  if (const auto* food = std::get_if<WonFood>(&prize)) {
    Node& picture = createSingleObj(parent, food->sheet, food->id);
    picture.setScale(food->popScale);
    picture.y = 10;
    return picture;
  }

  const CharID id = std::get<CharID>(prize);
  Node& portrait = addCharPortrait(parent, {charNum(id), characters.record(id).skinColor});
  portrait.setScale(0.66);
  portrait.y = 15;
  return portrait;
}

}  // namespace

EndPopUp::EndPopUp(const Services& services, Group& room, const EndPopUpParams& params)
    : services_(services),
      sounds_(params.sounds),
      characterData_(params.characterData),
      group_(room.addGroup("endPopUp")) {
  // The group's origin is the middle of the screen, which is why the cover below goes to zero.
  group_->setPosition({halfW, halfH});
  group_->alpha = 0;
  Node& dim = addScreenCover(services, *group_, black, 4);
  dim.setPosition({});
  dim.alpha = 0.6;

  inner_ = group_->addGroup();
  card_ = createSheetImage(params.sheet, *inner_, "white_popup");
  scoreLine_.emplace(services, *inner_, params.sheet);
  prizeLabel_ = inner_->add<Text>(TextParams{.text = params.prizeLabel,
                                             .position = {0, -200},
                                             .font = services.fontsStyle1.bold,
                                             .fontSize = 70,
                                             .color = convertColorFrom255(186, 176, 168)});
  buildStars(params.sheet);
  buildButton(replay_, createSheetImage(params.sheet, *inner_, "replay_icon"), "pop_up_replay",
              params.onReplay);
  buildButton(next_, createSheetImage(params.sheet, *inner_, "next_icon"), "pop_up_next",
              params.onNext);
}

void EndPopUp::buildStars(const SheetInfo& sheet) {
  stars_ = inner_->addGroup();
  const auto addStar = [&](std::size_t index, Color color) -> Node& {
    // The index is made a double before the subtraction, as an unsigned 0 - 1 would wrap round.
    // Indexes 0, 1 and 2 stand at -170, 0 and 170.
    Sprite& star =
        createSheetImage(sheet, *stars_, "star_big", {.x = 170 * (static_cast<double>(index) - 1)});
    star.fill = color;
    return star;
  };
  for (std::size_t i = 0; i < goldStars_.size(); ++i) addStar(i, greyStarColor);
  // Gold stars lie exactly over the grey ones, which show through wherever a gold star has an
  // alpha of 0.
  for (std::size_t i = 0; i < goldStars_.size(); ++i) goldStars_.at(i) = addStar(i, goldStarColor);
}

void EndPopUp::buildButton(Button& button, Node& icon, const char* sound,
                           const Callback<>& action) {
  const bool isWideScreen = services_.screen.leftEdge < -100;
  // Must come before the touch feedback, which takes its resting and pressed scales from the icon:
  // 1.3 and 1.69 on a wide screen, 1 and 1.3 otherwise.
  icon.setScale(isWideScreen ? 1.3 : 1);
  button.icon = icon;
  button.hitArea =
      createButton(*inner_, {.shape = Size{300, 270}, .alpha = 0, .isHitTestable = true});

  addTouchFeedback(*button.hitArea,
                   {.animObj = button.icon,
                    .sc = 1.3 * icon.xScale,
                    .normalSc = icon.xScale,
                    .beganCondition = {life_, [&button] { return button.isEnabled; }},
                    .disableTouchesBelow = true});
  // Both callbacks hold the address of the button, a member, so the pop-up must stay where it was
  // built. The sound's name is kept as a bare pointer and has to outlive them too.
  button.hitArea->tap.set(life_, [this, &button, sound, action](const TapEvent&) {
    if (button.isEnabled) {
      sounds_.playSound(sound);
      // Hiding first disables both buttons, so a second tap does nothing, and an action that shows
      // the pop-up again is not undone.
      hide();
      action();
    }
    return true;
  });
}

void EndPopUp::Button::placeAt(Point place) const {
  icon->setPosition(place);
  hitArea->setPosition(place);
}

void EndPopUp::show(const EndScore& score) {
  isShowing_ = true;
  layOut(score);
  // Clears the earlier prize if show() is called again without a hide() between.
  lastUnlocked_.remove();
  if (score.prize) showPrize(*score.prize);
  showStars(score.result.stars);
  popUp(score);
  if (score.result.stars > 0) throwConfetti();
}

void EndPopUp::layOut(const EndScore& score) {
  const CardLayout& layout = score.prize ? withPrize : withoutPrize;
  // For a card 1000 high, the buttons stand at 500 - 140 = 360 with a prize and at 500 - 290 = 210
  // without. The smaller card then ends at 350, so they keep 140 from its edge in both cases.
  const double buttonsY = card_->height() / 2 - layout.buttonsRise;
  // Scales the card's picture alone. The texts, stars and buttons are its siblings and keep their
  // size.
  card_->setScale(layout.cardScale);
  scoreLine_->show(score.result, layout.scoreIcon);
  prizeLabel_->visible = score.prize.has_value();
  stars_->y = layout.starsY;
  replay_.placeAt({layout.replayX, buttonsY});
  next_.placeAt({layout.nextX, buttonsY});
  next_.icon->alpha = score.enableNext ? 1 : 0.2;
}

void EndPopUp::showPrize(const Prize& prize) {
  Node& picture = addPrizePicture(*inner_, prize, characterData_);
  lastUnlocked_ = picture;
  const double finalScale = picture.xScale;
  // Food starts at 0.3 of its final scale. A character at 0.66 starts smaller still, at 0.3 * 0.66
  // * 0.66, or about 0.13.
  const double startShare = 0.3 * (std::holds_alternative<CharID>(prize) ? finalScale : 1);
  picture.setScale(startShare * finalScale);
  picture.alpha = 0;

  scaleObj(picture, {.sc = finalScale, .dur = 700ms, .del = prizeDelay, .ease = Ease::outBounce});
  gradualAlpha(picture,
               {.alpha = 1, .dur = fadeInTime, .del = prizeDelay, .start = soundOf("item_won")});
}

void EndPopUp::showStars(int stars) {
  Millis delay = firstStarDelay;
  for (const Handle<Node>& star : goldStars_) {
    // Transitions left from an earlier show would go on raising the alpha that is cleared next.
    cancelAllTrans(*star);
    star->alpha = 0;
    // With two stars the first lands from 1500 ms and the second from 1750 ms. The third goes on
    // to the next pass with its alpha at 0, leaving the grey one in view.
    if (stars-- <= 0) continue;

    star->setScale(2.2);
    scaleObj(*star, {.sc = 1, .dur = bounceTime, .del = delay, .ease = Ease::outBounce});
    gradualAlpha(*star, {.alpha = 1, .dur = 250ms, .del = delay, .start = soundOf("star")});
    delay += starInterval;
  }
}

void EndPopUp::popUp(const EndScore& score) {
  reorderGroup(*group_, *group_->parent(), {.objReferenceName = sportsBarName, .skipXY = true});
  inner_->setScale(hiddenScale);
  scaleObj(*inner_, {.sc = 1, .dur = bounceTime, .del = showDelay, .ease = Ease::outBounce});
  gradualAlpha(*group_,
               {.alpha = 1, .dur = fadeInTime, .del = showDelay, .start = soundOf("pop_up")});

  // Fires after 400 + 300 + 1000 = 1700 ms, while later stars may still be landing. The score is
  // captured by value because the caller's may be gone by then.
  enableButtons_.replaceWith(
      services_.timers.after(showDelay + fadeInTime + buttonsDelay, life_, [this, score] {
        replay_.isEnabled = true;
        next_.isEnabled = score.enableNext;
        score.onInteractive();
      }));
}

void EndPopUp::hide() {
  // A second call, or one before the first show(), does nothing.
  if (!std::exchange(isShowing_, false)) return;

  // If left pending, the timer would switch the buttons on again behind a hidden card.
  enableButtons_.cancel();
  replay_.isEnabled = next_.isEnabled = false;
  lastUnlocked_.remove();
  scoreLine_->clear();
  for (const Handle<Node>& star : goldStars_) cancelAllTrans(*star);
  // The fade takes 200 ms and this 800 ms, so the card is out of sight before it has finished
  // shrinking.
  scaleObj(*inner_, {.sc = hiddenScale, .dur = bounceTime, .ease = Ease::outBounce});
  gradualAlpha(*group_, {.alpha = 0, .dur = fadeOutTime});
  fadeConfetti(0ms);
}

void EndPopUp::throwConfetti() {
  // Added to the parent and not to the pop-up's group, so that it neither fades in nor grows with
  // the card.
  confeti_ = group_->parent()->add<Emitter>(sportsImgDir + "em_confeti.json");
  confeti_->setPosition({halfW, services_.screen.topEdge});
  fadeConfetti(confettiTime);
}

void EndPopUp::fadeConfetti(Millis delay) {
  // Nothing to fade when no star was won, or when an earlier fade has already removed it.
  if (!confeti_) return;
  const Callback<> remove{life_, [this] { confeti_.remove(); }};
  gradualAlpha(*confeti_, {.alpha = 0, .dur = fadeOutTime, .del = delay, .func = remove});
}

Callback<> EndPopUp::soundOf(const char* id) {
  // The sound may be due long after the call, so it is tied to life_. The name must outlast the
  // delay, as a literal does.
  return {life_, [this, id] { sounds_.playSound(id); }};
}

}  // namespace jumblix::sports
