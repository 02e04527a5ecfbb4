#pragma once

#include "platform/physics/physics.hpp"

// Aids for a developer's own build. A release has them all off.
namespace jumblix {

/// Sends the lines of mOut to the console.
inline constexpr bool printsEnabled = false;
/// Shows the valid region that a dragged body is in.
inline constexpr bool drawValRegs = false;
inline constexpr Physics::DrawMode drawMode = Physics::DrawMode::normal;

}  // namespace jumblix
