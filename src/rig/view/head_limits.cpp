/*
 * Finds how far a character's head and neck may turn, from a table that lists only some pairs of
 * character and posture.
 */
#include "rig/view/head_limits.hpp"

#include <array>

namespace jumblix {
namespace {

struct Row {
  CharID id;
  Posture posture;
  PerSize<HeadLimits> limits;
};

using enum CharID;
using enum Posture;

// clang-format off
constexpr auto rows = std::to_array<Row>({
  //               small: head, neck       medium                  large
  {char2, front, {{{{ -5,  5}, { -5,  5}}, {{ -3,  3}, { -3,  3}}, {{ -1,  1}, { -1, 1}}}}},
  {char2, side,  {{{{ -7,  8}, { -6,  8}}, {{ -2,  5}, {  0,  5}}, {{  0,  3}, {  0, 2}}}}},
  {char5, front, {{{{-13, 13}, { -8,  8}}, {{ -6,  6}, { -3,  3}}, {{ -4,  4}, {  0, 0}}}}},
  {char5, side,  {{{{-15, 11}, {-15,  7}}, {{-12, 11}, {-11,  5}}, {{ -9, 11}, { -6, 5}}}}},
  {char7, front, {{{{-28, 28}, {-10, 10}}, {{-25, 25}, {-10, 10}}, {{-10, 10}, { -5, 5}}}}},
  {char7, side,  {{{{-18, 23}, {-15, 24}}, {{-15, 23}, {-13, 10}}, {{-13, 23}, {-13, 7}}}}},
  {char4, side,  {{{},                     {{ -3, 23}, { -3, 10}}, {{ -3, 23}, { -3, 7}}}}},
});
// clang-format on

}  // namespace

// For char7 from the side at medium this gives -15 to 23 for the head and -13 to 10 for the neck.
// A pair without a row, such as char4 from the front, gets the default HeadLimits, as does the
// empty small entry of char4's side row.
HeadLimits headRotLimits(CharID id, Posture posture, SizeClass size) {
  for (const Row& row : rows) {
    if (row.id == id && row.posture == posture) return row.limits[sizeIndex(size)];
  }
  return {};
}

}  // namespace jumblix
