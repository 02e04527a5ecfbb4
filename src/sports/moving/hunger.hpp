#pragma once

#include "rig/view/char_view.hpp"
#include "sports/sport_module.hpp"

namespace jumblix::sports {

/// Asks for the hunger balloon, if the face is free and has not complained lately, and answers
/// whether it shows.
inline bool askForFood(const SportParams& params, const CharView& view,
                       const Callback<>& onDone = {}) {
  return view.face().atRest() && view.vars.exprTime.getExprTimeAllows(Expr::hungry) &&
         params.hungryPopUpVisible(onDone);
}

}  // namespace jumblix::sports
