#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// litehtml copies every rule that an element matches into that element, with each var() written
// out in full, and parses a selector anew for each level of brackets that it opens. So a few lines
// of CSS can ask for gigabytes: variables that double each other, thousands of properties on every
// element, twenty thousand nested :not(. These checks read the text first, more crudely than
// litehtml does but never giving less, and say whether litehtml may see it.
namespace jumblix {

/// A sheet without its comments, in one pass; quoted text is kept as it is meant.
std::string withoutComments(std::string_view css);

enum class StyleScope { sheet, element };

/// The style sheets of one page, and its style attributes, taken together.
class StyleAudit {
public:
  explicit StyleAudit(std::size_t elements) : elements_(elements) {}

  /// A sheet, or the style attribute of one element.
  void add(std::string_view css, StyleScope scope);
  /// Whether all that it has taken in may go to litehtml.
  bool fits() const;

private:
  /// Of a custom property.
  struct Definition {
    double bytes = 0;
    std::vector<std::string> uses;
  };
  /// What every element that matches all rules would hold: text and var() written out.
  struct Weight {
    double bytes = 0;
    std::map<std::string, double, std::less<>> uses;
  };

  /// How long each custom property can grow once written out, or nothing when they refer to each
  /// other in a circle.
  std::optional<std::map<std::string_view, double>> fullLengths() const;

  std::size_t elements_;
  double bytesRead_ = 0;
  bool failed_ = false;
  std::map<std::string, std::vector<Definition>, std::less<>> definitions_;
  std::array<Weight, 2> weights_;
};

}  // namespace jumblix
