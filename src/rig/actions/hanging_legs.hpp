#pragma once

namespace jumblix {
class CharView;
}

// The idle motions of legs that do not touch the ground.
namespace jumblix::idles {

/// Under a bar they swing, or swing once and then tremble.
void legsSwing(CharView& view);
void legsSwingThenShake(CharView& view);

/// The same two for one who is propped up on the arms.
void legsDangle(CharView& view);
void legsDangleThenShake(CharView& view);

}  // namespace jumblix::idles
