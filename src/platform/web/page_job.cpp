/*
 * Turns work on a web page into jobs for a worker, and the worker's replies back into layouts and
 * pictures. Short values travel as message fields, while page text, resources, layouts and pixels
 * go through shared memory. Each write has a read that takes the same values in the same order, so
 * the two must be changed together. A layout is written by writePageLayout and read by
 * pageLayoutOf, which bounds its counts and lengths and gives nothing if they do not add up.
 */
#include "platform/web/page_job.hpp"

#include <algorithm>

#include "platform/outside/limits.hpp"
#include "platform/outside/message.hpp"
#include "platform/outside/picture_job.hpp"

namespace jumblix {
namespace {

using namespace page_limits;

// A link is reckoned at 40 bytes, four sides and the index of its address at 8 each, so a layout
// cannot hold more. The same bound serves for addresses and anchors.
constexpr std::size_t mostLinks = layoutBytes / 40;
/// A page may be laid out far longer than anyone scrolls.
constexpr double longestPage = 1e9;

// Null when the memory cannot be had, which the callers turn into no job.
std::shared_ptr<SharedMemory> outputOf(std::size_t bytes) {
  std::optional<SharedMemory> memory = SharedMemory::make(bytes);
  return memory ? std::make_shared<SharedMemory>(std::move(*memory)) : nullptr;
}

/// The text's kind and length go into the fields, its bytes into the job's input.
std::optional<PageTextField> hand(const std::optional<std::string_view>& bytes, WorkerJob& job) {
  // A missing text and an empty one are told apart by their kind alone, and neither needs any
  // input. An empty result means something else: there was a text, but no memory for it.
  if (!bytes) return PageTextField{};
  if (bytes->empty()) return PageTextField{.kind = PageText::empty};
  job.input = SharedMemory::holding(*bytes);
  if (!job.input) return std::nullopt;
  return PageTextField{.kind = PageText::given, .length = bytes->size()};
}

void writeText(MessageWriter& out, const PageTextField& text) {
  out.choice(text.kind);
  // The length is there only for a given text. readText must ask under the same condition, or it
  // would take the next field for the length.
  if (text.kind == PageText::given) out.integer(static_cast<std::int64_t>(text.length));
}

PageTextField readText(MessageReader& in) {
  PageTextField text{.kind = in.choice(PageText::last)};
  // The range only rules out a negative length, as the size of the input is not known here.
  if (text.kind == PageText::given)
    text.length = static_cast<std::size_t>(in.integer(0, INT64_MAX));
  return text;
}

void writeRect(MessageWriter& out, const Rect& rect) {
  out.number(rect.left).number(rect.top).number(rect.right).number(rect.bottom);
}

Rect readRect(MessageReader& in) {
  // Braces have the four numbers read from left to right, in the order writeRect wrote them; the
  // arguments of a plain call could be read in any order.
  const Rect rect{in.number(), in.number(), in.number(), in.number()};
  return rect;
}

}  // namespace

std::string PageOpening::write() const {
  MessageWriter out;
  out.text(address).number(viewport.width).number(viewport.height).text(notice).text(language);
  writeText(out, html);
  out.text(type);
  return out.take();
}

std::optional<PageOpening> PageOpening::read(MessageReader& in) {
  PageOpening opening{.address = in.text(longestAddress)};
  const double width = in.number();
  opening.viewport = {width, in.number()};
  opening.notice = in.text(longestTitle);
  opening.language = in.text(longestTitle);
  opening.html = readText(in);
  opening.type = in.text(longestType);
  return in.whole(std::move(opening));
}

std::string PageResourceGiven::write() const {
  MessageWriter out;
  out.choice(kind).text(address);
  writeText(out, bytes);
  out.text(type);
  return out.take();
}

std::optional<PageResourceGiven> PageResourceGiven::read(MessageReader& in) {
  PageResourceGiven given{.kind = in.choice(PageResourceKind::last)};
  given.address = in.text(longestAddress);
  given.bytes = readText(in);
  given.type = in.text(longestType);
  return in.whole(std::move(given));
}

std::string PageDrawWanted::write() const {
  return MessageWriter().number(scroll).integer(width).integer(height).take();
}

std::optional<PageDrawWanted> PageDrawWanted::read(MessageReader& in) {
  PageDrawWanted wanted{.scroll = in.number()};
  // A side of at least 1 keeps the picture from being empty, and the upper bound limits how much
  // is drawn.
  wanted.width = static_cast<int>(in.integer(1, worker_limits::largestPageSide));
  wanted.height = static_cast<int>(in.integer(1, worker_limits::largestPageSide));
  return in.whole(wanted);
}

std::string PageDrawn::write() const {
  return MessageWriter().integer(drawn ? 1 : 0).take();
}

std::optional<PageDrawn> PageDrawn::read(MessageReader& in) {
  return in.whole(PageDrawn{.drawn = in.integer(0, 1) == 1});
}

std::string PageLaidOut::write() const {
  return MessageWriter().integer(static_cast<std::int64_t>(length)).take();
}

// pageLayoutOf passes the smaller of the memory's size and layoutBytes as most, so that an
// accepted length lies within the memory.
std::optional<PageLaidOut> PageLaidOut::read(MessageReader& in, std::size_t most) {
  const auto length = static_cast<std::size_t>(in.integer(0, static_cast<std::int64_t>(most)));
  return in.whole(PageLaidOut{length});
}

// The search runs backwards, so where areas overlap the later link wins: if links 0 and 2 both
// contain the point, it is link 2. Links hold an index into addresses, so several can share one,
// and an index beyond the list counts as no link.
std::optional<std::string> PageLayout::linkAt(Point point) const {
  const auto found = std::ranges::find_if(links.rbegin(), links.rend(), [&](const PageLink& link) {
    return link.area.contains(point);
  });
  if (found == links.rend() || found->address >= addresses.size()) return std::nullopt;
  return addresses[found->address];
}

// Where a name occurs twice, the first anchor counts.
std::optional<double> PageLayout::anchorTop(std::string_view name) const {
  const auto found = std::ranges::find(anchors, name, &PageAnchor::name);
  if (found == anchors.end()) return std::nullopt;
  return found->top;
}

// Only the first hash divides: "page#a#b" gives "page" and "a#b". "page#" gives an empty fragment,
// while "page" gives none at all. Both parts are views into the caller's text, which must outlive
// them.
AddressParts splitFragment(std::string_view address) {
  const std::size_t hash = address.find('#');
  if (hash == std::string_view::npos) return {address, std::nullopt};
  return {address.substr(0, hash), address.substr(hash + 1)};
}

std::optional<WorkerJob> pageOpenJob(const std::string& address, Size viewport,
                                     const std::optional<PageBytes>& html,
                                     const std::string& notice, const std::string& language) {
  WorkerJob job{.kind = JobKind::pageOpen, .output = outputOf(layoutBytes)};
  // hand also puts the bytes into job.input, so the job is complete only after this call.
  const std::optional<PageTextField> text =
      hand(html ? std::optional<std::string_view>(html->bytes) : std::nullopt, job);
  if (!text || !job.output) return std::nullopt;
  job.fields = PageOpening{.address = address,
                           .viewport = viewport,
                           .notice = notice,
                           .language = language,
                           .html = *text,
                           .type = std::string(html ? html->type.substr(0, longestType) : "")}
                   .write();
  return job;
}

std::optional<WorkerJob> pageResourceJob(const PageResource& resource, const PageBytes& given) {
  // The output has room for a whole layout, just as for opening a page.
  WorkerJob job{.kind = JobKind::pageResource, .output = outputOf(layoutBytes)};
  const std::optional<PageTextField> text = hand(given.bytes, job);
  if (!text || !job.output) return std::nullopt;
  job.fields = PageResourceGiven{.kind = resource.kind,
                                 .address = resource.address,
                                 .bytes = *text,
                                 .type = std::string(given.type.substr(0, longestType))}
                   .write();
  return job;
}

// The order is title, height, waiting, wanted resources, addresses, anchors, links and the count
// of links, and pageLayoutOf relies on it.
std::string writePageLayout(const PageLayout& layout) {
  MessageWriter out;
  out.text(layout.title.substr(0, longestTitle))
      .number(layout.height)
      .integer(layout.waiting ? 1 : 0);
  // pageLayoutOf takes no higher count than this, so a longer list is cut here and not refused
  // there. The anchors are cut for the same reason.
  const std::size_t wanted = std::min(layout.wanted.size(), mostResources);
  out.integer(static_cast<std::int64_t>(wanted));
  for (std::size_t i = 0; i < wanted; ++i) {
    out.choice(layout.wanted[i].kind).text(layout.wanted[i].address);
  }
  out.integer(static_cast<std::int64_t>(layout.addresses.size()));
  // These go out in full and in order, because the links name them by index.
  for (const std::string& address : layout.addresses) out.text(address);
  const std::size_t anchors = std::min(layout.anchors.size(), mostLinks);
  out.integer(static_cast<std::int64_t>(anchors));
  for (std::size_t i = 0; i < anchors; ++i) {
    out.text(layout.anchors[i].name.substr(0, longestAddress)).number(layout.anchors[i].top);
  }
  // The count comes after the links, since only those that fit are written.
  const std::size_t room = layoutBytes - sizeof(std::int64_t);
  std::size_t written = 0;
  for (const PageLink& link : layout.links) {
    if (written == mostLinks || out.bytes().size() + 5 * sizeof(double) > room) break;
    writeRect(out, link.area);
    out.integer(static_cast<std::int64_t>(link.address));
    ++written;
  }
  out.integer(static_cast<std::int64_t>(written));
  return out.take();
}

std::optional<PageLayout> pageLayoutOf(const WorkerReply& reply) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const std::optional<PageLaidOut> laidOut =
      PageLaidOut::read(fields, std::min(reply.output->size(), layoutBytes));
  if (!laidOut) return std::nullopt;

  // The count of links is last: read them first from its end.
  const std::string_view bytes = reply.output->text().substr(0, laidOut->length);
  if (bytes.size() < sizeof(std::int64_t)) return std::nullopt;
  // In a layout of 1000 bytes the count lies in the last 8, from 992 on, and everything else is
  // read from the first 992.
  MessageReader count(bytes.substr(bytes.size() - sizeof(std::int64_t)));
  const auto links = static_cast<std::size_t>(count.integer(0, mostLinks));
  if (!count.done()) return std::nullopt;

  MessageReader in(bytes.substr(0, bytes.size() - sizeof(std::int64_t)));
  PageLayout layout{.title = in.text(longestTitle), .height = in.number()};
  // An absurd height is brought into range, not refused, so that the page can still be shown.
  layout.height = std::clamp(layout.height, 0.0, longestPage);
  layout.waiting = in.integer(0, 1) == 1;
  const auto wanted = static_cast<std::size_t>(in.integer(0, mostResources));
  // A count may promise more than the bytes hold; asking in.ok() each time ends the loop at the
  // first failed read.
  for (std::size_t i = 0; i < wanted && in.ok(); ++i) {
    const PageResourceKind kind = in.choice(PageResourceKind::last);
    layout.wanted.push_back({kind, in.text(longestAddress)});
  }
  const auto addresses = static_cast<std::size_t>(in.integer(0, mostLinks));
  for (std::size_t i = 0; i < addresses && in.ok(); ++i) {
    layout.addresses.push_back(in.text(longestAddress));
  }
  const auto anchors = static_cast<std::size_t>(in.integer(0, mostLinks));
  for (std::size_t i = 0; i < anchors && in.ok(); ++i) {
    std::string name = in.text(longestAddress);
    layout.anchors.push_back({std::move(name), std::clamp(in.number(), 0.0, longestPage)});
  }
  for (std::size_t i = 0; i < links && in.ok(); ++i) {
    const Rect area = readRect(in);
    const auto address = static_cast<std::size_t>(
        in.integer(0, std::max<std::int64_t>(0, static_cast<std::int64_t>(addresses) - 1)));
    layout.links.push_back({area, address});
  }
  // Bytes left over mean that the counts and the contents disagree, and then no part of the layout
  // is used.
  if (!in.done() || (links > 0 && addresses == 0)) return std::nullopt;
  return layout;
}

// memory belongs to the caller and is kept from one picture to the next; it is replaced only when
// the size in bytes changes. If that fails it is left null, there is no job, and the next call
// tries again.
std::optional<WorkerJob> pageDrawJob(double scroll, int width, int height,
                                     std::shared_ptr<SharedMemory>& memory) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // Made anew for every picture, its pages would cost more than the drawing.
  const std::size_t bytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
  if (!memory || memory->size() != bytes) memory = outputOf(bytes);
  WorkerJob job{.kind = JobKind::pageDraw, .output = memory};
  if (!job.output) return std::nullopt;
  job.fields = PageDrawWanted{.scroll = scroll, .width = width, .height = height}.write();
  return job;
}

// The reply does not carry the size, so width and height must be those given to pageDrawJob. A
// worker that answers that it has not drawn gives no picture, just like one that failed.
std::optional<Bitmap> pagePictureOf(const WorkerReply& reply, int width, int height) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const std::optional<PageDrawn> drawn = PageDrawn::read(fields);
  if (!drawn || !drawn->drawn) return std::nullopt;
  return pictureIn(*reply.output, width, height);
}

}  // namespace jumblix
