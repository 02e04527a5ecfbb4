#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/time.hpp"
#include "platform/outside/shared_memory.hpp"

namespace jumblix {

/// What a worker can be asked to do. The worker's side of each is in src/worker.
enum class JobKind : std::uint8_t {
  picture,      ///< Decodes a picture into the output, as `decodePicture` does.
  openFilm,     ///< Opens the film of the input, which the worker keeps for the jobs that follow.
  filmPicture,  ///< The film's picture at a time, at a size, into the output.
  filmSound,    ///< The film's sound that follows, or that from a time on, into the output.
  // A page's, as platform/web/page_job.hpp has them.
  pageOpen,
  pageResource,
  pageDraw,
  last = pageDraw,
};

/// One job for a worker: plain data, the outside bytes that it is to work on, and the memory into
/// which it is to put its result, which the game makes at a size of its own choosing.
struct WorkerJob {
  JobKind kind = JobKind::picture;
  std::string fields;  ///< As a MessageWriter wrote them.
  std::optional<SharedMemory> input;
  std::shared_ptr<SharedMemory> output;
  /// Of wall time from when the worker is given the job; without one, that of its limits.
  std::optional<Millis> deadline;
};

struct WorkerReply {
  /// The worker crashed, passed a limit or the deadline and was ended, or answered nonsense; its
  /// process is gone.
  bool failed = true;
  std::string fields;  ///< The worker's answer, to be read as outside input.
  std::shared_ptr<SharedMemory> output;
};

/// What a worker process may take. Memory is the data that it makes, not the libraries and fonts
/// that it maps, so that the game, at up to 200 MB, and a worker stay within 450 MB together; the
/// fairest pages and films need half. Processor time is counted for each job apart, in whole
/// seconds. A fair job needs a small part of it.
struct WorkerLimits {
  std::size_t memory = std::size_t{224} << 20;
  Millis processorTime = 1s;
  Millis deadline = 1s;
};

/// The longest side of a film's picture that either end of a film's jobs takes: of the film that
/// the worker found, and of the picture that the game asks for.
inline constexpr std::int64_t largestFilmSide = 1 << 16;

}  // namespace jumblix
