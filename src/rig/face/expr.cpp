/*
 * Gives the text name of an expression, which the face also uses as the name of its sprite
 * sequence.
 */
#include "rig/face/expr.hpp"

#include <array>
#include <iterator>

namespace jumblix {

std::string_view nameOf(Expr expr) {
  // clang-format off
  constexpr auto names = std::to_array<std::string_view>({
      "simpleNoIris", "blink", "smile", "oh", "sing", "meh",

      "neutral", "neutral2", "like", "like2", "likeToSimple", "dislike", "dislike2",
      "dislikeWithReturn", "dislike2WithReturn", "burnedAndRefuse", "burned", "refuse", "spit",
      "drink", "closeMouthDrink", "blow", "openMouth", "closeMouth", "chewLong", "chewShort",

      "bored", "breatheIn", "breatheOut", "breatheInShort", "breatheOutShort", "excited", "jump",
      "hungry", "pressure", "pressureForLoop", "tired", "tiredShort", "tiredSingle", "hm"});
  // clang-format on
  static_assert(std::size(names) == static_cast<std::size_t>(Expr::hm) + 1);
  // The enum value is the index, so blink, at 1, gives "blink". The assertion above checks the
  // count but not the order: a new name must go in at its enum position.
  return names[static_cast<std::size_t>(expr)];
}

}  // namespace jumblix
