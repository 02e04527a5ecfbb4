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

class MessageReader;

/// A text that goes in a job's input: what it is, and the length of a given one.
struct PageTextField {
  PageText kind = PageText::none;
  std::size_t length = 0;
};

/// The fields of the jobs of a page and of their answers, as both ends write and read them. Each
/// reader takes the whole of what it is given, and answers nothing where that is not one.
struct PageOpening {
  static constexpr JobKind job = JobKind::pageOpen;

  std::string address;
  Size viewport;
  std::string notice;  ///< In its words, where the page has none.
  std::string language;
  PageTextField html;
  /// The Content-Type that it came with, which may name its character set.
  std::string type;
  /// A large page is laid out first only as far as its first picture needs, and whole once the
  /// game asks, as a browser shows the top of a page before it has read the rest.
  bool beginningFirst = false;

  std::string write() const;
  static std::optional<PageOpening> read(MessageReader& in);
};

struct PageResourceGiven {
  static constexpr JobKind job = JobKind::pageResource;

  PageResourceKind kind{};
  std::string address;
  PageTextField bytes;
  std::string type;  ///< As a page's.

  std::string write() const;
  static std::optional<PageResourceGiven> read(MessageReader& in);
};

/// The whole of a page whose beginning was laid out first.
struct PageWholeWanted {
  static constexpr JobKind job = JobKind::pageWhole;

  std::string write() const;
  static std::optional<PageWholeWanted> read(MessageReader& in);
};

/// The viewport from that scroll, into a picture of that many pixels.
struct PageDrawWanted {
  static constexpr JobKind job = JobKind::pageDraw;

  double scroll = 0;
  int width = 1;
  int height = 1;

  std::string write() const;
  static std::optional<PageDrawWanted> read(MessageReader& in);
};

struct PageDrawn {
  bool drawn = false;

  std::string write() const;
  static std::optional<PageDrawn> read(MessageReader& in);
};

/// The answer to an opening, to a resource and to the whole: the length of the layout in the
/// output.
struct PageLaidOut {
  std::size_t length = 0;

  std::string write() const;
  /// Of no more than that.
  static std::optional<PageLaidOut> read(MessageReader& in, std::size_t most);
};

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

/// Where an element that a link within the page names stands: its `id`, or the `name` of an `<a>`.
struct PageAnchor {
  std::string name;  ///< As the links write it, without the '#'.
  double top = 0;

  bool operator==(const PageAnchor&) const = default;
};

/// A page as the worker has laid it out, which it writes into the output of an opening's job and of
/// a resource's.
struct PageLayout {
  std::string title;
  double height = 0;
  /// It is not laid out yet, but waits for the style sheets that it wants, and has no picture.
  bool waiting = false;
  /// Only its beginning is laid out, for its first picture, and the rest is to come.
  bool partial = false;
  std::vector<std::string> addresses;
  /// In the order in which they are drawn, so that a later one lies above an earlier one.
  std::vector<PageLink> links;
  /// Those that the page's links within it and its own address name, and that it has.
  std::vector<PageAnchor> anchors;
  /// Every style sheet and picture that it has asked for so far, whether it has come or not.
  std::vector<PageResource> wanted;

  /// The address of the link that lies uppermost at that point of the page.
  std::optional<std::string> linkAt(Point point) const;
  /// Where that fragment of the page's address stands.
  std::optional<double> anchorTop(std::string_view name) const;

  /// In no more than that many bytes, nor `page_limits::layoutBytes`. What is too long is cut at
  /// its end: a text at its longest, a list at its most, and the whole at the last item that fits
  /// in its bytes, after which every list is empty; so the links, which come last, go first. A
  /// link to an address that was cut goes with it.
  std::string write(std::size_t room) const;
  static std::optional<PageLayout> read(MessageReader& in);
};

/// An address as its document and the fragment after its '#', if it has one.
struct AddressParts {
  std::string_view document;
  std::optional<std::string_view> fragment;
};
AddressParts splitFragment(std::string_view address);

/// What a page's or resource's download brought.
struct PageBytes {
  std::string_view bytes;
  std::string_view type;  ///< Its Content-Type.
};

/// Opens a page: the HTML, or the notice in its words where there is none; a large one only as far
/// as its first picture needs, where the beginning may come first.
std::optional<WorkerJob> pageOpenJob(const std::string& address, Size viewport,
                                     const std::optional<PageBytes>& html,
                                     const std::string& notice, const std::string& language,
                                     bool beginningFirst);
/// A style sheet or picture that the page asked for, after which it is laid out again.
std::optional<WorkerJob> pageResourceJob(const PageResource& resource, const PageBytes& given);
/// Lays out the whole of a page whose beginning was laid out.
std::optional<WorkerJob> pageWholeJob();
/// The layout that the worker answers to each of those, or nothing where it failed or is wrong.
std::optional<PageLayout> pageLayoutOf(const WorkerReply& reply);

/// Draws the viewport from that scroll into a picture of that many pixels, in `memory` where that
/// is as large, else in memory made for it there.
std::optional<WorkerJob> pageDrawJob(double scroll, int width, int height,
                                     std::shared_ptr<SharedMemory>& memory);
/// Nothing where it failed.
std::optional<Bitmap> pagePictureOf(const WorkerReply& reply, int width, int height);

}  // namespace jumblix
