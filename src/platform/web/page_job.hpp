#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/outside/job.hpp"
#include "platform/render/bitmap.hpp"

// A page lives in a worker of its own, which parses, styles, lays out and draws it, while the
// game downloads what it asks for. These are the jobs that pass between them, as both write and
// read them. Lengths are in CSS pixels.
namespace jumblix {

/// What a job's text is, beside its bytes: the input of an empty one has a byte that nobody reads,
/// and that of a given one is followed by its length.
enum class PageText : std::uint8_t { none, empty, given, last = given };

enum class PageResourceKind : std::uint8_t { styleSheet, picture, last = picture };

/// What a page refers to and wants, once the game has fetched it.
struct PageResource {
  PageResourceKind kind = PageResourceKind::styleSheet;
  std::string address;

  bool operator==(const PageResource&) const = default;
};

/// Where a tap follows a link.
struct PageLink {
  Rect area;  ///< On the page, not the viewport.
  std::size_t address = 0;
};

/// A page as the worker has laid it out.
struct PageLayout {
  std::string title;
  double height = 0;
  /// It is not laid out yet, but waits for the style sheets that it wants, and has no picture.
  bool waiting = false;
  std::vector<std::string> addresses;
  /// In the order in which they are drawn, so that a later one lies above an earlier one.
  std::vector<PageLink> links;
  /// Every style sheet and picture that it has asked for so far, whether it has come or not.
  std::vector<PageResource> wanted;

  /// The address of the link that lies uppermost at that point of the page.
  std::optional<std::string> linkAt(Point point) const;
};

/// These bound what the worker may send, which the game reads as outside input.
namespace page_limits {
inline constexpr std::size_t longestTitle = 1 << 10;
inline constexpr std::size_t longestAddress = 8 << 10;
inline constexpr std::size_t mostResources = 48;
/// What the worker can write of a layout: the links beyond it are left out.
inline constexpr std::size_t layoutBytes = 4 << 20;
}  // namespace page_limits

/// Opens a page: the HTML, or the notice in its words where there is none.
std::optional<WorkerJob> pageOpenJob(const std::string& address, Size viewport,
                                     const std::optional<std::string>& html,
                                     const std::string& notice, const std::string& language);
/// A style sheet or picture that the page asked for, after which it is laid out again.
std::optional<WorkerJob> pageResourceJob(const PageResource& resource, std::string_view bytes);
/// The layout that the worker answers to both, or nothing where it failed or is wrong.
std::optional<PageLayout> pageLayoutOf(const WorkerReply& reply);

/// Draws the viewport from that scroll into a picture of that many pixels, in `memory` where that
/// is as large, else in memory made for it there.
std::optional<WorkerJob> pageDrawJob(double scroll, int width, int height,
                                     std::shared_ptr<SharedMemory>& memory);
/// Nothing where it failed.
std::optional<Bitmap> pagePictureOf(const WorkerReply& reply, int width, int height);

/// The worker's side of the layout: the bytes to write into the job's output, as many links as
/// fit.
std::string writePageLayout(const PageLayout& layout);

}  // namespace jumblix
