/*
 * Packs rectangles greedily into a sheet, trying several orders until one fits. Each attempt
 * starts with fresh free room, places the fixed items first, and takes from the room a footprint
 * that includes the gap, so that later items keep their distance. Results are in the order of the
 * input, not of placement.
 */
#include "content/picture/packer.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

namespace jumblix::content {
namespace {

constexpr int gap = 4;

int evenUp(int value) {
  return value + value % 2;
}

/// The room that a frame takes: itself and the gap to its right and below.
PixelRect footprint(PixelRect r) {
  // Edges round outwards to even numbers: x 5 and width 7 run from 4 to 12, and the gap makes that
  // 12 wide.
  const int x = r.x - r.x % 2;
  const int y = r.y - r.y % 2;
  return {x, y, evenUp(r.right()) - x + gap, evenUp(r.bottom()) - y + gap};
}

bool contains(PixelRect outer, PixelRect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool overlap(PixelRect a, PixelRect b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The free room, as all its largest rectangles. They overlap.
class FreeRoom {
public:
  explicit FreeRoom(PixelRect whole) : spaces_{whole} {}

  /// The topmost, then leftmost, place for a footprint.
  std::optional<PixelRect> find(PixelRect size) const {
    std::optional<PixelRect> best;
    for (const PixelRect space : spaces_) {
      if (space.width < size.width || space.height < size.height) continue;
      if (!best || std::tie(space.y, space.x) < std::tie(best->y, best->x)) best = space;
    }
    return best;
  }

  // Replaces every space that the footprint overlaps with up to four strips around it, at full
  // height or width. Taking {4, 4, 20, 12} from {4, 4, 60, 60} leaves {24, 4, 40, 60} and {4, 16,
  // 60, 48}.
  void take(PixelRect used) {
    std::vector<PixelRect> remains;
    std::erase_if(spaces_, [&](PixelRect s) {
      if (!overlap(s, used)) return false;
      remains.insert(remains.end(), {{s.x, s.y, used.x - s.x, s.height},
                                     {used.right(), s.y, s.right() - used.right(), s.height},
                                     {s.x, s.y, s.width, used.y - s.y},
                                     {s.x, used.bottom(), s.width, s.bottom() - used.bottom()}});
      return true;
    });
    for (const PixelRect rest : remains) {
      if (rest.width <= 0 || rest.height <= 0) continue;
      if (std::ranges::any_of(spaces_, [&](PixelRect s) { return contains(s, rest); })) continue;
      std::erase_if(spaces_, [&](PixelRect s) { return contains(rest, s); });
      spaces_.push_back(rest);
    }
  }

private:
  std::vector<PixelRect> spaces_;
};

using Bulk = int (*)(PixelRect);

std::optional<std::vector<PixelRect>> packBulkiestFirst(const std::vector<PackItem>& items,
                                                        PixelRect sheet, Bulk bulk) {
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Fixed items compare greatest and so come first, as the rest must go round them. Equal bulk
  // keeps the input order, so the layout is repeatable.
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) {
    return std::pair(items[i].fixed, bulk(items[i].rect));
  });
  // The room starts a gap in from the top left but reaches the right and bottom edges, since each
  // footprint carries its own gap there.
  FreeRoom room({gap, gap, sheet.width - gap, sheet.height - gap});
  std::vector<PixelRect> placed(items.size());
  for (const std::size_t i : order) {
    PixelRect rect = items[i].rect;
    if (items[i].fixed) {
      const auto collides = [&](PixelRect other) { return overlap(other, rect); };
      // Entries not yet placed are empty at 0, 0 and cannot collide with a rectangle inside the
      // sheet.
      if (!contains(sheet, rect) || std::ranges::any_of(placed, collides)) return std::nullopt;
    } else {
      const std::optional<PixelRect> place = room.find(footprint({0, 0, rect.width, rect.height}));
      if (!place) return std::nullopt;
      rect.x = place->x;
      rect.y = place->y;
    }
    room.take(footprint(rect));
    placed[i] = rect;
  }
  return placed;
}

}  // namespace

std::optional<std::vector<PixelRect>> pack(const std::vector<PackItem>& items, int width,
                                           int height) {
  constexpr std::array<Bulk, 3> measures{[](PixelRect r) { return r.height; },
                                         [](PixelRect r) { return r.width * r.height; },
                                         [](PixelRect r) { return r.width; }};
  // A greedy pass can fail in one order and fit in another. Having no items counts as a success
  // with an empty list.
  for (const Bulk bulk : measures) {
    if (auto placed = packBulkiestFirst(items, {0, 0, width, height}, bulk)) return placed;
  }
  return std::nullopt;
}

}  // namespace jumblix::content
