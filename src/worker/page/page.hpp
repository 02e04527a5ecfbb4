#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/outside/page_job.hpp"

namespace jumblix {

class Fonts;

/// Whether the rules of a page's sheets that none of its elements can match are left out before
/// they are read, which changes nothing but the time that its styles take.
enum class UnmatchableRules { leftOut, read };

/// Whether a large page's beginning is laid out first, for its first picture, and the rest only
/// once it is asked for.
enum class Beginning { first, withRest };

/// A web page, laid out, with the style sheets and pictures that it has been given so far.
/// Lengths are in CSS pixels.
class Page {
public:
  /// Without a text, or with one nested too deeply, it is a short notice in plain words. One whose
  /// head links style sheets is laid out once they have been given. Its text is read in the
  /// character set that its bytes or `type`, the Content-Type that it came with, name.
  Page(Fonts& fonts, const std::string& address, const std::optional<std::string>& html,
       const std::string& notice, Size viewport, std::string_view type = {},
       Beginning beginning = Beginning::withRest,
       UnmatchableRules unmatchable = UnmatchableRules::leftOut);
  ~Page();

  /// Lays it out again with that style sheet or picture, which came with that Content-Type. A
  /// sheet that is given as nothing is one that the first layout no longer waits for.
  void give(const PageResource& resource, std::string_view bytes, std::string_view type = {});
  /// Lays out the whole of one whose beginning alone was laid out, with all it has been given.
  void layOutWhole();

  PageLayout layout() const;
  /// The viewport from that scroll, as RGBA pixels of a picture `width` wide; false where there is
  /// no room for them.
  bool draw(double scroll, int width, int height, std::span<std::byte> pixels) const;

private:
  class Document;
  std::unique_ptr<Document> document_;
};

}  // namespace jumblix
