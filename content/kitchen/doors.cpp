// The pictures of the microwave's and the oven's door, swung from one drawing of each side.

#include <fmt/core.h>

#include "content/kitchen/swinging_door.hpp"
#include "content/picture/sheet.hpp"
#include "content/picture/svg.hpp"

namespace jumblix::content {
namespace {

/// How the game shows a frame: its middle at `centre` of the appliance, at that scale.
struct Mounting {
  int width = 0;
  int height = 0;
  Point centre;
  // Appliance units for one pixel of the frame, so lengths are divided by it to become pixels.
  double scale = 1;

  // The frame's middle stands for `centre`. The microwave door's corner (-480, -290) lies (-390,
  // -280) from the centre (-90, -10); divided by 1.4, and with half of 880 by 540 added, it lands
  // at about (161.4, 70).
  Point toFrame(Point point) const {
    return (point - centre) / scale + Point{width / 2.0, height / 2.0};
  }
};

/// A door in its appliance's coordinates.
struct Door {
  // Names both the folder of the door's drawings and the start of its frames' names.
  const char* appliance;
  SwingingDoor::Hinge hinge;
  Point corner;  ///< the upper left one, as in the drawing's view box
  double thickness;
  Color edgeColor;
  Point eye;
  double eyeDistance;
  Mounting mounting;
};

constexpr int sheetSize = 2048;
// In appliance units. Both of the oven's mountings derive their scale from it, as in 1494 / 890,
// about 1.68 units a pixel.
constexpr double ovenWidth = 1494;

constexpr Door microwaveDoor{.appliance = "microwave",
                             .hinge = SwingingDoor::Hinge::left,
                             .corner = {-480, -290},
                             .thickness = 30,
                             .edgeColor = rgb(0x25AFA5),
                             .eye = {60, -14},
                             .eyeDistance = 3800,
                             .mounting = {880, 540, {-90, -10}, 1.4}};
constexpr Door ovenDoor{.appliance = "oven",
                        .hinge = SwingingDoor::Hinge::bottom,
                        .corner = {-584, -310},
                        .thickness = 34,
                        .edgeColor = rgb(0xDB7B74),
                        .eye = {0, -700},
                        .eyeDistance = 4000,
                        .mounting = {890, 550, {36, 150}, ovenWidth / 890}};
/// Its margins are what make it as large on screen as the moving door.
constexpr Mounting shutOvenDoor{1187, 981, {1, 170}, ovenWidth / (1187 + 20)};

/// The microwave's door is ajar at its fifth picture, the oven's at its ninth.
const std::vector<double> microwaveAngles = {0,  11, 22, 32, 41, 49, 57, 64,
                                             70, 76, 82, 87, 91, 93, 94};
// The oven's pictures are numbered through both lists: 1 to 9 here, 10 to 14 in the next.
const std::vector<double> ovenAjarAngles = {0, 7, 14, 20, 26, 31, 36, 40, 43};
const std::vector<double> ovenOpenAngles = {52, 62, 72, 82, 90};

struct Drawings {
  std::string outside;
  std::string inside;
};

// Rounds each side to whole pixels, so a caller that needs the exact size has to take it from the
// image.
Image renderAt(const Svg& svg, double scale) {
  return render(
      {int(std::lround(svg.width() * scale)), int(std::lround(svg.height() * scale)),
       [&](Canvas& canvas) { canvas.placed({.scale = scale}, [&] { svg.draw(canvas); }); }});
}

// Converts the door from appliance units to frame pixels once, then makes one frame for each
// angle, in the order given.
std::vector<Frame> swingFrames(const Door& door, const Drawings& drawings,
                               const std::vector<double>& angles, int firstNumber) {
  const Mounting& mounting = door.mounting;
  // At this scale the shut door's face has one image pixel for each pixel it covers in the frame,
  // which is why its size can serve as the size of `shut` below.
  const Image outside = renderAt(Svg(drawings.outside), 1 / mounting.scale);
  const Point corner = mounting.toFrame(door.corner);
  // Every length is divided by the same scale, since the perspective rests on their proportions:
  // the microwave's thickness of 30 becomes 21.4 pixels and its eye distance of 3800 about 2714.
  const SwingingDoor swinging{
      .hinge = door.hinge,
      .shut = {corner.x, corner.y, double(outside.width()), double(outside.height())},
      .thickness = door.thickness / mounting.scale,
      .edgeColor = door.edgeColor,
      .eye = mounting.toFrame(door.eye),
      .eyeDistance = door.eyeDistance / mounting.scale,
      .outside = outside,
      .inside = renderAt(Svg(drawings.inside), 1 / mounting.scale)};
  std::vector<Frame> frames;
  for (const double angle : angles) {
    // The size is read before the frame is added, so the first frame gets `firstNumber` itself, as
    // in microwave-door0001. The picture holds its own copy of `swinging`, because it can be drawn
    // after this function has returned.
    frames.push_back({fmt::format("{}-door{:04}", door.appliance, firstNumber + frames.size()),
                      {mounting.width, mounting.height,
                       [swinging, angle](Canvas& canvas) { swinging.draw(canvas, angle); }}});
  }
  return frames;
}

/// Without its pane, which the game lights separately.
Frame shutOvenFrame(const Drawings& drawings) {
  // The drawing's upper left is the door's corner, so (-584, -310) goes to about (120.9, 102.7) in
  // this frame.
  const Placement placement{.at = shutOvenDoor.toFrame(ovenDoor.corner),
                            .scale = 1 / shutOvenDoor.scale};
  // The cut spans the whole picture, so it takes in the empty margins around the door.
  return {.name = "w-oven-door-closed",
          .picture = {shutOvenDoor.width, shutOvenDoor.height,
                      [placement, svg = Svg(drawings.outside)](Canvas& canvas) {
                        canvas.placed(placement, [&] { svg.draw(canvas, "door"); });
                      }},
          .cut = PixelRect{0, 0, shutOvenDoor.width, shutOvenDoor.height}};
}

// The frames are made when the job runs, not when it is added; until then it holds only paths and
// the function. It captures copies, as the parameters are gone by then.
void addDoorSheet(Book& book, const std::string& name, const Door& door,
                  std::function<std::vector<Frame>(const Drawings&)> frames) {
  const std::string path = fmt::format("kitchen/{}.png", name);
  const std::string folder = book.locate(fmt::format("kitchen/_{}", door.appliance));
  const Drawings drawings{folder + "/door.svg", folder + "/door-inside.svg"};
  book.add({path, {drawings.outside, drawings.inside}, [=](Output& output) {
              writeSheet(output, path,
                         {.frames = frames(drawings),
                          .form = SheetForm::sprite,
                          .name = "k_s_" + name,
                          .width = sheetSize,
                          .height = sheetSize,
                          .trim = true});
            }});
}

// The lambdas need no captures: the doors and angles last as long as the program. The lists are
// also defined above the recipe, so they are initialised before it.
const Recipe recipe([](Book& book) {
  addDoorSheet(book, "microwave_door", microwaveDoor, [](const Drawings& drawings) {
    return swingFrames(microwaveDoor, drawings, microwaveAngles, 1);
  });
  addDoorSheet(book, "oven_door1", ovenDoor, [](const Drawings& drawings) {
    return swingFrames(ovenDoor, drawings, ovenAjarAngles, 1);
  });
  addDoorSheet(book, "oven_door2", ovenDoor, [](const Drawings& drawings) {
    // Nine ajar pictures come first, so this sheet starts at oven-door0010. The shut door follows
    // the numbered frames.
    auto frames = swingFrames(ovenDoor, drawings, ovenOpenAngles, int(ovenAjarAngles.size()) + 1);
    frames.push_back(shutOvenFrame(drawings));
    return frames;
  });
});

}  // namespace
}  // namespace jumblix::content
