#pragma once

#include <optional>
#include <string_view>

#include "platform/outside/job.hpp"
#include "platform/render/image_file.hpp"

// A picture from outside is decoded in a worker, into memory that the game makes as large as its
// bounds allow: what comes back can be no larger.
namespace jumblix {

/// Nothing when no memory can be had for it.
std::optional<WorkerJob> pictureJob(std::string_view bytes, const PictureBounds& bounds);
/// Null when the worker found no such picture. The answer is outside input.
std::optional<Bitmap> pictureOf(const WorkerReply& reply, const PictureBounds& bounds);

/// The largest picture that those bounds allow, in pixels.
std::size_t largestPicture(const PictureBounds& bounds);

}  // namespace jumblix
