// `jumblix-content contact`: pictures side by side with their names, for judging them.

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/command.hpp"
#include "content/files.hpp"
#include "content/picture/codecs.hpp"
#include "content/picture/svg.hpp"

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int pageWidth = 2000;
constexpr int labelHeight = 44;
constexpr int margin = 8;

struct Exhibit {
  std::string name;
  Image image;
  Path body;  ///< its physics pieces, if it has any
};

struct Request {
  std::vector<fs::path> paths;
  std::string output = "contact.png";
  std::string match;
  Color background = rgb(0xDCD0C4);
  bool showShapes = false;
};

// Each piece is a flat list of x and y in turn, measured from the middle of the image, while
// drawing starts at its top left corner. In an image of 100 by 60, the corner (-50, -30) moves to
// (0, 0).
Path bodyOf(const Json& pieces, const Image& image) {
  Path body;
  for (const Json& numbers : pieces) {
    std::vector<Point> corners;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
      corners.push_back({numbers[i], numbers[i + 1]});
    body += polygon(corners);
  }
  return body.moved({image.width() / 2.0, image.height() / 2.0});
}

// Puts a trimmed frame back where it was in its full picture. A piece of 40 by 30 with a source
// size of 100 by 80 and a source position of (20, 10) covers x from 20 to 60 and y from 10 to 40.
// A frame without source values is taken to be whole.
Image frameOf(const Image& sheet, const Json& frame) {
  const PixelRect rect{frame["x"], frame["y"], frame["width"], frame["height"]};
  Image whole(frame.value("sourceWidth", rect.width), frame.value("sourceHeight", rect.height));
  Canvas(whole).image(sheet.cropped(rect),
                      {frame.value("sourceX", 0.0), frame.value("sourceY", 0.0), double(rect.width),
                       double(rect.height)});
  return whole;
}

class Collector {
public:
  explicit Collector(const Request& request) : request_(request) {}

  void collect(const fs::path& path) {
    // A file named outright skips the checks on extension and ending below, which apply to what is
    // found in folders.
    if (!fs::is_directory(path)) return collectFile(path);
    std::vector<fs::path> files(fs::recursive_directory_iterator(path), {});
    // Directory iteration has no set order; sorting gives the same page for the same files.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
      const fs::path kind = file.extension();
      const bool isPicture = kind == ".png" || kind == ".jpg" || kind == ".svg";
      if (isPicture && !file.stem().native().ends_with("-x05")) collectFile(file);
    }
  }

  std::vector<Exhibit> exhibits;

private:
  void collectFile(const fs::path& file) {
    // Comes before the match, because a sheet's frames are matched one by one, by names that the
    // file's own path may not contain.
    if (fs::exists(withExtension(file.native(), ".sheet.json"))) return collectFrames(file);
    if (!matches(file)) return;
    exhibits.push_back({file.stem(), file.extension() == ".svg"
                                         ? render(Svg(fs::absolute(file)).picture())
                                         : loadImage(file)});
  }

  void collectFrames(const std::string& file) {
    const Json descriptor = Json::parse(readFile(withExtension(file, ".sheet.json")));
    const std::string shapesFile = withExtension(file, ".shapes.json");
    // Unless shapes are asked for and present, the lookups below go to an empty object and each
    // frame gets an empty body.
    const bool hasShapes = request_.showShapes && fs::exists(shapesFile);
    const Json shapes = hasShapes ? Json::parse(readFile(shapesFile)) : Json::object();
    const Image sheet = loadImage(file);
    for (std::size_t i = 0; i < descriptor["names"].size(); ++i) {
      const std::string name = descriptor["names"][i];
      // Path and frame name are matched as one text, such as "art/food.png/apple": "food" takes
      // the whole sheet, "apple" the one frame.
      if (!matches(fmt::format("{}/{}", file, name))) continue;
      const Image image = frameOf(sheet, descriptor["full"]["frames"][i]);
      exhibits.push_back({name, image, bodyOf(shapes.value(name, Json::array()), image)});
    }
  }

  bool matches(const std::string& name) const {
    // An empty text is found in every name, so without --match everything passes.
    return name.find(request_.match) != std::string::npos;
  }

  const Request& request_;
};

void drawExhibit(Canvas& canvas, const Exhibit& exhibit, Box cell) {
  const Box whole{0, 0, double(exhibit.image.width()), double(exhibit.image.height())};
  const Box room = Box{cell.x, cell.y, cell.width, cell.height - labelHeight}.grown(-margin);
  // Shrinks to fit but never enlarges. A picture of 400 by 200 in a room of 184 by 184 gets min(1,
  // 0.46, 0.92), so 0.46, and is drawn at 184 by 92.
  const double scale = std::min({1.0, room.width / whole.width, room.height / whole.height});
  canvas.placed({.at = room.centre() - whole.centre() * scale, .scale = scale}, [&] {
    canvas.fill(rectangle(whole), palette::plum.withAlpha(0.06));
    canvas.image(exhibit.image, whole);
    // Drawn inside the scaling, so the width is divided by it: at a scale of 0.5 the line is 3
    // wide here and 1.5 on the page.
    canvas.stroke(exhibit.body, palette::navy, 1.5 / scale);
  });
  const Point label{cell.centre().x, cell.bottom() - labelHeight};
  // Long names get smaller letters: in a cell 156 wide, 10 characters keep the full 18, while 20
  // get about 13.3. An empty name divides by zero in floating point, which gives infinity, and so
  // 18.
  const double size = std::min(18.0, 1.7 * cell.width / double(exhibit.name.size()));
  canvas.text(exhibit.name, label + Point{0, 6}, {.size = size});
  canvas.text(fmt::format("{} x {}", whole.width, whole.height), label + Point{0, 26},
              {.size = 14, .font = "Quicksand Medium"});
}

// Needs at least one exhibit, as the number of columns is a divisor; makeContactSheet() turns an
// empty list away first.
Image layOut(const std::vector<Exhibit>& exhibits, Color background) {
  const int count = int(exhibits.size());
  // Somewhat more columns than rows: 10 exhibits give the root of 14, rounded up to 4 columns, and
  // so 3 rows. A single exhibit would come to 2 columns, hence the limit.
  const int columns = std::min(count, int(std::ceil(std::sqrt(count * 1.4))));
  int widest = 140;
  int tallest = 0;
  for (const Exhibit& exhibit : exhibits) {
    widest = std::max(widest, exhibit.image.width());
    tallest = std::max(tallest, exhibit.image.height());
  }
  // All cells are the same size. With 4 columns, a widest picture of 300 and a tallest of 900, the
  // width is min(500, 316), so 316, and the height is held to that width plus the label, 360.
  const int width = std::min(pageWidth / columns, widest + 2 * margin);
  const int height = std::min(width, tallest + 2 * margin) + labelHeight;
  Image page(columns * width, (count + columns - 1) / columns * height);
  Canvas canvas(page);
  canvas.paint(background);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    drawExhibit(canvas, exhibits[i],
                {double(i % columns * width), double(row * height), double(width), double(height)});
  }
  return page;
}

Request parse(const Invocation& invocation) {
  Request request;
  const auto& arguments = invocation.arguments;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option that comes last without its value is not taken as an option but looked up as a
    // path, and so usually ends in the exception below.
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "-o" && hasValue) {
      request.output = arguments[++i];
    } else if (argument == "--match" && hasValue) {
      request.match = arguments[++i];
    } else if (argument == "--background" && hasValue) {
      request.background = rgb(std::stoul(arguments[++i], nullptr, 16));
    } else if (argument == "--shapes") {
      request.showShapes = true;
    } else if (const fs::path resource = fs::path(invocation.resourceFolder) / argument;
               fs::exists(resource) || fs::exists(argument)) {
      // If both exist, the one in the resource folder wins over the one in the working folder.
      request.paths.push_back(fs::exists(resource) ? resource : fs::path(argument));
    } else {
      throw std::invalid_argument("there is no " + argument);
    }
  }
  return request;
}

int makeContactSheet(const Invocation& invocation) {
  const Request request = parse(invocation);
  // Keeps a reference to the request, which must therefore outlive it.
  Collector collector(request);
  for (const fs::path& path : request.paths) collector.collect(path);
  if (collector.exhibits.empty()) throw std::invalid_argument("no pictures to show");
  writeFile(request.output, encodePng(layOut(collector.exhibits, request.background)));
  return 0;
}

// Its construction is what enters it in the list of commands.
const Command command("contact",
                      "PATH... [-o FILE] [--match TEXT] [--background RRGGBB] [--shapes]",
                      makeContactSheet);

}  // namespace
}  // namespace jumblix::content
