#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "rig/face/face_kind.hpp"

// How the expression art and the loose irises are fitted together.

namespace jumblix {

/// The small face of the cat hums for so many frames with its eyes shut.
inline constexpr int catHumFrames = 25;

/// The other expressions bring irises of their own, or have their eyes shut.
bool showsIrises(FaceKind kind, Expr expr);
/// How high the irises may go, where the lids leave them less room than usual.
std::optional<double> irisCeiling(FaceKind kind, Expr expr);
/// Of the sprite from its place, at that frame of the sequence.
Point spriteOffset(FaceKind kind, Expr expr, int frame);

}  // namespace jumblix
