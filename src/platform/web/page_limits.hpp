#pragma once

#include <string>

#include <litehtml/litehtml.h>

// A page is outside input, and the game waits while it is laid out. That recurses, and takes twice
// as long for each float within a float, so a few lines of HTML could hold it for ever.
namespace jumblix {

/// Whether it has few enough tags, not too deeply nested, and no absurdly wide table cell.
bool isManageable(const std::string& html);

/// Ends a layout that goes on too long.
class LayoutBudget {
public:
  /// An element whose layout draws on this budget; null for tags that cannot hold their own kind.
  litehtml::element::ptr makeElement(std::string_view tag, const litehtml::document::ptr& document);

  void refill() { steps_ = 0; }
  void spend() { ++steps_; }
  bool spent() const { return steps_ > maxSteps; }

private:
  static constexpr long maxSteps = 200000;
  long steps_ = 0;
};

}  // namespace jumblix
