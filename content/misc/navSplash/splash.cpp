// The maker's splash: the boat sails into its badge, and the name bobs up letter by letter.

#include <algorithm>

#include "content/picture/svg.hpp"
#include "content/picture/video.hpp"

namespace jumblix::content {
namespace {

// The last letter settles at 1.89 s and the closing fade is over at 3.15 s, so a change to the
// timings below has to fit in here.
constexpr double seconds = 3.2;
constexpr double badgeRadius = 256;
constexpr Point badgeCentre{0, -130};
constexpr double nameY = 260;
// The waves jump back by this much when their drift wraps, which stays unseen only if their
// drawing repeats at this distance.
constexpr double waveLength = 160;

struct Letter {
  const char* text;
  double x;
  Color color;
};

// Their order is the order of appearance, and `x` is measured from the middle of the scene.
constexpr Letter letters[] = {{"Q", -322, palette::navy}, {"u", -180, palette::navy},
                              {"i", -96, palette::navy},  {"l", -44, palette::navy},
                              {"l", 8, palette::navy},    {"b", 98, palette::teal},
                              {"a", 222, palette::teal},  {"y", 344, palette::teal}};

/// From 0 at `start` to 1 after `duration`.
double progress(double time, double start, double duration) {
  // Clamped, so a movement rests at its start before its time and at its end afterwards.
  return std::clamp((time - start) / duration, 0.0, 1.0);
}

// Fast at first, then easing to a stop: halfway through the time, 0.875 of the way is done.
double slowing(double t) {
  return 1 - std::pow(1 - t, 3);
}

// Goes from 0 to 1, but passes the goal on the way, reaching about 1.1 at t = 0.58 before it falls
// back.
double overshooting(double t) {
  return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
}

void drawBadge(Canvas& canvas, const Svg& badge, double time) {
  // The inner placement brings the badge's middle to the origin, so that a part's rotation turns
  // about that middle.
  const auto part = [&](const char* id, const Placement& placement) {
    canvas.placed(placement, [&] {
      canvas.placed({.at = -Point{badge.width() / 2.0, badge.height() / 2.0}},
                    [&] { badge.draw(canvas, id); });
    });
  };
  // The boat sails from 0.3 s to 1.5 s. At 0.9 s `sailed` is 0.875, which leaves it 55 units to
  // the left of its place.
  const double sailed = slowing(progress(time, 0.3, 1.2));
  // Runs from -80 to 80 and wraps; the two waves use it with opposite signs and so move against
  // each other.
  const double drift = std::fmod(time * 70, waveLength) - waveLength / 2;
  canvas.layer(1, [&] {
    part("sky", {});
    // The sky has to be painted before this, as the other parts go atop it.
    canvas.atop([&] {
      canvas.layer(1, [&] {
        part("sun", {.at = {0, 290 * (1 - overshooting(progress(time, 0.8, 0.9)))}});
        part("far-wave", {.at = {drift, 0}});
        part("boat", {.at = {-440 * (1 - sailed), 6 * std::sin(time * 5)},
                      .rotation = 4 * std::sin(time * 4) - 12 * (1 - sailed)});
        part("near-wave", {.at = {-drift, 0}});
      });
    });
  });
}

void drawName(Canvas& canvas, double time) {
  double start = 1;
  for (const Letter& letter : letters) {
    // Zero until the letter's turn, so waiting letters are drawn at scale 0 and do not show. The
    // overshoot then lifts each about 7 units above its line.
    const double grown = overshooting(progress(time, start, 0.4));
    canvas.placed({.at = {letter.x, nameY + 70 * (1 - grown)}, .scale = grown},
                  [&] { canvas.text(letter.text, {}, {.size = 210, .color = letter.color}); });
    start += 0.07;
  }
}

/// It begins and ends on the white of the scene around it.
Video splash(int width, int height, const Svg& badge) {
  return {width, height, seconds, [=](Canvas& canvas, double time) {
            canvas.paint(palette::white);
            // The scene is laid out for a height of 1080 about its middle, so 640 by 480 shows it
            // at 0.44 of the size and 1440 units wide.
            canvas.placed({.at = {width / 2.0, height / 2.0}, .scale = height / 1080.0}, [&] {
              canvas.placed(
                  {.at = badgeCentre, .scale = overshooting(progress(time, 0, 0.5))}, [&] {
                    // Four units more than the radius, to leave the badge's rim some room.
                    const Box around = Box{}.grown(badgeRadius + 4);
                    canvas.clipped(rectangle(around), [&] { drawBadge(canvas, badge, time); });
                  });
              drawName(canvas, time);
            });
            canvas.paint(palette::white.withAlpha(progress(time, seconds - 0.35, 0.3)));
          }};
}

void addSplash(Book& book, const std::string& path, int width, int height) {
  const std::string badge = book.locate("_parts/quillbay.svg");
  book.add({path, Svg::filesOf(badge),
            [=](Output& output) { writeVideo(output, path, splash(width, height, Svg(badge))); }});
}

const Recipe recipe([](Book& book) {
  addSplash(book, "misc/navSplash/splash.mp4", 1920, 1080);
  addSplash(book, "misc/navSplash/splash_640x480.mp4", 640, 480);
});

}  // namespace
}  // namespace jumblix::content
