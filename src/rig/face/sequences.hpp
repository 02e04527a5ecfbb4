#pragma once

#include <optional>
#include <vector>

#include "rig/face/kit.hpp"

namespace jumblix {

struct Playing {
  std::string_view voice;    ///< A voice group. A sequence without one silences the mouth.
  std::optional<Expr> next;  ///< Without one the face stays on the last frame.
  std::optional<Millis> time;
  std::optional<Millis> timePerFrame;  ///< Without either time, a frame each display frame.
  bool bounce = false;
};

/// One expression, cut from a kit.
struct ExprSequence {
  ExprSequence(Expr name, const FrameList& frames, const Playing& playing = {});

  Expr expr;
  Sequence sequence;
  std::string_view voice;
  std::optional<Expr> next;
};

inline constexpr Expr toRest = Expr::simpleNoIris;
inline constexpr Millis blinkTime = 100ms;
/// So short that a completion which waits for the resting face runs in the next frame.
inline constexpr Millis restTime = 1ms;

std::vector<ExprSequence> largeFaceSequences(const Platform& platform, CharID id);
std::vector<ExprSequence> smallFaceSequences(const Platform& platform, CharID id, Posture posture);

}  // namespace jumblix
