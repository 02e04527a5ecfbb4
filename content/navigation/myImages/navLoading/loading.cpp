// The loading scene: an apple, a shirt and a ball chase each other round. The still is the video's
// first frame, so that nothing jumps when the one replaces the other.

#include "content/picture/svg.hpp"
#include "content/picture/video.hpp"

namespace jumblix::content {
namespace {

constexpr Color sceneBeige = rgb(0xDCD0C4);
// The side of the square in which the scene is laid out: the video doubles it to 400 pixels, the
// still shows it at its own size.
constexpr double viewSide = 200;
constexpr int videoSide = 400;
constexpr double secondsPerRound = 1.5;
constexpr double orbit = 54;

// Whatever moves here depends on time through `angle` alone, so the scene repeats after each
// round.
void drawJuggling(Canvas& canvas, const Svg& things, double time) {
  canvas.fill(circle({}, viewSide / 2 - 2), rgb(0xD3E9EC));
  // The apple starts at the top, at -90 degrees, and the round turns by 240 degrees a second.
  double angle = 360 * time / secondsPerRound - 90;
  for (const char* id : {"apple", "shirt", "ball"}) {
    // A dot 60 degrees ahead is midway to the next thing, as they are 120 degrees apart.
    canvas.fill(circle(polar(orbit + 14, angle + 60), 6), palette::white);
    // Upright at the top and bottom of the orbit, tilted by the full 14 degrees at its sides.
    const double sway = 14 * std::sin(radians(angle + 90));
    canvas.placed({.at = polar(orbit, angle), .rotation = sway, .scale = 0.92}, [&] {
      canvas.placed({.at = -Point{things.width() / 2.0, things.height() / 2.0}},
                    [&] { things.draw(canvas, id); });
    });
    angle += 120;
  }
}

Picture still(const Svg& things) {
  return {320, 240, [=](Canvas& canvas) {
            canvas.placed({.at = {160, 120}}, [&] { drawJuggling(canvas, things, 0); });
          }};
}

Video video(const Svg& things) {
  // Lasts a whole number of rounds, so it can loop without a jump.
  return {videoSide, videoSide, 2 * secondsPerRound, [=](Canvas& canvas, double time) {
            canvas.paint(sceneBeige);
            canvas.placed({.at = Point{videoSide, videoSide} / 2, .scale = videoSide / viewSide},
                          [&] { drawJuggling(canvas, things, time); });
          }};
}

const Recipe recipe([](Book& book) {
  const std::string folder = "navigation/myImages/navLoading/";
  const std::string file = book.locate(folder + "_juggled.svg");
  // One job writes both files from one reading of the drawing, though it is listed under the
  // video's name alone.
  book.add({folder + "loading.mp4", Svg::filesOf(file), [=](Output& output) {
              const Svg things(file);
              writeImage(output, folder + "static.png", render(still(things)));
              writeVideo(output, folder + "loading.mp4", video(things));
            }});
});

}  // namespace
}  // namespace jumblix::content
