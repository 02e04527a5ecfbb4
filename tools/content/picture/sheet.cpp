/*
 * Renders a set of frames, packs them into one image and describes where each went. `layOut` draws
 * and trims the frames, merges equal ones into tiles and looks for a size that holds them;
 * `compose` then paints the tiles and `describe` writes the JSON. Everything passes through a
 * `Layout`, whose frames refer to tiles by index. The frames must be in their final order before
 * the layout starts, as names and rectangles are matched by position alone.
 */
#include "content/picture/sheet.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/files.hpp"
#include "content/picture/packer.hpp"

namespace jumblix::content {
namespace {

using Json = nlohmann::ordered_json;

constexpr int smallestSide = 64;
constexpr int largestSide = 4096;

/// Where a frame's pixels come from and where they are kept.
struct Cut {
  PixelRect whole;
  PixelRect kept;
  std::size_t tile = 0;
};

// `tiles`, `items` and `places` run in parallel, while `cuts` follows the frames and points into
// them. Several cuts may name the same tile.
struct Layout {
  std::vector<Cut> cuts;  ///< one for each frame
  std::vector<Image> tiles;
  std::vector<PackItem> items;  ///< one for each tile
  std::vector<PixelRect> places;
  int width = 0;
  int height = 0;
};

/// Starts on even coordinates, so that the offset is whole at half size too.
PixelRect trimmedArea(const Image& image) {
  const PixelRect ink = image.inkBounds();
  // Leaves 2 or 3 clear pixels beside the ink, as far as the image has them: ink from 7 to 21 is
  // kept from 4 to 24.
  const int x = std::max(ink.x - 2, 0) / 2 * 2;
  const int y = std::max(ink.y - 2, 0) / 2 * 2;
  return {x, y, std::min((ink.right() + 3) / 2 * 2, image.width()) - x,
          std::min((ink.bottom() + 3) / 2 * 2, image.height()) - y};
}

void addFrame(Layout& layout, const Frame& frame, bool trim) {
  Image image = render(frame.picture);
  const PixelRect whole{0, 0, image.width(), image.height()};
  // A frame's own cut wins over the sheet's trimming and is used as it stands, without rounding to
  // even coordinates.
  const PixelRect kept = frame.cut ? *frame.cut : trim ? trimmedArea(image) : whole;
  if (kept != whole) image = image.cropped(kept);
  const Point at = frame.at.value_or(Point{});
  const PackItem item{{int(at.x), int(at.y), kept.width, kept.height}, frame.at.has_value()};
  std::size_t tile = 0;
  const auto serves = [&](std::size_t i) {
    // A free frame can share the tile of a fixed one, wherever that stands. The rectangles are
    // compared first because comparing pixels takes longer.
    return (!item.fixed || layout.items[i].rect == item.rect) && layout.tiles[i] == image;
  };
  while (tile < layout.tiles.size() && !serves(tile)) ++tile;
  // The search ran to the end, so this is a new tile. Image and item are added together to keep
  // their indices equal.
  if (tile == layout.tiles.size()) {
    layout.tiles.push_back(std::move(image));
    layout.items.push_back(item);
  }
  layout.cuts.push_back({whole, kept, tile});
}

/// Smallest first, and among equals the squarest.
std::vector<std::pair<int, int>> sizesToTry(const Sheet& sheet) {
  // A given size is the only one tried, so frames that do not fit it are an error rather than a
  // reason to grow.
  if (sheet.width > 0) return {{sheet.width, sheet.height}};
  std::vector<std::pair<int, int>> sizes;
  for (int width = smallestSide; width <= largestSide; width *= 2) {
    for (int height = smallestSide; height <= largestSide; height *= 2) {
      sizes.emplace_back(width, height);
    }
  }
  std::ranges::stable_sort(sizes, {}, [](std::pair<int, int> size) {
    // 128 by 128 comes before 64 by 256, which has the same area but a larger sum. The stable sort
    // then leaves 64 by 128 ahead of 128 by 64.
    return std::pair(size.first * size.second, size.first + size.second);
  });
  return sizes;
}

Layout layOut(const Sheet& sheet) {
  Layout layout;
  for (const Frame& frame : sheet.frames) {
    try {
      addFrame(layout, frame, sheet.trim);
    } catch (const std::exception& error) {
      // Drawing code does not know which frame it serves, so the name is added here.
      throw std::runtime_error(fmt::format("frame {}: {}", frame.name, error.what()));
    }
  }
  for (const auto& [width, height] : sizesToTry(sheet)) {
    layout.width = width;
    layout.height = height;
    if (auto places = pack(layout.items, width, height)) {
      layout.places = std::move(*places);
      return layout;
    }
  }
  // The size named is the last one tried, which is the given size or else the largest.
  throw std::runtime_error(
      fmt::format("the frames do not fit into {} x {}", layout.width, layout.height));
}

/// Fills `area` with the tile that lies at `place`, repeating its edges.
void stamp(Image& sheet, const Image& tile, PixelRect place, PixelRect area) {
  for (int y = std::max(area.y, 0); y < std::min(area.bottom(), sheet.height()); ++y) {
    // Pixels outside `place` take the nearest one inside: for a tile 4 wide at 10, column 8 reads
    // column 0 and column 15 reads column 3.
    const int row = std::clamp(y - place.y, 0, place.height - 1);
    for (int x = std::max(area.x, 0); x < std::min(area.right(), sheet.width()); ++x) {
      sheet.at(x, y) = tile.at(std::clamp(x - place.x, 0, place.width - 1), row);
    }
  }
}

/// The rectangle and one whole pixel of the half-size image round it.
PixelRect withRim(PixelRect r) {
  // A rectangle from 5 to 11 touches the half-size pixels 2 to 6, so the rim reaches from 2 to 14,
  // which is 1 to 7 at half size.
  const int x = r.x / 2 * 2 - 2;
  const int y = r.y / 2 * 2 - 2;
  return {x, y, (r.right() + 3) / 2 * 2 - x, (r.bottom() + 3) / 2 * 2 - y};
}

/// Each frame's edge is repeated into the gap, so that filtering finds more of the same there.
Image compose(const Layout& layout) {
  Image image(layout.width, layout.height);
  for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
    stamp(image, layout.tiles[i], layout.places[i], withRim(layout.places[i]));
  }
  // Fixed frames may stand closer than the gap, where a neighbour's rim has reached into them.
  for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
    // Needs a loop of its own: done in the first one, a later tile's rim could still paint over
    // it.
    if (layout.items[i].fixed) stamp(image, layout.tiles[i], layout.places[i], layout.places[i]);
  }
  return image;
}

Json frameSet(const Layout& layout, int divisor) {
  // Sizes round up as the half-size image does, so 33 pixels become 17.
  const auto size = [divisor](int pixels) { return (pixels + divisor - 1) / divisor; };
  Json frames = Json::array();
  for (const auto& [whole, kept, tile] : layout.cuts) {
    const PixelRect place = layout.places[tile];
    Json frame{{"x", place.x / divisor},
               {"y", place.y / divisor},
               {"width", size(place.width)},
               {"height", size(place.height)}};
    // The source values tell where the stored part sat in the full frame; a frame kept whole goes
    // without them.
    if (kept != whole) {
      frame.update({{"sourceX", kept.x / divisor},
                    {"sourceY", kept.y / divisor},
                    {"sourceWidth", size(whole.width)},
                    {"sourceHeight", size(whole.height)}});
    }
    frames.push_back(std::move(frame));
  }
  return {{"width", size(layout.width)}, {"height", size(layout.height)}, {"frames", frames}};
}

Json describe(const std::string& path, const Sheet& sheet, const Layout& layout) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is used.
  const std::string stem = withExtension(path.substr(path.rfind('/') + 1), "");
  Json descriptor{{"name", sheet.name.empty() ? stem : sheet.name}};
  if (sheet.form == SheetForm::sprite) descriptor["png"] = path;
  if (sheet.singleResolution) descriptor["singleResolution"] = true;
  // The first `push_back` makes the array. `checkNames` has ruled out a sheet without frames, so
  // the key is there.
  for (const Frame& frame : sheet.frames) descriptor["names"].push_back(frame.name);
  descriptor["full"] = frameSet(layout, 1);
  if (sheet.form == SheetForm::sprite) {
    // With a single resolution both sets carry the same full-size numbers.
    descriptor["half"] = frameSet(layout, sheet.singleResolution ? 1 : 2);
  }
  return descriptor;
}

void checkNames(const std::vector<Frame>& frames) {
  if (frames.empty()) throw std::runtime_error("the sheet has no frames");
  for (const Frame& frame : frames) {
    // The count includes the frame itself, hence more than one.
    if (std::ranges::count(frames, frame.name, &Frame::name) > 1) {
      throw std::runtime_error("two frames are named " + frame.name);
    }
  }
}

}  // namespace

void writeSheet(Output& output, const std::string& path, Sheet sheet) {
  checkNames(sheet.frames);
  // Sorts its own copy of the sheet, and does so before `layOut` and `describe`, which both follow
  // this order.
  if (!sheet.keepOrder) std::ranges::sort(sheet.frames, {}, &Frame::name);
  const Layout layout = layOut(sheet);
  writeImage(output, path, compose(layout));
  output.write(withExtension(path, ".sheet.json"), describe(path, sheet, layout).dump());
}

void addSheet(Book& book, const std::string& path, std::function<Sheet()> describe) {
  // `describe` is the parameter here and hides the function of that name above.
  book.add({.name = path, .run = [path, describe = std::move(describe)](Output& output) {
              writeSheet(output, path, describe());
            }});
}

}  // namespace jumblix::content
