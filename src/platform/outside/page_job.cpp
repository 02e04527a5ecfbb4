/*
 * Turns the jobs of a page and their answers into bytes and back. The job builders put short
 * values into the job's fields, a page's or resource's text into its input, and attach the output
 * memory; the answer's fields then say how much of the output holds a layout, or whether a picture
 * was drawn. Each `write` and its `read` must go through the same values in the same order, since
 * nothing in the bytes marks them. A reader checks only at its end, through `whole`, which also
 * refuses bytes left over.
 */
#include "platform/outside/page_job.hpp"

#include <algorithm>

#include "platform/outside/limits.hpp"
#include "platform/outside/message.hpp"
#include "platform/outside/picture_job.hpp"

namespace jumblix {
namespace {

using namespace page_limits;

/// What is left of the bytes of a layout as its lists are measured, in order: each takes as many of
/// its items as fit, up to its most, and none once one before it did not fit.
class ListRoom {
public:
  explicit ListRoom(std::size_t bytes) : left_(bytes) {}

  // `full_` stays set, so a small item cannot slip in after a larger one was refused. Taking 12
  // with 10 left sets it and leaves 0; without the `min` the unsigned subtraction would wrap.
  void take(std::size_t bytes) {
    full_ = full_ || bytes > left_;
    left_ -= std::min(bytes, left_);
  }
  template <class BytesOf>
  std::size_t fit(std::size_t count, std::size_t most, const BytesOf& bytesOf) {
    // The item that does not fit is not counted: with 100 bytes left and items of 40, the result
    // is 2, and every list measured afterwards gets 0. Stopping at `most` does not set `full_`, so
    // later lists still get their share.
    std::size_t fitting = 0;
    while (!full_ && fitting < std::min(count, most)) {
      take(bytesOf(fitting));
      if (!full_) ++fitting;
    }
    return fitting;
  }

private:
  std::size_t left_;
  bool full_ = false;
};

// Null where the memory could not be made, which the job builders turn into no job at all.
std::shared_ptr<SharedMemory> outputOf(std::size_t bytes) {
  std::optional<SharedMemory> memory = SharedMemory::make(bytes);
  return memory ? std::make_shared<SharedMemory>(std::move(*memory)) : nullptr;
}

/// The text's kind and length go into the fields, its bytes into the job's input.
std::optional<PageTextField> hand(const std::optional<std::string_view>& bytes, WorkerJob& job) {
  // Two kinds of nothing are kept apart: a kind of `none` says that there was no text, while an
  // empty optional says that memory for the input could not be made. Only a given text sets the
  // job's input.
  if (!bytes) return PageTextField{};
  if (bytes->empty()) return PageTextField{.kind = PageText::empty};
  job.input = SharedMemory::holding(*bytes);
  if (!job.input) return std::nullopt;
  return PageTextField{.kind = PageText::given, .length = bytes->size()};
}

void writeText(MessageWriter& out, const PageTextField& text) {
  out.choice(text.kind);
  // The length is there only for a given text, so `readText` must branch on the kind in the same
  // way, or every later field would be read from the wrong place.
  if (text.kind == PageText::given) out.integer(static_cast<std::int64_t>(text.length));
}

PageTextField readText(MessageReader& in) {
  PageTextField text{.kind = in.choice(PageText::last)};
  if (text.kind == PageText::given)
    text.length = static_cast<std::size_t>(in.integer(0, INT64_MAX));
  return text;
}

void writeRect(MessageWriter& out, const Rect& rect) {
  out.number(rect.left).number(rect.top).number(rect.right).number(rect.bottom);
}

Rect readRect(MessageReader& in) {
  // Braces evaluate their items from left to right, which keeps the four reads in the order that
  // `writeRect` wrote them; as arguments of a function call their order would be left open.
  const Rect rect{in.number(), in.number(), in.number(), in.number()};
  return rect;
}

}  // namespace

std::string PageOpening::write() const {
  MessageWriter out;
  out.text(address).number(viewport.width).number(viewport.height).text(notice).text(language);
  writeText(out, html);
  out.text(type).integer(beginningFirst ? 1 : 0);
  return out.take();
}

// `write` does not cut the address, notice or language, so an address of more than 8192 bytes, for
// one, makes the whole opening read as nothing.
std::optional<PageOpening> PageOpening::read(MessageReader& in) {
  PageOpening opening{.address = in.text(longestAddress)};
  const double width = in.number();
  opening.viewport = {width, in.number()};
  opening.notice = in.text(longestTitle);
  opening.language = in.text(longestTitle);
  opening.html = readText(in);
  opening.type = in.text(longestType);
  opening.beginningFirst = in.integer(0, 1) == 1;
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

// Written as every job's fields are, by its instance, though it has none.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
std::string PageWholeWanted::write() const {
  // The job's kind alone carries the request.
  return {};
}

std::optional<PageWholeWanted> PageWholeWanted::read(MessageReader& in) {
  return in.whole(PageWholeWanted{});
}

std::string PageDrawWanted::write() const {
  return MessageWriter().number(scroll).integer(width).integer(height).take();
}

std::optional<PageDrawWanted> PageDrawWanted::read(MessageReader& in) {
  PageDrawWanted wanted{.scroll = in.number()};
  // The bounds of 1 to 32767 keep the casts to int exact and a side of zero out.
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

// The caller passes the bytes that it can really read as `most`, so an accepted length never
// reaches past them.
std::optional<PageLaidOut> PageLaidOut::read(MessageReader& in, std::size_t most) {
  const auto length = static_cast<std::size_t>(in.integer(0, static_cast<std::int64_t>(most)));
  return in.whole(PageLaidOut{length});
}

// Searches from the back, since later links lie above earlier ones. Only the uppermost link at the
// point counts: if its index has no address, the links below it are not tried.
std::optional<std::string> PageLayout::linkAt(Point point) const {
  const auto found = std::ranges::find_if(links.rbegin(), links.rend(), [&](const PageLink& link) {
    return link.area.contains(point);
  });
  if (found == links.rend() || found->address >= addresses.size()) return std::nullopt;
  return addresses[found->address];
}

// The name must match exactly, and the first of several anchors with the same name wins.
std::optional<double> PageLayout::anchorTop(std::string_view name) const {
  const auto found = std::ranges::find(anchors, name, &PageAnchor::name);
  if (found == anchors.end()) return std::nullopt;
  return found->top;
}

// Both parts are views into the argument, whose characters must outlive them. The first '#'
// splits: "a#b#c" gives "a" and "b#c", and "a#" gives an empty fragment rather than none.
AddressParts splitFragment(std::string_view address) {
  const std::size_t hash = address.find('#');
  if (hash == std::string_view::npos) return {address, std::nullopt};
  return {address.substr(0, hash), address.substr(hash + 1)};
}

std::optional<WorkerJob> pageOpenJob(const std::string& address, Size viewport,
                                     const std::optional<PageBytes>& html,
                                     const std::string& notice, const std::string& language,
                                     bool beginningFirst) {
  // JobFields cannot be made empty, and `hand` needs a job to put the input into, so default
  // fields stand in until the text's length is known.
  WorkerJob job{.fields = PageOpening{}, .output = outputOf(layoutBytes)};
  const std::optional<PageTextField> text =
      hand(html ? std::optional<std::string_view>(html->bytes) : std::nullopt, job);
  if (!text || !job.output) return std::nullopt;
  // JobFields takes the written bytes as it is constructed, so the fields must be complete here.
  // The type is cut because `read` would refuse the whole opening over a longer one.
  job.fields = PageOpening{.address = address,
                           .viewport = viewport,
                           .notice = notice,
                           .language = language,
                           .html = *text,
                           .type = std::string(html ? html->type.substr(0, longestType) : ""),
                           .beginningFirst = beginningFirst};
  return job;
}

std::optional<WorkerJob> pageResourceJob(const PageResource& resource, const PageBytes& given) {
  WorkerJob job{.fields = PageResourceGiven{}, .output = outputOf(layoutBytes)};
  // There is always a text here, so a download that brought no bytes goes as `empty`, never as
  // `none`.
  const std::optional<PageTextField> text = hand(given.bytes, job);
  if (!text || !job.output) return std::nullopt;
  job.fields = PageResourceGiven{.kind = resource.kind,
                                 .address = resource.address,
                                 .bytes = *text,
                                 .type = std::string(given.type.substr(0, longestType))};
  return job;
}

std::optional<WorkerJob> pageWholeJob() {
  WorkerJob job{.fields = PageWholeWanted{}, .output = outputOf(layoutBytes)};
  if (!job.output) return std::nullopt;
  return job;
}

// Measures first and writes second. Both passes must agree on order, cuts and sizes: an item
// charged at less than it takes would let the result outgrow the room.
std::string PageLayout::write(std::size_t room) const {
  // Each list's count goes before it, so what fits of it is measured first.
  constexpr std::size_t word = sizeof(std::int64_t);
  // A text costs its length word and the bytes left after the cut: a title of 2000 bytes costs 8 +
  // 1024 = 1032.
  const auto textBytes = [](std::string_view text, std::size_t longest) {
    return word + std::min(text.size(), longest);
  };
  // The title, the height, whether it waits or is partial, and the counts of the four lists.
  ListRoom left(std::min(room, layoutBytes));
  // With a title of 10 bytes this takes 18 + 24 + 32 = 74 bytes before any list is measured.
  left.take(textBytes(title, longestTitle) + 3 * word + 4 * word);
  const std::size_t wantedCount = left.fit(wanted.size(), mostResources, [&](std::size_t i) {
    return word + textBytes(wanted[i].address, longestAddress);
  });
  const std::size_t addressCount = left.fit(addresses.size(), mostLinks, [&](std::size_t i) {
    return textBytes(addresses[i], longestAddress);
  });
  const std::size_t anchorCount = left.fit(anchors.size(), mostLinks, [&](std::size_t i) {
    return textBytes(anchors[i].name, longestAddress) + word;
  });
  std::vector<const PageLink*> linked;
  // `read` refuses an index past the last address, and the whole layout with it. Addresses are cut
  // only at the end, so the indices that stay need no renumbering: if 3 of 5 fit, links to 3 and 4
  // are dropped.
  for (const PageLink& link : links) {
    if (link.address < addressCount) linked.push_back(&link);
  }
  // Four numbers of the area and one index make 40 bytes, the size by which `mostLinks` divides
  // the layout's bytes.
  const std::size_t linkCount =
      left.fit(linked.size(), mostLinks, [](std::size_t) { return 5 * word; });

  MessageWriter out;
  out.text(title.substr(0, longestTitle)).number(height).integer(waiting ? 1 : 0);
  out.integer(partial ? 1 : 0);
  out.integer(static_cast<std::int64_t>(wantedCount));
  for (std::size_t i = 0; i < wantedCount; ++i) {
    out.choice(wanted[i].kind).text(wanted[i].address.substr(0, longestAddress));
  }
  out.integer(static_cast<std::int64_t>(addressCount));
  for (std::size_t i = 0; i < addressCount; ++i) out.text(addresses[i].substr(0, longestAddress));
  out.integer(static_cast<std::int64_t>(anchorCount));
  for (std::size_t i = 0; i < anchorCount; ++i) {
    out.text(anchors[i].name.substr(0, longestAddress)).number(anchors[i].top);
  }
  out.integer(static_cast<std::int64_t>(linkCount));
  for (std::size_t i = 0; i < linkCount; ++i) {
    writeRect(out, linked[i]->area);
    out.integer(static_cast<std::int64_t>(linked[i]->address));
  }
  return out.take();
}

// A height or top out of range is clamped, so -5 becomes 0, while a count, kind or index out of
// range, or a number that is not finite, fails the whole layout.
std::optional<PageLayout> PageLayout::read(MessageReader& in) {
  PageLayout layout{.title = in.text(longestTitle),
                    .height = std::clamp(in.number(), 0.0, longestPage),
                    .waiting = in.integer(0, 1) == 1};
  layout.partial = in.integer(0, 1) == 1;
  const auto wanted = static_cast<std::size_t>(in.integer(0, mostResources));
  // Checking `ok` in each loop ends it at the first item that is missing, however many the count
  // claimed.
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
  // A link follows one of the addresses, of which there may be none.
  const auto links = static_cast<std::size_t>(in.integer(0, mostLinks));
  // With 3 addresses the indices run from 0 to 2. With none this is -1, and no number lies from 0
  // to -1, so a single link makes the layout wrong.
  const auto lastAddress = static_cast<std::int64_t>(addresses) - 1;
  for (std::size_t i = 0; i < links && in.ok(); ++i) {
    const Rect area = readRect(in);
    layout.links.push_back({area, static_cast<std::size_t>(in.integer(0, lastAddress))});
  }
  return in.whole(std::move(layout));
}

std::optional<PageLayout> pageLayoutOf(const WorkerReply& reply) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const std::optional<PageLaidOut> laidOut =
      PageLaidOut::read(fields, std::min(reply.output->size(), layoutBytes));
  if (!laidOut) return std::nullopt;
  // The output is made for the largest layout. Without the cut to the length, the bytes behind the
  // layout would count as left over and `whole` would refuse it.
  MessageReader in(reply.output->text().substr(0, laidOut->length));
  return PageLayout::read(in);
}

std::optional<WorkerJob> pageDrawJob(double scroll, int width, int height,
                                     std::shared_ptr<SharedMemory>& memory) {
  // Checked before the casts below, which would turn a negative side into a huge size.
  if (width <= 0 || height <= 0) return std::nullopt;
  // Made anew for every picture, its pages would cost more than the drawing.
  const std::size_t bytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
  // Only the byte count matters, so memory for 200 by 100 serves 100 by 200 too. The caller's
  // pointer is replaced, and is null after a failure, so the next call tries again.
  if (!memory || memory->size() != bytes) memory = outputOf(bytes);
  WorkerJob job{.fields = PageDrawWanted{.scroll = scroll, .width = width, .height = height},
                .output = memory};
  if (!job.output) return std::nullopt;
  return job;
}

// The answer does not carry the picture's size, so the width and height must be those given to
// `pageDrawJob`.
std::optional<Bitmap> pagePictureOf(const WorkerReply& reply, int width, int height) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const std::optional<PageDrawn> drawn = PageDrawn::read(fields);
  if (!drawn || !drawn->drawn) return std::nullopt;
  return pictureIn(*reply.output, width, height);
}

}  // namespace jumblix
