/*
 * Turns a picture's encoded bytes into a job for a worker, and the reply back into a Bitmap.
 * decodePicture builds the job with pictureJob, asks the workers and passes the reply to
 * pictureOf, which reads the claimed size and has pictureIn copy the pixels out. largestPicture
 * both sizes the output memory and limits the size read back, so the two steps need the same
 * bounds.
 */
#include "platform/outside/picture_job.hpp"

#include <cmath>

#include "platform/outside/message.hpp"
#include "platform/outside/workers.hpp"

namespace jumblix {
namespace {

constexpr std::size_t bytesPerPixel = sizeof(Pixel);

}  // namespace

std::string PictureWanted::write() const {
  MessageWriter fields;
  fields.number(bounds.maxPixels).integer(bounds.fit ? 1 : 0);
  // The size follows only a flag of 1, and read takes the fields in this same order, so the two
  // must change together.
  if (bounds.fit) fields.number(bounds.fit->width).number(bounds.fit->height);
  return fields.take();
}

std::optional<PictureWanted> PictureWanted::read(MessageReader& in) {
  PictureWanted wanted{.bounds = {.maxPixels = in.number()}};
  if (in.integer(0, 1) == 1) {
    const double width = in.number();
    wanted.bounds.fit = Size{width, in.number()};
  }
  if (!in.done()) return std::nullopt;
  return wanted;
}

std::string PictureFound::write() const {
  MessageWriter out;
  out.integer(found ? 1 : 0);
  if (found) out.integer(width).integer(height);
  return out.take();
}

std::optional<PictureFound> PictureFound::read(MessageReader& in, std::size_t most) {
  // No side can exceed the whole count, as the other is at least 1; the cap of 2^30 keeps each
  // within an int and their product within 64 bits.
  const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(most, 1 << 30));
  PictureFound found{.found = in.integer(0, 1) == 1};
  if (found.found) {
    found.width = static_cast<int>(in.integer(1, limit));
    found.height = static_cast<int>(in.integer(1, limit));
  }
  // Sides that pass one by one may still be too many together: with most at 100, 20 by 10 is
  // refused for its 200 pixels.
  if (!in.done() ||
      static_cast<std::size_t>(found.width) * static_cast<std::size_t>(found.height) > most) {
    return std::nullopt;
  }
  return found;
}

std::size_t largestPicture(const PictureBounds& bounds) {
  double most = std::max(bounds.maxPixels, 0.0);
  // Sides round up: a fit of 10.2 by 5 allows 11 * 5 = 55 pixels, or 40 when maxPixels is 40.
  if (bounds.fit)
    most = std::min(most, std::ceil(bounds.fit->width) * std::ceil(bounds.fit->height));
  return static_cast<std::size_t>(most);
}

std::optional<WorkerJob> pictureJob(std::string_view bytes, const PictureBounds& bounds) {
  std::optional<SharedMemory> input = SharedMemory::holding(bytes);
  std::optional<SharedMemory> output = SharedMemory::make(largestPicture(bounds) * bytesPerPixel);
  if (!input || !output) return std::nullopt;
  return WorkerJob{.fields = PictureWanted{bounds},
                   .input = std::move(input),
                   .output = std::make_shared<SharedMemory>(std::move(*output))};
}

std::optional<Bitmap> pictureOf(const WorkerReply& reply, const PictureBounds& bounds) {
  if (reply.failed || !reply.output) return std::nullopt;
  MessageReader fields(reply.fields);
  const std::optional<PictureFound> found = PictureFound::read(fields, largestPicture(bounds));
  if (!found || !found->found) return std::nullopt;
  return pictureIn(*reply.output, found->width, found->height);
}

std::optional<Bitmap> pictureIn(const SharedMemory& memory, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (width < 0 || height < 0 || memory.size() < count * bytesPerPixel) return std::nullopt;
  const auto* pixels = reinterpret_cast<const Pixel*>(memory.bytes().data());
  // Copied, so the Bitmap does not depend on the memory afterwards.
  return Bitmap{width, height, std::vector<Pixel>(pixels, pixels + count)};
}

Task decodePicture(Workers& workers, std::string_view bytes, const PictureBounds& bounds,
                   const Callback<void(std::shared_ptr<const Bitmap>)>& onDone) {
  // Without memory for it, the worker is asked for nothing, and answers so.
  WorkerJob job = pictureJob(bytes, bounds).value_or(WorkerJob{.fields = PictureWanted{bounds}});
  // The bounds are captured by value, as the caller's own may be gone when the answer comes.
  return workers.ask(
      std::move(job),
      {onDone.owner(), [bounds, onDone](const WorkerReply& reply) {
         std::optional<Bitmap> picture = pictureOf(reply, bounds);
         onDone(picture ? std::make_shared<const Bitmap>(std::move(*picture)) : nullptr);
       }});
}

}  // namespace jumblix
