/*
 * Plays sequences of sheet frames by the clock. `play` hooks `advance` to the ticker, which works
 * out the step that is due from the time since `restartAt`, shows it through `show` and tells the
 * listener through `report`. Steps count on across passes, while `place_` is the picture within
 * the sequence. Whatever moves the play goes through `restartAt`, which changes `run_`, so that
 * `advance` stops when a listener has interfered.
 */
#include "platform/display/sprite.hpp"

#include <algorithm>
#include <numeric>

#include "platform/core/journal.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {

std::vector<int> frameRange(int start, int count) {
  std::vector<int> frames(std::max(count, 0));
  std::iota(frames.begin(), frames.end(), start);
  return frames;
}

Sprite::Sprite(Birth birth) : Sprite(birth, {}, std::vector<Sequence>{}) {}

Sprite::Sprite(Birth birth, const ImageSheet& sheet, int frame)
    : Sprite(birth, sheet, std::vector{Sequence{.frames = {frame}}}) {}

Sprite::Sprite(Birth birth, const ImageSheet& sheet, std::vector<Sequence> sequences)
    : Graphic(birth, {}), sequences_(std::move(sequences)), ticker_(platform().stage.animations()) {
  // `current` indexes without a check, so there has to be one sequence, even an empty one.
  if (sequences_.empty()) sequences_.emplace_back();
  for (Sequence& sequence : sequences_) {
    if (!sequence.sheet) sequence.sheet = sheet;
  }
  restartAt(0);
}

bool Sprite::hasSequence(std::string_view name) const {
  return std::ranges::find(sequences_, name, &Sequence::name) != sequences_.end();
}

void Sprite::setSequence(std::string_view name) {
  if (removed()) return;
  const auto found = std::ranges::find(sequences_, name, &Sequence::name);
  if (found == sequences_.end()) return platform().journal.missing("sequence " + std::string(name));

  pause();
  current_ = found - sequences_.begin();
  began_ = false;
  restartAt(0);
}

void Sprite::play() {
  if (removed() || isPlaying()) return;
  // Restarting from the present step resets the clock, so the time spent paused does not count.
  restartAt(ended_ ? 0 : step_);
  ticker_.set(playback_, [this] { advance(); });
}

void Sprite::setFrame(int place) {
  // Keeps the passes already played: with four pictures, `setFrame(1)` at step 6 goes to step 4.
  const int passStart = ended_ ? 0 : step_ - step_ % stepsPerPass();
  restartAt(passStart + std::clamp(place, 1, std::max(numFrames(), 1)) - 1);
}

int Sprite::sheetFrameNumber() const {
  return place_ <= numFrames() ? current().frames[place_ - 1] : 0;
}

void Sprite::setSize(Size size) {
  const SheetFrame* frame = sheetFrame();
  if (!frame || frame->size.width <= 0 || frame->size.height <= 0) return;
  // Kept as a factor that `show` applies to later frames: a 50 wide frame set to 100 makes a 30
  // wide one 60.
  stretch_ = {size.width / frame->size.width, size.height / frame->size.height};
  size_ = size;
}

NodeDescription Sprite::describe() const {
  const SheetFrame* frame = sheetFrame();
  if (!frame) return {.kind = "sprite"};
  const auto& texture = sheet().texture();
  return {.kind = "sprite", .image = texture ? texture->path() : "", .frame = frame->name};
}

int Sprite::stepsPerPass() const {
  // A bounce over four pictures shows 1 2 3 4 3 2, six steps, as neither end is repeated. One
  // picture or none would give zero or less, and this is a divisor.
  return std::max(current().bounce ? 2 * numFrames() - 2 : numFrames(), 1);
}

Millis Sprite::timePerStep() const {
  const std::optional<Millis> time = current().time;
  return time ? std::max(Millis{0.01}, *time / stepsPerPass()) : frameTime;
}

void Sprite::restartAt(int step) {
  ++run_;
  ended_ = false;
  firstStep_ = step;
  startTime_ = platform().clock.now();
  if (const auto& texture = sheet().texture()) texture->markShown();
  show(step);
}

void Sprite::show(int step) {
  step_ = step;
  const int inPass = step % stepsPerPass();
  // In that bounce, step 5 is past the last picture and turns back to place 1 + 6 - 5 = 2.
  place_ = 1 + (inPass < std::max(numFrames(), 1) ? inPass : stepsPerPass() - inPass);
  const SheetFrame* frame = sheetFrame();
  const Size natural = frame ? frame->size : Size{};
  size_ = {natural.width * stretch_.width, natural.height * stretch_.height};
}

bool Sprite::report(SpriteEvent::Phase phase) {
  const int run = run_;
  spriteListener(SpriteEvent{phase, *this});
  return run == run_ && isPlaying() && !removed();
}

void Sprite::advance() {
  using enum SpriteEvent::Phase;
  if (removed()) return;
  if (!std::exchange(began_, true) && !report(began)) return;

  const int perPass = stepsPerPass();
  // The small addition keeps rounding from leaving a time that is just due one step short.
  const double elapsed = (platform().clock.now() - startTime_) / timePerStep() + 1e-6;
  // Limited before the cast, since a double too large for an int has no defined result.
  const int due = firstStep_ + static_cast<int>(std::min(elapsed, 1e9));
  // A bounce comes to rest on its first picture again.
  const int last = perPass * current().loopCount - (current().bounce ? 0 : 1);
  const bool endless = current().loopCount <= 0;

  if (const int step = endless ? due : std::min(due, last); step != step_) {
    // Late frames skip pictures and report once. Two bounces over four pictures end at step 12,
    // which divides into a third pass but is only the resting picture, hence `next` and not
    // `loop`.
    const bool newPass = step / perPass != step_ / perPass && (endless || step != last);
    show(step);
    if (!report(newPass ? loop : next)) return;
  }
  // Waiting until the time is past `last` gives the final picture its full step.
  if (!endless && due > last) {
    // The state is settled before the report, so that the listener can call `play` to start over.
    pause();
    began_ = false;
    ended_ = true;
    report(ended);
  }
}

void Sprite::onFree() {
  ticker_.clear();
  // One blank sequence lets go of the sheets and still leaves `current` something to return.
  sequences_.assign(1, {});
  current_ = 0;
}

}  // namespace jumblix
