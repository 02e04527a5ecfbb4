#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.hpp"
#include "platform/outside/job.hpp"
#include "platform/render/image_file.hpp"

// A picture from outside is decoded in a worker, into memory that the game makes as large as its
// bounds allow: what comes back can be no larger.
namespace jumblix {

class Workers;
class MessageReader;

/// The fields of a picture's job: its bounds.
struct PictureWanted {
  static constexpr JobKind job = JobKind::picture;

  PictureBounds bounds;

  std::string write() const;
  static std::optional<PictureWanted> read(MessageReader& in);
};

/// Those of its answer: no picture, or one of that size in the output.
struct PictureFound {
  bool found = false;
  int width = 0;
  int height = 0;

  std::string write() const;
  /// Of no more pixels than that.
  static std::optional<PictureFound> read(MessageReader& in, std::size_t most);
};

/// Nothing when no memory can be had for it.
std::optional<WorkerJob> pictureJob(std::string_view bytes, const PictureBounds& bounds);
/// Null when the worker found no such picture. The answer is outside input.
std::optional<Bitmap> pictureOf(const WorkerReply& reply, const PictureBounds& bounds);

/// Such a picture, decoded by the worker that takes stateless jobs: null when there was no such
/// picture, or the worker failed on it. The answer comes as the worker's do.
Task decodePicture(Workers& workers, std::string_view bytes, const PictureBounds& bounds,
                   const Callback<void(std::shared_ptr<const Bitmap>)>& onDone);

/// The picture of that size that a worker has drawn into that memory, as RGBA; nothing when the
/// memory holds less.
std::optional<Bitmap> pictureIn(const SharedMemory& memory, int width, int height);

/// The largest picture that those bounds allow, in pixels.
std::size_t largestPicture(const PictureBounds& bounds);

}  // namespace jumblix
