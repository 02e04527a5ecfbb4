/*
 * Reads polygon outlines from JSON resources into a map by id and turns them into physics fixtures
 * on request. The files are read once, in the constructor; afterwards get() works from the map
 * alone.
 */
#include "kitchen/physics/shape_set.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/journal.hpp"
#include "platform/files/files.hpp"
#include "platform/files/json.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Size fallbackSize{100, 100};

Pieces readPieces(const Json& entry) {
  Pieces pieces;
  for (const Json& numbers : entry) {
    // A string among the numbers would make get<double>() throw, so a piece that is not a pure
    // list of numbers is left out, while the rest of the entry still counts.
    if (!numbers.is_array() || !std::all_of(numbers.begin(), numbers.end(),
                                            [](const Json& value) { return value.is_number(); })) {
      continue;
    }
    auto& points = pieces.emplace_back();
    // Numbers pair up as x and y. An odd last one is dropped: five numbers give two points.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      points.push_back({numbers[i].get<double>(), numbers[i + 1].get<double>()});
    }
  }
  return pieces;
}

}  // namespace

std::vector<Fixture> toFixtures(const Pieces& pieces, const ShapeOptions& options) {
  std::vector<Fixture> fixtures;
  // Taken by value, as the stored outline must stay unscaled for the next call. With sc 0.5 and
  // offX 10, (40, 20) becomes (30, 10).
  for (std::vector<Point> points : pieces) {
    for (Point& point : points) point = point * options.sc + Point{options.offX, options.offY};
    fixtures.push_back({.shape = PolygonShape{std::move(points)},
                        .density = options.density,
                        .friction = options.friction,
                        .bounce = options.bounce,
                        .filter = options.filter});
  }
  return fixtures;
}

ShapeSet::ShapeSet(const Platform& platform, std::initializer_list<std::string_view> paths)
    : platform_(platform) {
  for (const std::string_view path : paths) {
    const auto file = readJson(platform.files, Folder::resources, path);
    if (!file || !file->is_object()) continue;
    for (const auto& entry : file->items()) data_[entry.key()] = readPieces(entry.value());
  }
}

std::vector<Fixture> ShapeSet::get(std::string_view id, const ShapeOptions& options) const {
  if (const auto entry = data_.find(id); entry != data_.end()) {
    return toFixtures(entry->second, options);
  }
  platform_.journal.print("WARNING: In food_phShapes, id " + std::string(id) + " was not found!");
  // The options do not reach this square: it is made from fallbackSize whatever sc is.
  return {{.shape = BoxShape{fallbackSize}}};
}

}  // namespace jumblix::kitchen
