/*
 * Decides by character, view and expression whether the loose irises are shown, how high they may
 * go and how far the sprite is shifted. The functions keep no state, and the shifts apply to
 * char8, but for one case of char4.
 */
#include "rig/face/layering.hpp"

namespace jumblix {
namespace {

using enum CharID;
using enum Expr;

bool isEating(Expr expr) {
  return isAnyOf(expr, openMouth, closeMouth, chewLong, chewShort);
}

bool isBreathing(Expr expr) {
  return isAnyOf(expr, breatheIn, breatheInShort, breatheOut, breatheOutShort);
}

double largeCatOffset(Expr expr) {
  if (isEating(expr) || isAnyOf(expr, blink, simpleNoIris, like2, sing)) return 12;
  if (expr == smile) return 14;
  return isAnyOf(expr, refuse, dislike2WithReturn, dislike2, neutral2) ? 5 : 0;
}

double frontCatOffset(Expr expr, int frame) {
  if (isAnyOf(expr, tired, tiredShort)) return -4;
  if (expr == hungry) return -6;
  if (isBreathing(expr) || expr == oh) return 12;
  if (isAnyOf(expr, bored, tiredSingle)) return 4;
  // hm and smile begin with the blink frame and catHumFrames - 1 copies of it, 25 frames in all.
  // What follows is another drawing, which needs no shift.
  return isAnyOf(expr, smile, hm) && frame <= catHumFrames ? 8 : 0;
}

double sideCatOffset(Expr expr) {
  if (isBreathing(expr) || isAnyOf(expr, bored, tiredSingle, oh)) return 3;
  return expr == hungry ? -3 : 0;
}

}  // namespace

bool showsIrises(FaceKind kind, Expr expr) {
  if (kind.size == FaceSize::large) {
    return isEating(expr) || isAnyOf(expr, simpleNoIris, sing) || (expr == oh && kind.id == char1);
  }
  // Has to come before the general rule below, which would say yes to any breathing.
  if (kind.isFront() && kind.id == char4 && isAnyOf(expr, breatheOut, breatheOutShort))
    return false;
  if (kind.isFront() && expr == sing) return kind.isAnyOf(char4, char5);
  // A front face has already been answered for sing, so here that case is about side faces.
  return isBreathing(expr) || isAnyOf(expr, simpleNoIris, sing, oh);
}

std::optional<double> irisCeiling(FaceKind kind, Expr expr) {
  return kind.id == char1 && isEating(expr) ? std::optional(7.5) : std::nullopt;
}

Point spriteOffset(FaceKind kind, Expr expr, int frame) {
  if (kind.id == char4 && kind.isFront() && expr == breatheOut) return {0, 13};
  if (kind.id != char8) return {};
  if (kind.size == FaceSize::large) return {largeCatOffset(expr), 0};
  return {kind.isFront() ? frontCatOffset(expr, frame) : sideCatOffset(expr), 0};
}

}  // namespace jumblix
