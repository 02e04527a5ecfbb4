#pragma once

#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/graphic.hpp"
#include "platform/display/image_sheet.hpp"

namespace jumblix {

class Sprite;

struct Sequence {
  std::string name;
  std::vector<int> frames;     ///< Of the sheet. They may repeat, and there may be none.
  ImageSheet sheet;            ///< The sprite's own when left out.
  std::optional<Millis> time;  ///< Of one pass; without it, one picture a frame.
  int loopCount = 0;           ///< How many passes; 0 is for ever.
  bool bounce = false;         ///< A pass goes forward and then back.
};

/// `count` frame numbers from `start`.
std::vector<int> frameRange(int start, int count);

struct SpriteEvent {
  /// A play reports `began` once, `next` for each later picture that it shows, `loop` in its place
  /// when a new pass starts, and `ended` after its last picture.
  enum class Phase { began, next, loop, ended };
  Phase phase;
  Sprite& sprite;
};

/// Shows one frame of a sheet at a time. It has the size of that frame, untrimmed; resizing it
/// stretches all frames alike. It runs and reports also while hidden, but never inside a call.
class Sprite : public Graphic {
public:
  /// Shows nothing and has no size.
  explicit Sprite(Birth birth);
  /// Stands on one frame.
  Sprite(Birth birth, const ImageSheet& sheet, int frame);
  /// Stands on the first picture of the first sequence.
  Sprite(Birth birth, const ImageSheet& sheet, std::vector<Sequence> sequences);

  Listener<void(const SpriteEvent&)> spriteListener;

  /// Stops on that sequence's first picture; the one that it replaces reports no end. An unknown
  /// name gives a `missing` event and changes nothing.
  void setSequence(std::string_view name);
  bool hasSequence(std::string_view name) const;
  const std::string& sequence() const { return current().name; }

  /// Goes on from the present picture; after the end, starts again.
  void play();
  void pause() { ticker_.pause(); }
  bool isPlaying() const { return ticker_.listening(); }

  /// The place in the sequence, from 1.
  int frame() const { return place_; }
  void setFrame(int place);
  int numFrames() const { return static_cast<int>(current().frames.size()); }

  /// What it shows now: null when nothing.
  const SheetFrame* sheetFrame() const { return sheet().frame(sheetFrameNumber()); }
  int sheetFrameNumber() const;
  const ImageSheet& sheet() const { return current().sheet; }

  void setSize(Size size) override;
  void paint(Painter& painter) const override;
  NodeDescription describe() const override;

private:
  const Sequence& current() const { return sequences_[current_]; }
  int stepsPerPass() const;
  Millis timePerStep() const;
  void restartAt(int step);
  void show(int step);
  /// False when the listener stopped or replaced the play.
  bool report(SpriteEvent::Phase phase);
  void advance();
  void onQuiet() override { spriteListener.clear(); }
  void onFree() override;

  std::vector<Sequence> sequences_;  // Never empty.
  std::size_t current_ = 0;
  int place_ = 1;
  int step_ = 0;        // Pictures since the start of the first pass.
  int firstStep_ = 0;   // Where the present run of the clock began,
  Millis startTime_{};  // and when.
  bool began_ = false;
  bool ended_ = false;
  int run_ = 0;  // Changes whenever the play is replaced, so that a listener's doing is noticed.
  Size stretch_{1, 1};
  FrameListener ticker_;
  Lifetime playback_;
};

}  // namespace jumblix
