/*
 * Draws the requested shots one by one on the same stage and copies each into its cell of a single
 * bitmap, which is saved as a PNG. For each shot the studio sets up a room with the figure,
 * showPose or showHead places it and picks the frame, and the capture is cut to the cell. The
 * program ends with 1 when the file cannot be written or something is journaled as missing, and
 * with 2 when the request is not understood.
 */
#include <complex>
#include <iostream>
#include <numbers>
#include <set>

#include <fmt/format.h>

#include "animations/clip_library.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/render/bitmap.hpp"
#include "rig/params/joints.hpp"
#include "rig/view/posing.hpp"
#include "rig_sheet/request.hpp"

namespace jumblix {
namespace {

constexpr Color paper{0.86, 0.9, 0.93};
constexpr Color floorColor{0.76, 0.8, 0.84};
constexpr double figureScale = 0.125;
constexpr double headScale = 0.26;
constexpr double labelHeight = 18;
constexpr double floorDepth = 30;
/// A root that travels further would leave the cell, and is held still.
constexpr double longestTravel = 800;

// The first shot decides the size for the whole sheet, so the list must not be empty. A pose at
// zoom 1 and width 1.5 gets 375 by 380, unless fullW or fullH cuts it down.
Size cellSize(const SheetRequest& request) {
  const Size natural = request.shots.front().expr ? Size{220, 240} : Size{250, 380};
  return {std::min(std::floor(natural.width * request.zoom * request.width), fullW),
          std::min(std::floor(natural.height * request.zoom), fullH)};
}

// Frames count from 1: with a last frame of 20, progress 0 gives 1, 0.5 gives 10 (9.5 is cut to 9)
// and 1 gives 20.
int frameOf(const Shot& shot, int lastFrame) {
  return shot.frame.value_or(1 + static_cast<int>(shot.progress * (lastFrame - 1)));
}

struct Travel {
  double middle;
  double length;
};

// Needs at least one root key, and an x in each. The middle lies halfway between the extremes and
// is no average: -100, 200 and 300 give middle 100 and length 400.
Travel rootTravel(const Clip& clip) {
  std::vector<double> places;
  for (const auto& [frame, key] : clip.track(TrackId::root)) places.push_back(*key.x);
  const auto [least, most] = std::ranges::minmax(places);
  return {(least + most) / 2, most - least};
}

/// How far to the right of the root the hips begin: a lying figure has its root at the feet.
double hipsAcross(const Clip& clip) {
  const Keyframe& pelvis = clip.track(TrackId::pelvisGr).at(1);
  const double turn = *clip.track(TrackId::root).at(1).rot * std::numbers::pi / 180;
  // The multiplication turns the offset by the root's angle, and the real part is its x: (0, -100)
  // under a turn of 90 degrees gives 100.
  return (std::complex(*pelvis.x, *pelvis.y) * std::polar(1.0, turn)).real();
}

/// Both pose the view and answer the cell's label.
std::string showPose(Studio& studio, CharView& view, const Shot& shot, Size cell, double zoom) {
  const double scale = figureScale * zoom / charRatio(view.side);
  scaleCharacter(view, scale);
  const double across = view.side == Posture::front ? 0.5 : 0.45;  // Arms reach forwards.
  const double depth = floorDepth * zoom;
  view.setPosition({cell.width * across, cell.height - depth});
  studio.roomGroup
      ->add<Rectangle>(Point{cell.width / 2, cell.height}, Size{cell.width - 4, 2 * depth})
      .fill = floorColor;
  // The floor was added after the figure and would otherwise cover its feet.
  view.toFront();
  if (shot.clip.empty()) return "";

  // The camera stands still through a filmstrip, so that a sliding foot shows.
  const Clip clip = *loadClip(shot.clip);
  const Travel travel = rootTravel(clip);
  const bool stays = travel.length < longestTravel;
  // The travel is that of the whole clip, so all its frames get the same shift. With scale 0.125,
  // hips at 40 and middle 100, the view moves 17.5 to the left.
  view.setPosition(view.position() -
                   Point{scale * (hipsAcross(clip) + (stays ? travel.middle : 0)), 0});
  const RootUse rootUse = stays ? RootUse::inside : RootUse::none;
  const int frame = frameOf(shot, clip.lastFrame());
  // Starting and ending on one frame without a transition gives just that pose; the steps below
  // let the animation run out.
  view.clips.initAnim(shot.clip, {.startFr = frame,
                                  .endFr = frame,
                                  .skipTransition = true,
                                  .useXPos = rootUse,
                                  .useYPos = rootUse});
  while (view.curAnim()) studio.step();
  return fmt::format("{}:{}", shot.clip, frame);
}

std::string showHead(CharView& view, const Shot& shot, Size cell, double zoom) {
  scaleCharacter(view, headScale * zoom / charRatio(view.side));
  const Point centre{cell.width / 2, cell.height / 2};
  // Comes after the scaling, which moves the eyes that are to end up at the centre.
  view.setPosition(view.position() + centre - view.face().eyes().localToContent());

  view.setFace({.seq = *shot.expr});
  // The last frame can be asked for only once the expression is set, hence the second setFace.
  const int frame = frameOf(shot, view.face().getSeqLastFrame());
  view.setFace({.seq = *shot.expr, .frame = frame});
  return fmt::format("{}:{}", nameOf(*shot.expr), frame);
}

/// Draws the shot into the top left corner of the stage.
Bitmap take(Studio& studio, const Shot& shot, Size cell, double zoom) {
  const Casting& who = shot.casting;
  CharView& view =
      studio.enter(shot.faceSize == FaceSize::large ? RoomID::kitchen : RoomID::sports, who);
  const std::string subject =
      shot.expr ? showHead(view, shot, cell, zoom) : showPose(studio, view, shot, cell, zoom);
  studio.roomGroup->add<Text>(TextParams{
      .text =
          fmt::format("{}{} #{} {}", charNum(who.id), sizeLetter(who.size), *who.outfit, subject),
      .position = {cell.width / 2, labelHeight / 2},
      .fontSize = 14,
      .color = black});
  return studio.capture();
}

Bitmap drawSheet(Studio& studio, const SheetRequest& request) {
  const Size cell = cellSize(request);
  const int width = static_cast<int>(cell.width);
  const int height = static_cast<int>(cell.height);
  const int count = static_cast<int>(request.shots.size());
  const int columns = std::min(request.columns, count);
  // Rows are rounded up: 20 shots in 9 columns need (20 + 8) / 9 = 3. Fewer shots than columns
  // make a narrower sheet.
  Bitmap sheet = Bitmap::filled(columns * width, (count + columns - 1) / columns * height);

  studio.platform.stage.background = paper;
  for (int i = 0; i < count; ++i) {
    Bitmap picture = take(studio, request.shots[i], cell, request.zoom);
    for (int y = 0; y < height; ++y) {
      // With 9 columns, picture 11 goes to column 2 of row 1, both counted from 0.
      std::copy_n(&picture.at(0, y), width,
                  &sheet.at(i % columns * width, i / columns * height + y));
    }
    studio.step();  // Frees the last shot's pictures.
  }
  return sheet;
}

int run(const SheetRequest& request) {
  Studio studio;
  if (!drawSheet(studio, request).savePng(request.file)) {
    std::cerr << "cannot write " << request.file << '\n';
    return 1;
  }
  // The sheet is already saved by now, even if something is missing. The set names each missing
  // thing once.
  const std::vector<std::string> missing = studio.journaled(Journal::Type::missing);
  for (const std::string& what : std::set(missing.begin(), missing.end())) {
    std::cerr << "missing: " << what << '\n';
  }
  return missing.empty() ? 0 : 1;
}

}  // namespace
}  // namespace jumblix

int main(int argc, char** argv) {
  try {
    return jumblix::run(jumblix::parseSheetRequest({argv + 1, argv + argc}));
  } catch (const std::logic_error& error) {
    // A malformed number ends here too, as std::stoi and std::stod throw logic errors.
    std::cerr << error.what() << "\n\n" << jumblix::sheetUsage;
    return 2;
  }
}
