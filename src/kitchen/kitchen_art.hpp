#pragma once

#include "foundation/sprites/sheet_info.hpp"
#include "kitchen/physics/shape_set.hpp"

namespace jumblix::kitchen {

/// The sheets that the room and its appliances share, and the outlines of their pictures.
struct KitchenArt {
  explicit KitchenArt(const Platform& platform)
      : foodSheet(platform, "kitchen/foods.png"),
        applianceSheet(platform, "kitchen/appliances.png"),
        ovenSheet(platform, "kitchen/oven.png"),
        foodShapes(platform, {"kitchen/foods.shapes.json", "kitchen/apple.shapes.json"}),
        applianceShapes(platform, {"kitchen/appliances.shapes.json", "kitchen/oven.shapes.json"}) {}

  /// A whole food's natural scale: 2 with the half-size art, else 1.
  double imgScale() const { return foodSheet.spriteScale(); }

  SheetInfo foodSheet;
  SheetInfo applianceSheet;
  SheetInfo ovenSheet;
  ShapeSet foodShapes;
  ShapeSet applianceShapes;
};

}  // namespace jumblix::kitchen
