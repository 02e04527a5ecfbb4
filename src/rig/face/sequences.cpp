/*
 * Resolves a frame list against its kit and works out the playing time.
 */
#include "rig/face/sequences.hpp"

namespace jumblix {

ExprSequence::ExprSequence(Expr name, const FrameList& frames, const Playing& playing)
    : expr(name),
      sequence{.name = std::string(nameOf(name)),
               .frames = frames.kit().placesOf(frames.numbers()),
               .sheet = frames.kit().sheet(),
               .time = playing.time,
               .loopCount = 1,
               .bounce = playing.bounce},
      voice(playing.voice),
      next(playing.next) {
  if (playing.timePerFrame) {
    const auto count = static_cast<double>(sequence.frames.size());
    // There and back shows each end once, so 10 frames make 18 steps. Frames that the kit lacks
    // are not counted.
    sequence.time = *playing.timePerFrame * (playing.bounce ? 2 * count - 2 : count);
  }
}

}  // namespace jumblix
