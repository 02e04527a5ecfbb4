#pragma once

#include <string_view>

namespace jumblix {

/// The kitchen shows the character close up, with the large face; all other rooms with the small.
enum class FaceSize { large, small };

/// The sequences that a face can show.
enum class Expr {
  // Both sizes. Only front faces blink.
  simpleNoIris,  ///< At rest, and so free for a new expression.
  blink,
  smile,
  oh,
  sing,
  meh,
  // The large face.
  neutral,
  neutral2,
  like,
  like2,
  likeToSimple,
  dislike,
  dislike2,
  dislikeWithReturn,
  dislike2WithReturn,
  burnedAndRefuse,
  burned,
  refuse,
  spit,
  drink,
  closeMouthDrink,
  blow,
  openMouth,
  closeMouth,
  chewLong,
  chewShort,
  // The small face.
  bored,
  breatheIn,
  breatheOut,
  breatheInShort,
  breatheOutShort,
  excited,
  jump,
  hungry,
  pressure,
  pressureForLoop,
  tired,
  tiredShort,
  tiredSingle,
  hm,
};

std::string_view nameOf(Expr expr);

template <class... Exprs>
constexpr bool isAnyOf(Expr expr, Exprs... candidates) {
  return ((expr == candidates) || ...);
}

}  // namespace jumblix
