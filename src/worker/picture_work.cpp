#include <cstring>

#include "platform/render/image_file.hpp"
#include "worker/job.hpp"

namespace jumblix {

std::string decodePictureJob(Job& job) {
  MessageReader& fields = job.fields;
  PictureBounds bounds{.maxPixels = fields.number()};
  if (fields.integer(0, 1) == 1) bounds.fit = Size{fields.number(), fields.number()};
  MessageWriter answer;
  std::optional<Bitmap> picture;
  if (fields.done() && job.input && job.output) picture = decodePicture(job.input->text(), bounds);
  const std::size_t bytes = picture ? picture->pixels.size() * sizeof(Pixel) : 0;
  if (!picture || picture->pixels.empty() || bytes > job.output->size()) {
    return answer.integer(0).take();
  }
  std::memcpy(job.output->bytes().data(), picture->pixels.data(), bytes);
  return answer.integer(1).integer(picture->width).integer(picture->height).take();
}

}  // namespace jumblix
