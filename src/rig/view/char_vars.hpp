#pragma once

#include <optional>
#include <vector>

#include "foundation/maths/random_table.hpp"
#include "foundation/screen_dims.hpp"
#include "platform/display/node.hpp"
#include "rig/face/expr_clock.hpp"
#include "rig/view/rot_limits.hpp"

namespace jumblix {

/// What the character reacts to: a new garment, or a tap on its head or its body.
enum class ReactArea { tops, pants, head, body };

/// What a room or a sport and the character's actions tell each other about one view. It is
/// replaced whenever the view is reset, so a room sets its entries after each loadCharacter.
struct CharVars {
  ExprClock exprTime;
  double shadowXScRatio = 1;
  double shadowYScRatio = 1;

  // The sports.
  RotLimits rotLimits;    ///< An exercise's own, on top of the view's.
  double sportX = halfW;  ///< Where the dips have placed the view.

  // The kitchen.
  double mouthY = 0;         ///< In the view.
  Handle<Node> burnEmitter;  ///< The steam of k_burn. `remove()` ends it early.
  /// Also that of earlier burns which is still fading, so that all of it goes with the vars.
  std::vector<Owned<Node>> allSteam;

  // The dressing room.
  Callback<bool()> getAllowTapOnChar;
  /// `byFinger` is false for the taps of the help hand.
  Callback<void(int colorIndex, bool byFinger)> onChangeCharColor;
  Callback<void(bool colorChanged, ReactArea area)> reactOnTap;

  // The actions' own bags, each made when it is first needed.
  using Bag = std::optional<RandomTable<int>>;
  Bag randTableLike, randTableDislike, randTableRefuse, randTableNeutral, randTableReactToCloth;
};

}  // namespace jumblix
