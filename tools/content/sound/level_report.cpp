// `jumblix-content levels`: the numbers and spectrograms by which finished sounds are judged.

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "content/command.hpp"
#include "content/files.hpp"
#include "content/picture/canvas.hpp"
#include "content/picture/codecs.hpp"
#include "content/sound/audio_file.hpp"
#include "content/sound/loudness.hpp"
#include "content/sound/spectrum.hpp"

namespace jumblix::content::sound {
namespace {

namespace fs = std::filesystem;

// level() keeps peaks at or below -3, so a decoded file may overshoot by 2 decibels before it
// counts as clipped.
constexpr double clippingDecibels = -1;
// The lower of the two loudness targets is -28, for whole songs, and the loudest moment of a song
// is no quieter than its average.
constexpr double faintDecibels = -32;
constexpr double clickDecibels = -46;

constexpr int pageWidth = 2000;
constexpr int pageHeight = 1500;
constexpr int labelHeight = 22;
constexpr int gap = 4;
/// Shorter sounds are all drawn to the scale of one this long.
constexpr double leastSpanSeconds = 1.2;

struct Sound {
  std::string name;
  Signal signal;
};

// Keeps the sounds whose path below the folder contains at least one of the texts, or all of them
// if there are no texts. A text can therefore pick out a subfolder as well as a file.
std::vector<Sound> soundsMatching(const std::string& folder,
                                  const std::vector<std::string>& texts) {
  std::vector<fs::path> files(fs::recursive_directory_iterator(folder), {});
  // Directory iteration has no set order; sorting keeps the table and the page alike from run to
  // run.
  std::ranges::sort(files);
  std::vector<Sound> sounds;
  for (const fs::path& file : files) {
    const std::string name = file.lexically_relative(folder);
    const auto matches = [&](const std::string& text) {
      return name.find(text) != std::string::npos;
    };
    if ((name.ends_with(".mp3") || name.ends_with(".wav")) &&
        (texts.empty() || std::ranges::any_of(texts, matches))) {
      // Only the first channel is kept, so the figures and pictures are of that channel alone.
      sounds.push_back({name, decode(readFile(file)).channels.front()});
    }
  }
  return sounds;
}

/// Prints the sound's line of the table, and says whether it is free of faults.
bool report(const Sound& sound) {
  const double peak = toDecibels(peakOf(sound.signal));
  const double moment = momentLoudness(sound.signal);
  std::string faults;
  if (peak > clippingDecibels) faults += " CLIPS";
  // Written as a negation so that a NaN would be reported too, which a plain `<=` would let pass.
  if (!(moment > faintDecibels)) faults += " FAINT";
  if (toDecibels(seamOf(sound.signal)) > clickDecibels) faults += " CLICKS";
  fmt::print("{:<54}{:8.2f}{:8.1f}{:8.1f}{:8.1f}{}\n", sound.name, secondsOf(sound.signal.size()),
             peak, moment, overallLoudness(sound.signal), faults);
  return faults.empty();
}

Image drawSpectrograms(const std::vector<Sound>& sounds) {
  const int count = int(sounds.size());
  // 20 sounds give 4 columns and 5 rows, in cells of 500 by 300. The lower bound is for a single
  // sound, where the root of 0.8 is cut to 0 and would be divided by.
  const int columns = std::max(1, int(std::sqrt(count * 0.8)));
  const int rows = (count + columns - 1) / columns;
  const int width = pageWidth / columns;
  // A single row takes half the usual page height. From 18 rows on, cells stay at 88 and the page
  // grows taller than pageHeight instead.
  const int height = std::max(pageHeight / std::max(rows, 2), 4 * labelHeight);
  Image page(pageWidth, rows * height);
  Canvas canvas(page);
  canvas.paint(palette::ivory);
  for (int i = 0; i < count; ++i) {
    const auto& [name, signal] = sounds[i];
    // A sound longer than the least span gets a scale of its own, so widths compare directly only
    // among the short ones; the label gives the seconds.
    const std::size_t span = std::max(signal.size(), samplesIn(leastSpanSeconds));
    const Image picture = spectrogram(signal, span, width - gap, height - labelHeight);
    const int row = i / columns;
    const Point corner{double(i % columns * width), double(row * height)};
    canvas.image(picture, {corner.x, corner.y + labelHeight, double(picture.width()),
                           double(picture.height())});
    const fs::path path = name;
    // Only the last folder is shown: "a/b/c.mp3" is labelled "b/c".
    canvas.text(fmt::format("{}/{} {:.1f} s", path.parent_path().filename().native(),
                            path.stem().native(), secondsOf(signal.size())),
                corner + Point{gap, labelHeight / 2.0}, {.size = 16, .anchorX = 0});
  }
  return page;
}

int reportLevels(const Invocation& invocation) {
  std::vector<std::string> texts(invocation.arguments.begin(), invocation.arguments.end());
  std::string pictureFile;
  // The flag and its file are taken out before the search, or they would be used as texts to
  // match.
  if (const auto flag = std::ranges::find(texts, "-o"); flag != texts.end()) {
    if (flag + 1 == texts.end()) throw std::invalid_argument("-o needs a file");
    pictureFile = flag[1];
    texts.erase(flag, flag + 2);
  }
  const std::vector<Sound> sounds = soundsMatching(invocation.resourceFolder, texts);
  // Without this a misspelt text would end in success, since no sounds would mean no faults.
  if (sounds.empty()) throw std::invalid_argument("no sounds to report on");

  fmt::print("{:<54}{:>8}{:>8}{:>8}{:>8}\n", "", "seconds", "peak", "moment", "overall");
  // Counting also prints the table, as report writes a line for each sound it is asked about.
  const auto good = std::ranges::count_if(sounds, report);
  fmt::print("{} sounds, {} with faults\n", sounds.size(), std::ssize(sounds) - good);
  if (!pictureFile.empty()) writeFile(pictureFile, encodePng(drawSpectrograms(sounds)));
  // The exit status is 1 if even one sound has a fault, so a calling script can tell.
  return good == std::ssize(sounds) ? 0 : 1;
}

const Command command("levels", "[TEXT]... [-o FILE]", reportLevels);

}  // namespace
}  // namespace jumblix::content::sound
