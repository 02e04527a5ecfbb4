#pragma once

#include "kitchen/appliances/slicing/rings.hpp"
#include "kitchen/foods/food.hpp"

namespace jumblix {
class SheetInfo;
}

namespace jumblix::kitchen {

/// Turns foods into polygons that show their pictures, and cuts those along a swipe.
class Slicer {
public:
  struct Slice {
    FoodPtr firstObject;  ///< What was cut. It is still there, and still in the pool.
    FoodList pieces;      ///< Beside it in its parent, without bodies. They share its size.
  };

  explicit Slicer(const SheetInfo& foodSheet) : foodSheet_(foodSheet) {}

  /// A copy of the food that can be cut, at its natural scale and its spot on the screen.
  Food& newObject(const Food& food, Group& parent) const;

  /// The pool is what a swipe may cut: copies and their pieces, all in one group.
  const FoodList& getObjectPool() const { return pool_; }
  void addToObjectPool(Food& food) { pool_.push_back(food.ptr()); }
  void removeFromObjectPool(const Food& food) { eraseFood(pool_, food); }
  void resetObjectPool() { pool_.clear(); }

  /// The swipe is in the coordinates of that group.
  std::vector<Slice> checkSlices(const Swipe& swipe) const;

private:
  const SheetInfo& foodSheet_;
  FoodList pool_;
};

}  // namespace jumblix::kitchen
