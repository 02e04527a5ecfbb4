// Every SVG in content/ becomes a picture, or a frame if it lies in a folder named "*.sheet".

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/files.hpp"
#include "content/picture/outline.hpp"
#include "content/picture/sheet.hpp"
#include "content/picture/svg.hpp"

namespace jumblix::content {
namespace {

using Json = nlohmann::json;

// The keys that sheetOf, shapesOf and sheetJob look up. A new key must be added here as well, or
// readManifest refuses every manifest that uses it.
constexpr auto manifestKeys =
    std::to_array<std::string_view>({"name", "form", "size", "trim", "singleResolution", "order",
                                     "at", "cut", "shapes", "shapeTolerance"});

// What the recipe gathers about one "*.sheet" folder before it can plan the job. The map keeps
// frames sorted by name, which is their order in the sheet unless the manifest says otherwise.
struct SheetFolder {
  std::map<std::string, std::string> frameFiles;  ///< by frame name
  std::string manifestFile;                       ///< empty if there is none
};

/// "a.svg" and "a.sheet" give "a.png"; "a.jpg.svg" gives "a.jpg".
std::string imagePathOf(const std::string& source) {
  const std::string stem = withExtension(source, "");
  return stem.ends_with(".jpg") ? stem : stem + ".png";
}

/// "a.sheet/icons/b.svg" gives "a.sheet", and a file outside any sheet gives nothing.
std::string sheetFolderOf(const std::string& source) {
  // The first match counts, so in nested sheet folders the outermost one owns the file.
  const std::size_t dot = source.find(".sheet/");
  return dot == std::string::npos ? "" : source.substr(0, source.find('/', dot));
}

// Without a file the result is an empty object, so each lookup falls back to its default. Unknown
// keys are refused because a misspelt one would otherwise silently leave its default in force.
Json readManifest(const std::string& file) {
  Json manifest = file.empty() ? Json::object() : Json::parse(readFile(file));
  for (const auto& [key, value] : manifest.items()) {
    if (std::ranges::count(manifestKeys, key) == 0) {
      throw std::runtime_error("sheet.json has the unknown key " + key);
    }
  }
  return manifest;
}

SheetForm formOf(const std::string& word) {
  if (word != "plain" && word != "sprite") throw std::runtime_error("there is no form " + word);
  return word == "sprite" ? SheetForm::sprite : SheetForm::plain;
}

// Returns an iterator, not a reference, because sheetOf needs the frame's place as well as its
// contents when it reorders.
std::vector<Frame>::iterator frameNamed(Sheet& sheet, const std::string& name) {
  const auto frame = std::ranges::find(sheet.frames, name, &Frame::name);
  if (frame == sheet.frames.end()) throw std::runtime_error("there is no " + name + ".svg");
  return frame;
}

Sheet sheetOf(const SheetFolder& folder, const Json& manifest) {
  const auto size = manifest.value("size", std::array{0, 0});
  Sheet sheet{.form = formOf(manifest.value("form", "plain")),
              .name = manifest.value("name", ""),
              .width = size[0],
              .height = size[1],
              .trim = manifest.value("trim", false),
              .keepOrder = true,
              .singleResolution = manifest.value("singleResolution", false)};
  // All frames must be in place before the loops below, which look them up by name and hold
  // iterators into the vector.
  for (const auto& [name, file] : folder.frameFiles) {
    sheet.frames.push_back({name, Svg(file).picture()});
  }
  using Corners = std::map<std::string, std::array<double, 2>>;
  for (const auto& [name, corner] : manifest.value("at", Corners())) {
    frameNamed(sheet, name)->at = Point{corner[0], corner[1]};
  }
  using Cuts = std::map<std::string, std::array<int, 4>>;
  for (const auto& [name, cut] : manifest.value("cut", Cuts())) {
    frameNamed(sheet, name)->cut = PixelRect{cut[0], cut[1], cut[2], cut[3]};
  }
  // Frames before this iterator have been placed by "order"; those from it on are still sorted by
  // name.
  auto unordered = sheet.frames.begin();
  for (const std::string& name : manifest.value("order", std::vector<std::string>())) {
    const auto frame = frameNamed(sheet, name);
    // A frame found in the placed part can only have got there through an earlier mention.
    if (frame < unordered) throw std::runtime_error(name + " is in the order twice");
    // Moves the frame to the end of the placed part and shifts those between up by one, so unnamed
    // frames keep their order. With frames a b c d and the order d, b, the first turn gives d a b
    // c and the second d b a c.
    std::rotate(unordered++, frame, frame + 1);
  }
  return sheet;
}

// Each convex piece becomes one flat list of coordinates: corners (1, 2) and (3, 4) are written as
// [1, 2, 3, 4]. The handler covers the whole function and adds the file name, since a sheet's job
// handles many files and the bare message would not tell which one failed.
Json shapeOf(const std::string& file, double tolerance) try {
  Json pieces = Json::array();
  for (const Polygon& piece : convexPieces(render(Svg(file).solid()), tolerance)) {
    // The new element starts as null and turns into an array at the first push_back.
    Json& numbers = pieces.emplace_back();
    for (const Point corner : piece) {
      numbers.push_back(corner.x);
      numbers.push_back(corner.y);
    }
  }
  return pieces;
} catch (const std::exception& error) {
  throw std::runtime_error(file + ": " + error.what());
}

Json shapesOf(const SheetFolder& folder, const Json& manifest) {
  const Json& wanted = manifest.at("shapes");
  const double tolerance = manifest.value("shapeTolerance", 4.0);
  Json shapes = Json::object();
  for (const auto& [name, file] : folder.frameFiles) {
    // "shapes" is either true, for all frames, or a list of names. The value false matches no name
    // and gives an empty object.
    if (wanted == true || std::count(wanted.begin(), wanted.end(), name) > 0) {
      shapes[name] = shapeOf(file, tolerance);
    }
  }
  // Each frame adds at most one entry, so a shortfall means that some name matched nothing. A name
  // listed twice is refused too: two names wanted, one shape made.
  if (wanted.is_array() && wanted.size() != shapes.size()) {
    throw std::runtime_error("\"shapes\" names a frame that does not exist");
  }
  return shapes;
}

// Inputs are listed while planning, but the manifest is parsed and the frames drawn only when the
// job runs. The lambda copies the path and the folder because the recipe's map is gone by then.
// Any further file that the job comes to read must also join the inputs, or a change to it would
// not run the job again.
Job sheetJob(const std::string& path, const SheetFolder& folder) {
  Job job{.name = path, .run = [path, folder](Output& output) {
            const Json manifest = readManifest(folder.manifestFile);
            writeSheet(output, path, sheetOf(folder, manifest));
            if (manifest.contains("shapes")) {
              output.write(withExtension(path, ".shapes.json"), shapesOf(folder, manifest).dump());
            }
          }};
  if (!folder.manifestFile.empty()) job.inputs.push_back(folder.manifestFile);
  for (const auto& [name, file] : folder.frameFiles) {
    std::ranges::move(Svg::filesOf(file), std::back_inserter(job.inputs));
  }
  return job;
}

Job pictureJob(const std::string& path, const std::string& file) {
  return {path, Svg::filesOf(file),
          [path, file](Output& output) { writeImage(output, path, render(Svg(file).picture())); }};
}

// Frames of one folder arrive one at a time, and its manifest comes from a second listing, so
// sheet jobs are added only after both loops. Pictures outside sheets depend on nothing else and
// are added at once.
const Recipe recipe([](Book& book) {
  std::map<std::string, SheetFolder> sheets;
  for (const std::string& source : book.sources(".svg")) {
    if (const std::string folder = sheetFolderOf(source); !folder.empty()) {
      // The frame name keeps subfolders: "a.sheet/icons/b.svg" gives "icons/b". The 1 skips the
      // slash after the folder.
      const std::string name = withExtension(source.substr(folder.size() + 1), "");
      sheets[folder].frameFiles[name] = book.locate(source);
    } else {
      book.add(pictureJob(imagePathOf(source), book.locate(source)));
    }
  }
  for (const std::string& source : book.sources(".sheet/sheet.json")) {
    sheets[sheetFolderOf(source)].manifestFile = book.locate(source);
  }
  for (const auto& [source, folder] : sheets) book.add(sheetJob(imagePathOf(source), folder));
});

}  // namespace
}  // namespace jumblix::content
