/*
 * Shifts the body during three exercises so that the hands meet the equipment. For pull-ups and
 * rings it writes keys into the clip's root track before the frames play; for dips it places the
 * whole view anew on each frame. Other actions pass through unchanged.
 */
#include "rig/actions/crocodile_grips.hpp"

#include <array>

#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

struct Key {
  int frame;
  double value;
};

// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr Key pullupsY[]{{1, 0},   {2, 18},  {5, 23},  {8, 35},  {12, 40}, {14, 38},
                         {16, 38}, {17, 27}, {19, 20}, {21, 12}, {23, 7},  {24, -6}};

constexpr double ringsY = 225;
// NOLINTNEXTLINE(modernize-avoid-c-arrays): a grid of rows, which std::array lays one a line
constexpr Key ringsX[]{{1, -45},  {8, -50},  {11, -52}, {15, -57}, {22, -50},
                       {24, -50}, {26, -46}, {27, -44}, {28, -43}, {30, -39}};

constexpr int firstDipsFrame = 4;
constexpr auto dipsX =
    std::to_array<double>({-3,  -10, -15, -20, -25, -25, -28, -32, -32, -32, -35, -35, -35, -36,
                           -38, -35, -34, -34, -36, -36, -31, -29, -25, -28, -25, -18, -11, -4});

// The table's 28 values cover frames 4 to 31: frame 4 gives -3, frame 31 gives -4, and frames
// outside give 0.
double dipsOffset(int frame) {
  const int index = frame - firstDipsFrame;
  return index >= 0 && index < std::ssize(dipsX) ? dipsX[index] : 0;
}

}  // namespace

void keepCrocodilesGrip(CharView& view, CurAnim& anim, RepAction action) {
  AnimTrack& root = anim.clip.track(TrackId::root);
  if (action == RepAction::f_pullups) {
    for (const auto& [frame, y] : pullupsY) root[frame] = {.y = y};
    // Each assignment in the loop replaces a whole key, so this must follow it.
    root[1].x = 0;
  } else if (action == RepAction::s_rings) {
    for (const auto& [frame, x] : ringsX) root[frame] = {.x = x, .y = ringsY};
    root[1].rot = 0;
  } else if (action == RepAction::s_dips) {
    // The place is reckoned from `sportX` each time, so the offsets do not add up over the frames.
    anim.addEnterFrameEvent(
        {view, [&view, &anim] { view.x = view.vars.sportX + dipsOffset(anim.frame); }});
  }
}

}  // namespace jumblix
