#include "platform/outside/picture_job.hpp"

#include <cmath>

#include "platform/outside/message.hpp"
#include "platform/outside/workers.hpp"

namespace jumblix {
namespace {

constexpr std::size_t bytesPerPixel = sizeof(Pixel);

}  // namespace

std::size_t largestPicture(const PictureBounds& bounds) {
  double most = std::max(bounds.maxPixels, 0.0);
  if (bounds.fit)
    most = std::min(most, std::ceil(bounds.fit->width) * std::ceil(bounds.fit->height));
  return static_cast<std::size_t>(most);
}

std::optional<WorkerJob> pictureJob(std::string_view bytes, const PictureBounds& bounds) {
  std::optional<SharedMemory> input = SharedMemory::holding(bytes);
  std::optional<SharedMemory> output = SharedMemory::make(largestPicture(bounds) * bytesPerPixel);
  if (!input || !output) return std::nullopt;
  MessageWriter fields;
  fields.number(bounds.maxPixels).integer(bounds.fit ? 1 : 0);
  if (bounds.fit) fields.number(bounds.fit->width).number(bounds.fit->height);
  return WorkerJob{.kind = JobKind::picture,
                   .fields = fields.take(),
                   .input = std::move(input),
                   .output = std::make_shared<SharedMemory>(std::move(*output))};
}

std::optional<Bitmap> pictureOf(const WorkerReply& reply, const PictureBounds& bounds) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const std::size_t largest = largestPicture(bounds);
  const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(largest, 1 << 30));
  if (fields.integer(0, 1) == 0) return std::nullopt;
  const std::int64_t width = fields.integer(1, limit);
  const std::int64_t height = fields.integer(1, limit);
  if (!fields.done() || static_cast<std::size_t>(width * height) > largest) return std::nullopt;
  return pictureIn(*reply.output, static_cast<int>(width), static_cast<int>(height));
}

std::optional<Bitmap> pictureIn(const SharedMemory& memory, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width < 0 || height < 0 || memory.size() < count * bytesPerPixel) return std::nullopt;
  const auto* pixels = reinterpret_cast<const Pixel*>(memory.bytes().data());
  return Bitmap{width, height, std::vector<Pixel>(pixels, pixels + count)};
}

Task decodePicture(Workers& workers, std::string_view bytes, const PictureBounds& bounds,
                   const Callback<void(std::shared_ptr<const Bitmap>)>& onDone) {
  // Without memory for it, the worker is asked for nothing, and answers so.
  WorkerJob job = pictureJob(bytes, bounds).value_or(WorkerJob{.kind = JobKind::picture});
  return workers.ask(
      std::move(job),
      {onDone.owner(), [bounds, onDone](const WorkerReply& reply) {
         std::optional<Bitmap> picture = pictureOf(reply, bounds);
         onDone(picture ? std::make_shared<const Bitmap>(std::move(*picture)) : nullptr);
       }});
}

}  // namespace jumblix
