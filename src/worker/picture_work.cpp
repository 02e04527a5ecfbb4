/*
 * Decodes the picture in a job's input, copies its pixels to the output and replies with its width
 * and height, or with a default reply when a step fails.
 */
#include <cstring>

#include "platform/outside/picture_job.hpp"
#include "platform/render/image_file.hpp"
#include "worker/job.hpp"

namespace jumblix {

std::string decodePictureJob(Job& job) {
  const std::optional<PictureWanted> wanted = PictureWanted::read(job.fields);
  std::optional<Bitmap> picture;
  if (wanted && job.input && job.output) picture = decodePicture(job.input->text(), wanted->bounds);
  const std::size_t bytes = picture ? picture->pixels.size() * sizeof(Pixel) : 0;
  // There is a picture only if there is an output, so the first test also guards the reading of
  // its size.
  if (!picture || picture->pixels.empty() || bytes > job.output->size()) {
    return PictureFound{}.write();
  }
  std::memcpy(job.output->bytes().data(), picture->pixels.data(), bytes);
  return PictureFound{.found = true, .width = picture->width, .height = picture->height}.write();
}

}  // namespace jumblix
