#include <iostream>
#include <set>

#include <fmt/format.h>

#include "animations/clip_library.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/render/bitmap.hpp"
#include "rig/params/joints.hpp"
#include "rig/view/posing.hpp"
#include "rig_sheet/request.hpp"

namespace jumblix {
namespace {

constexpr Color paper{0.86, 0.9, 0.93};
constexpr double figureScale = 0.125;
constexpr double headScale = 0.26;
constexpr double labelHeight = 18;

Size cellSize(const SheetRequest& request) {
  const Size natural = request.shots.front().expr ? Size{220, 240} : Size{250, 380};
  return {std::min(std::floor(natural.width * request.zoom), fullW),
          std::min(std::floor(natural.height * request.zoom), fullH)};
}

int frameOf(const Shot& shot, int lastFrame) {
  return shot.frame.value_or(1 + static_cast<int>(shot.progress * (lastFrame - 1)));
}

/// Both pose the view and answer the cell's label.
std::string showPose(Studio& studio, CharView& view, const Shot& shot, Size cell, double zoom) {
  scaleCharacter(view, figureScale * zoom / charRatio(view.side));
  const double across = view.side == Posture::front ? 0.5 : 0.4;  // Arms reach forwards.
  view.setPosition({cell.width * across, cell.height - 1.5 * labelHeight});
  if (shot.clip.empty()) return "";

  const int frame = frameOf(shot, loadClip(shot.clip)->lastFrame());
  view.clips.initAnim(
      shot.clip,
      {.startFr = frame, .endFr = frame, .skipTransition = true, .useXPos = RootUse::none});
  while (view.curAnim()) studio.step();
  return fmt::format("{}:{}", shot.clip, frame);
}

std::string showHead(CharView& view, const Shot& shot, Size cell, double zoom) {
  scaleCharacter(view, headScale * zoom / charRatio(view.side));
  const Point centre{cell.width / 2, cell.height / 2};
  view.setPosition(view.position() + centre - view.face().eyes().localToContent());

  view.setFace({.seq = *shot.expr});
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
  Bitmap sheet = Bitmap::filled(columns * width, (count + columns - 1) / columns * height);

  studio.platform.stage.background = paper;
  for (int i = 0; i < count; ++i) {
    Bitmap picture = take(studio, request.shots[i], cell, request.zoom);
    for (int y = 0; y < height; ++y) {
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
    std::cerr << error.what() << "\n\n" << jumblix::sheetUsage;
    return 2;
  }
}
