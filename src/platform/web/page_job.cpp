#include "platform/web/page_job.hpp"

#include <algorithm>

#include "platform/outside/message.hpp"
#include "platform/outside/picture_job.hpp"

namespace jumblix {
namespace {

using namespace page_limits;

constexpr std::size_t mostLinks = layoutBytes / 40;
/// A page may be laid out far longer than anyone scrolls.
constexpr double longestPage = 1e9;

std::shared_ptr<SharedMemory> outputOf(std::size_t bytes) {
  std::optional<SharedMemory> memory = SharedMemory::make(bytes);
  return memory ? std::make_shared<SharedMemory>(std::move(*memory)) : nullptr;
}

/// The text's kind goes into the fields, its bytes into the job's input.
bool hand(std::string_view bytes, MessageWriter& fields, WorkerJob& job) {
  const PageText text = bytes.empty() ? PageText::empty : PageText::given;
  fields.choice(text);
  if (text == PageText::empty) return true;
  fields.integer(static_cast<std::int64_t>(bytes.size()));
  job.input = SharedMemory::holding(bytes);
  return job.input.has_value();
}

void writeRect(MessageWriter& out, const Rect& rect) {
  out.number(rect.left).number(rect.top).number(rect.right).number(rect.bottom);
}

Rect readRect(MessageReader& in) {
  const Rect rect{in.number(), in.number(), in.number(), in.number()};
  return rect;
}

}  // namespace

std::optional<std::string> PageLayout::linkAt(Point point) const {
  const auto found = std::ranges::find_if(links.rbegin(), links.rend(), [&](const PageLink& link) {
    return link.area.contains(point);
  });
  if (found == links.rend() || found->address >= addresses.size()) return std::nullopt;
  return addresses[found->address];
}

std::optional<WorkerJob> pageOpenJob(const std::string& address, Size viewport,
                                     const std::optional<std::string>& html,
                                     const std::string& notice, const std::string& language) {
  WorkerJob job{.kind = JobKind::pageOpen, .output = outputOf(layoutBytes)};
  MessageWriter fields;
  fields.text(address).number(viewport.width).number(viewport.height).text(notice).text(language);
  if (html) {
    if (!hand(*html, fields, job)) return std::nullopt;
  } else {
    fields.choice(PageText::none);
  }
  job.fields = fields.take();
  if (!job.output) return std::nullopt;
  return job;
}

std::optional<WorkerJob> pageResourceJob(const PageResource& resource, std::string_view bytes) {
  WorkerJob job{.kind = JobKind::pageResource, .output = outputOf(layoutBytes)};
  MessageWriter fields;
  fields.choice(resource.kind).text(resource.address);
  if (!hand(bytes, fields, job) || !job.output) return std::nullopt;
  job.fields = fields.take();
  return job;
}

std::string writePageLayout(const PageLayout& layout) {
  MessageWriter out;
  out.text(layout.title.substr(0, longestTitle))
      .number(layout.height)
      .integer(layout.waiting ? 1 : 0);
  const std::size_t wanted = std::min(layout.wanted.size(), mostResources);
  out.integer(static_cast<std::int64_t>(wanted));
  for (std::size_t i = 0; i < wanted; ++i) {
    out.choice(layout.wanted[i].kind).text(layout.wanted[i].address);
  }
  out.integer(static_cast<std::int64_t>(layout.addresses.size()));
  for (const std::string& address : layout.addresses) out.text(address);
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
  const auto length = static_cast<std::size_t>(
      fields.integer(0, static_cast<std::int64_t>(std::min(reply.output->size(), layoutBytes))));
  if (!fields.done()) return std::nullopt;

  // The count of links is last: read them first from its end.
  const std::string_view bytes = reply.output->text().substr(0, length);
  if (bytes.size() < sizeof(std::int64_t)) return std::nullopt;
  MessageReader count(bytes.substr(bytes.size() - sizeof(std::int64_t)));
  const auto links = static_cast<std::size_t>(count.integer(0, mostLinks));
  if (!count.done()) return std::nullopt;

  MessageReader in(bytes.substr(0, bytes.size() - sizeof(std::int64_t)));
  PageLayout layout{.title = in.text(longestTitle), .height = in.number()};
  layout.height = std::clamp(layout.height, 0.0, longestPage);
  layout.waiting = in.integer(0, 1) == 1;
  const auto wanted = static_cast<std::size_t>(in.integer(0, mostResources));
  for (std::size_t i = 0; i < wanted && in.ok(); ++i) {
    const PageResourceKind kind = in.choice(PageResourceKind::last);
    layout.wanted.push_back({kind, in.text(longestAddress)});
  }
  const auto addresses = static_cast<std::size_t>(in.integer(0, mostLinks));
  for (std::size_t i = 0; i < addresses && in.ok(); ++i) {
    layout.addresses.push_back(in.text(longestAddress));
  }
  for (std::size_t i = 0; i < links && in.ok(); ++i) {
    const Rect area = readRect(in);
    const auto address = static_cast<std::size_t>(
        in.integer(0, std::max<std::int64_t>(0, static_cast<std::int64_t>(addresses) - 1)));
    layout.links.push_back({area, address});
  }
  if (!in.done() || (links > 0 && addresses == 0)) return std::nullopt;
  return layout;
}

std::optional<WorkerJob> pageDrawJob(double scroll, int width, int height,
                                     std::shared_ptr<SharedMemory>& memory) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // Made anew for every picture, its pages would cost more than the drawing.
  const std::size_t bytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Pixel);
  if (!memory || memory->size() != bytes) memory = outputOf(bytes);
  WorkerJob job{.kind = JobKind::pageDraw, .output = memory};
  if (!job.output) return std::nullopt;
  job.fields = MessageWriter().number(scroll).integer(width).integer(height).take();
  return job;
}

std::optional<Bitmap> pagePictureOf(const WorkerReply& reply, int width, int height) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const bool drawn = fields.integer(0, 1) == 1;
  if (!fields.done() || !drawn) return std::nullopt;
  return pictureIn(*reply.output, width, height);
}

}  // namespace jumblix
