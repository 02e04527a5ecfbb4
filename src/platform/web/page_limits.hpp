#pragma once

#include <optional>
#include <string>

#include <litehtml/litehtml.h>

#include "platform/web/page_styles.hpp"

// A page is outside input, and the game waits while it is laid out. That recurses, and takes twice
// as long for each float within a float or each word of a selector, and never ends for a variable
// that names itself, so a few lines of HTML could hold it for ever.
namespace jumblix {

/// A page as litehtml may see it.
struct AuditedPage {
  std::string html;   // With its table spans held to what browsers allow.
  StyleAudit styles;  // Its own.
};

/// Nothing unless it has few enough tags and words, not too deeply nested, no absurdly wide table
/// cell, a layout of reasonable cost and styles that fit.
std::optional<AuditedPage> auditPage(const std::string& html);

/// Ends a layout that goes on too long.
class LayoutBudget {
public:
  /// An element whose layout draws on this budget; null for tags that cannot hold their own kind.
  litehtml::element::ptr makeElement(std::string_view tag, const litehtml::document::ptr& document);

  void refill() { used_ = 0; }
  /// Answers whether there was enough left.
  bool spend(long cost) { return (used_ += cost) <= total; }
  bool spent() const { return used_ > total; }

private:
  static constexpr long total = 20'000'000;
  long used_ = 0;
};

}  // namespace jumblix
