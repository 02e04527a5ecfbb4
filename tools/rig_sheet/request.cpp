/*
 * Turns the command line into a list of shots. Arguments starts from defaults and lets the given
 * pairs replace them; castings combines characters, sizes, outfits and views, and for each casting
 * addSubjects appends the clips and then the faces. The order of these loops is the order of the
 * cells on the sheet. What is not understood ends in a std::logic_error, thrown by refuse or by
 * the standard library's own checks.
 */
#include "rig_sheet/request.hpp"

#include <map>
#include <sstream>
#include <stdexcept>

#include "animations/clip_library.hpp"
#include "foundation/maths/lists.hpp"

namespace jumblix {

// The defaults in brackets repeat those in Arguments and must change with them.
const char* const sheetUsage = R"(usage: jumblix-rig FILE.png [KEY=VALUE,VALUE...]...
Draws a cell for every combination of the values, the last key of this list changing fastest.

  char=1,2,4,5,7,8     (all)
  size=s,m,l           (s)
  outfit=1,...,6       the id of top and pants (1)
  view=front,side      (front); each shows only the clips that are for it
  clip=rest,ID,ID:N    a pose: at rest, or frame N of a clip, or `frames` spread over it
  face=NAME,NAME:N     a head with an expression of the small face, in place of a pose
  kitchen=NAME,...     the same with the large face
  frames=N (1)  columns=N (9)  zoom=FACTOR (1)  width=FACTOR (1), of a cell
)";

namespace {

using Words = std::vector<std::string>;

// Empty text gives no words and a separator at the end adds none, but one in the middle does:
// "a,,b" gives three words.
Words split(const std::string& text, char separator) {
  Words words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
  return words;
}

// Being noreturn, it can end a function that otherwise returns a value.
[[noreturn]] void refuse(const std::string& word) {
  throw std::invalid_argument("not understood: " + word);
}

template <class List, class Name>
auto named(const std::string& word, const List& candidates, Name nameOfOne) {
  for (const auto& candidate : candidates) {
    if (nameOfOne(candidate) == word) return candidate;
  }
  refuse(word);
}

Expr exprNamed(const std::string& word) {
  // Relies on hm being the last expression and on values that run from 0 without gaps; one added
  // after hm would not be found.
  for (int i = 0; i <= static_cast<int>(Expr::hm); ++i) {
    if (nameOf(static_cast<Expr>(i)) == word) return static_cast<Expr>(i);
  }
  refuse(word);
}

class Arguments {
public:
  explicit Arguments(std::span<const char* const> pairs) {
    for (const char* pair : pairs) {
      // "clip=" splits into one word and "a=b=c" into three, so both are refused. When a key is
      // given twice, the later value wins.
      const Words sides = split(pair, '=');
      if (sides.size() != 2 || !values_.contains(sides[0])) refuse(pair);
      values_[sides[0]] = sides[1];
    }
  }

  Words list(const std::string& key) const { return split(values_.at(key), ','); }
  double number(const std::string& key) const {
    const double value = std::stod(values_.at(key));
    // Zero, negative values and NaN all fail this test. The comma only gives the branch a value
    // type, as refuse never returns.
    return value > 0 ? value : (refuse(key), 0);
  }

private:
  std::map<std::string, std::string> values_{
      {"char", "1,2,4,5,7,8"}, {"size", "s"},   {"outfit", "1"},
      {"view", "front"},       {"clip", ""},    {"face", ""},
      {"kitchen", ""},         {"frames", "1"}, {"columns", "9"},
      {"zoom", "1"},           {"width", "1"}};
};

/// Adds the one frame that "NAME:N" asks for, or else a filmstrip.
void addFrames(std::vector<Shot>& shots, Shot shot, const Words& subject, int frames) {
  if (subject.size() > 1) shot.frame = std::stoi(subject[1]);
  // Five frames get the progress 0, 0.25, 0.5, 0.75 and 1. A single one keeps the progress it came
  // with, which also avoids dividing by zero.
  const int count = shot.frame ? 1 : frames;
  for (int i = 0; i < count; ++i) {
    if (count > 1) shot.progress = i / (count - 1.0);
    shots.push_back(shot);
  }
}

void addSubjects(std::vector<Shot>& shots, const Casting& casting, const Arguments& arguments) {
  const int frames = static_cast<int>(arguments.number("frames"));
  // Clips whose names begin with "s_" count as side view and the others as front. One for the
  // other view is passed over without complaint, so a mixed list can serve both views; "rest"
  // suits either.
  for (const std::string& word : arguments.list("clip")) {
    const Words subject = split(word, ':');
    if (word == "rest") {
      shots.push_back({casting});
    } else if (!existsInTable(clipIds(), subject.at(0))) {
      refuse(word);
    } else if (word.starts_with("s_") == (casting.side == Posture::side)) {
      addFrames(shots, {casting, subject[0]}, subject, frames);
    }
  }
  for (const FaceSize size : {FaceSize::small, FaceSize::large}) {
    if (size == FaceSize::large && casting.side == Posture::side) continue;
    for (const std::string& word : arguments.list(size == FaceSize::small ? "face" : "kitchen")) {
      const Words subject = split(word, ':');
      addFrames(shots, {casting, "", exprNamed(subject.at(0)), size}, subject, frames);
    }
  }
}

std::vector<Casting> castings(const Arguments& arguments) {
  const auto number = [](CharID id) { return std::to_string(charNum(id)); };
  std::vector<Casting> all;
  for (const std::string& id : arguments.list("char")) {
    for (const std::string& size : arguments.list("size")) {
      for (const std::string& outfit : arguments.list("outfit")) {
        for (const std::string& view : arguments.list("view")) {
          all.push_back({named(id, allCharIDs, number), named(size, allSizeClasses, sizeLetter),
                         named(view, allPostures, postureWord), std::stoi(outfit)});
        }
      }
    }
  }
  return all;
}

}  // namespace

SheetRequest parseSheetRequest(std::span<const char* const> arguments) {
  // The first argument is looked at only when there is one, and the subspan below needs it as
  // well.
  if (arguments.empty() || !std::string_view(arguments[0]).ends_with(".png")) refuse("no FILE.png");
  const Arguments given(arguments.subspan(1));
  // Columns are rounded up, so that any number above 0 leaves at least 1 for the sheet to divide
  // by.
  SheetRequest request{.file = arguments[0],
                       .columns = static_cast<int>(std::ceil(given.number("columns"))),
                       .zoom = given.number("zoom"),
                       .width = given.number("width")};
  const bool hasSubject =
      !given.list("clip").empty() || !given.list("face").empty() || !given.list("kitchen").empty();
  for (const Casting& casting : castings(given)) {
    // Without a subject addSubjects has nothing to add, and each casting gets this one cell.
    if (!hasSubject) request.shots.push_back({casting});
    addSubjects(request.shots, casting, given);
  }
  // Reached when each clip asked for belongs to a view that was not. Past this point there is at
  // least one shot, from which the cell size is taken.
  if (request.shots.empty()) refuse("no clip is for that view");
  return request;
}

}  // namespace jumblix
