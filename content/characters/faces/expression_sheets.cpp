// The sheets of all expression kits.

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "content/characters/faces/features.hpp"
#include "content/characters/faces/kit.hpp"
#include "content/picture/packer.hpp"
#include "content/picture/sheet.hpp"

namespace jumblix::content {
namespace {

/// Of all of one character's sheets, decoded.
constexpr double memoryBudget = 80e6;

/// How the frames of one set are drawn. Their centre is the face's place in the head.
struct Format {
  const char* folder;
  // Pixels per unit of the head group.
  double scale;
  int side;
};

constexpr Format formatOf(KitSet set) {
  switch (set) {
    case KitSet::large: return {"front/expressions_large", 1, 640};
    case KitSet::smallFront: return {"front/expressions_small", 0.6, 384};
    case KitSet::side: break;
  }
  return {"side/expressions", 1, 480};
}

/// One drawing, which any number of frames show.
struct Drawing {
  // Points into the kit, whose frames must stay in place as long as the drawing is used.
  const KitFrame* frame;
  PixelRect area;
  std::shared_ptr<const Image> pixels;
};

Drawing draw(CharID id, KitSet set, const KitFrame& frame) {
  const Format format = formatOf(set);
  const Posture posture = postureOf(set);
  // Puts the face's place on the frame's centre. The shift is in head units and gets scaled with
  // the rest, so -12 moves a large frame 12 pixels to the left but a small front one only 7.2.
  const Point origin = Point{frame.shiftX, 0} - toPoint(faceParams(id, posture).at);
  Image image(format.side, format.side);
  {
    Canvas canvas(image);
    const Point centre = Point{0.5, 0.5} * format.side;
    canvas.placed({.at = centre + origin * format.scale, .scale = format.scale},
                  [&] { paintFace(canvas, featuresOf(id, posture), frame.pose, frame.irises); });
  }
  // With a clear border, and on even coordinates for the sake of the half-size art.
  const PixelRect ink = image.inkBounds();
  // Clearing the lowest bit rounds down, for negative numbers too: ink from 37 starts the area at
  // 34, and ink from 1 gives -2, which the check below rejects. The far edges add 3 first, so that
  // they round outwards: 100 becomes 102 and 101 becomes 104.
  const int x = (ink.x - 2) & ~1;
  const int y = (ink.y - 2) & ~1;
  const PixelRect area{x, y, ((ink.right() + 3) & ~1) - x, ((ink.bottom() + 3) & ~1) - y};
  if (std::min(x, y) < 0 || std::max(area.right(), area.bottom()) > format.side) {
    throw std::runtime_error(frame.name + " reaches the edge of its frame");
  }
  return {&frame, area, std::make_shared<Image>(image.cropped(area))};
}

/// Sides that are powers of two would waste a third of the memory.
void fitTightly(Sheet& sheet, const std::vector<Drawing>& drawings) {
  constexpr int largestSide = 2048;
  constexpr int margin = 4;
  std::vector<PackItem> items;
  for (const Drawing& drawing : drawings) items.push_back({drawing.area});
  // Tries widths in steps of 16 and keeps the smallest area; on a tie the narrower sheet stays. A
  // width that cannot hold the items is skipped, and a sheet width of 0 means that no size has
  // been found yet. There has to be at least one drawing, as the maximum of an empty range is
  // undefined.
  for (int width = 256; width <= largestSide; width += 16) {
    const auto places = pack(items, width, largestSide);
    if (!places) continue;
    const int height = std::ranges::max(*places, {}, &PixelRect::bottom).bottom() + margin;
    if (sheet.width == 0 || width * height < sheet.width * sheet.height) {
      sheet.width = width;
      sheet.height = height;
    }
  }
}

Sheet sheetOf(CharID id, KitSet set, const Kit& kit) {
  Sheet sheet{.keepOrder = true};
  std::vector<Drawing> drawings;
  for (const KitFrame& frame : kit.frames) {
    // Frames that look the same share one drawing, which is then packed once. Anything new in
    // KitFrame that changes the picture has to be compared here too, or frames would show the
    // wrong drawing.
    auto drawing = std::ranges::find_if(drawings, [&](const Drawing& other) {
      return other.frame->pose == frame.pose && other.frame->irises == frame.irises &&
             other.frame->shiftX == frame.shiftX;
    });
    // insert returns an iterator to the new element, which holds even if the vector had to move
    // its storage.
    if (drawing == drawings.end()) drawing = drawings.insert(drawing, draw(id, set, frame));
    // Captures copies, since the sheet outlives the drawings; the shared pointer keeps the pixels
    // alive.
    const auto paint = [area = drawing->area, pixels = drawing->pixels](Canvas& canvas) {
      canvas.image(*pixels,
                   {double(area.x), double(area.y), double(area.width), double(area.height)});
    };
    const int side = formatOf(set).side;
    sheet.frames.push_back(
        {.name = frame.name, .picture = {side, side, paint}, .cut = drawing->area});
  }
  // Needs the areas of all drawings, so it has to follow the loop.
  fitTightly(sheet, drawings);
  return sheet;
}

void writeKits(Output& output, CharID id) {
  double bytes = 0;
  for (const KitSet set : allKitSets) {
    for (const Kit& kit : set == KitSet::large ? largeKits(id) : smallKits(id, postureOf(set))) {
      Sheet sheet = sheetOf(id, set, kit);
      // Four bytes for each decoded pixel: 2048 by 1024 takes 8.4 MB. This has to be read before
      // the sheet is moved away.
      bytes += 4.0 * sheet.width * sheet.height;
      writeSheet(
          output,
          fmt::format("characters/char{}/{}/{}.png", charNum(id), formatOf(set).folder, kit.name),
          std::move(sheet));
    }
  }
  // The budget covers all three sets together, so it can only be checked after the last one.
  if (bytes > memoryBudget) {
    throw std::runtime_error(fmt::format("the expressions take {:.1f} MB", bytes / 1e6));
  }
}

const Recipe recipe([](Book& book) {
  for (const CharID id : allCharIDs) {
    book.add({.name = fmt::format("characters/char{}/expressions", charNum(id)),
              .run = [id](Output& output) { writeKits(output, id); }});
  }
});

}  // namespace
}  // namespace jumblix::content
