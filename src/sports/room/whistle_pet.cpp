/*
 * Slides one sprite in from the left edge, plays its whistle frames and slides it out after a
 * stay. Each step starts the next through tween callbacks and timers bound to visit_, and
 * hideAtOnce renews that lifetime to drop those still to come. setAnimal belongs before show,
 * which reads isCat_ for both the sequence and the resting place.
 */
#include "sports/room/whistle_pet.hpp"

#include "foundation/services.hpp"
#include "foundation/sprites/sheet_info.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/core/random.hpp"
#include "platform/time/timers.hpp"
#include "sports/folders.hpp"

namespace jumblix::sports {
namespace {

constexpr double normalSc = 1.5;
constexpr Millis slideTime = 500ms;
constexpr Millis blowDelay = 350ms;
constexpr Millis stayTime = 600ms;
constexpr Millis pictureTime = 30ms;

// Collects frames 01, 02 and so on up to the first missing number. The time follows from the
// count: 12 frames at 30 ms take 360 ms.
Sequence blowing(const Services& services, const std::string& animal, const std::string& prefix) {
  const SheetInfo sheet(services, sportsImgDir + animal + "_whistle.png");
  std::vector<int> frames;
  for (int number = 1; number <= sheet.getSheet().numFrames(); ++number) {
    const auto frame =
        sheet.getFrameIndex(prefix + (number < 10 ? "0" : "") + std::to_string(number));
    if (!frame) break;
    frames.push_back(*frame);
  }
  const Millis time = pictureTime * frames.size();
  return {
      .name = animal, .frames = frames, .sheet = sheet.getSheet(), .time = time, .loopCount = 1};
}

}  // namespace

WhistlePet::WhistlePet(const Services& services, Group& room)
    : services_(services),
      sprite_(room.add<Sprite>(ImageSheet(),
                               std::vector{blowing(services, "dog", "char5_blowing_whistle00"),
                                           blowing(services, "cat", "char8_blowing_whistle00")})) {
  sprite_->myName = "whistlePet";
  hideAtOnce();
}

void WhistlePet::setAnimal(CharID exercising) {
  // char5 always gets the cat and char8 the dog; for others it is an even toss.
  isCat_ =
      exercising == CharID::char5 || (exercising != CharID::char8 && services_.random.oneIn(2));
}

void WhistlePet::show(Millis delay, WhistlePlace place) {
  const double scale = normalSc * place.sc;
  sprite_->setScale(scale);
  sprite_->y = services_.screen.botEdge - 600 * scale + place.y;
  sprite_->setSequence(isCat_ ? "cat" : "dog");
  // This comes after setScale, because hideX multiplies its offset by the sprite's scale.
  hideAtOnce();

  const auto appear = [this] {
    sprite_->visible = true;
    // Counted from the start of the slide, so the whistle begins 150 ms before the 500 ms slide
    // ends.
    services_.timers.after(blowDelay, visit_, [this] { sprite_->play(); });
  };
  const auto stay = [this] { services_.timers.after(stayTime, visit_, [this] { slideOut(); }); };
  moveXY(*sprite_, {.x = services_.screen.leftEdge + (isCat_ ? 240 : 205) * scale,
                    .dur = slideTime,
                    .del = delay,
                    .ease = Ease::inQuad,
                    .start = {visit_, appear},
                    .func = {visit_, stay}});
}

void WhistlePet::slideOut() {
  const Callback<> vanish{visit_, [this] { hideAtOnce(); }};
  moveXY(*sprite_, {.x = hideX(), .dur = slideTime, .ease = Ease::inQuad, .func = vanish});
}

void WhistlePet::hideAtOnce() {
  visit_.renew();
  cancelAllTrans(*sprite_);
  sprite_->pause();
  sprite_->x = hideX();
  sprite_->visible = false;
}

double WhistlePet::hideX() const {
  return services_.screen.leftEdge - 130 * sprite_->xScale;
}

}  // namespace jumblix::sports
