#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/time.hpp"
#include "platform/outside/limits.hpp"
#include "platform/outside/shared_memory.hpp"

namespace jumblix {

/// What a worker can be asked to do. The worker's side of each is in src/worker.
enum class JobKind : std::uint8_t {
  picture,      ///< Decodes a picture into the output, as `decodePicture` does.
  openFilm,     ///< Opens the film of the input, which the worker keeps for the jobs that follow.
  filmPicture,  ///< The film's picture at a time, at a size, into the output.
  filmSound,    ///< The film's sound that follows, or that from a time on, into the output.
  // A page's, as page_job.hpp has them.
  pageOpen,
  pageResource,
  pageDraw,
  pageWhole,
  last = pageWhole,
};

/// The struct of a job's fields, which names the kind of job that it is for.
template <class Fields>
concept JobFieldsOf = requires(const Fields& fields) {
  { Fields::job } -> std::convertible_to<JobKind>;
  { fields.write() } -> std::same_as<std::string>;
};

/// A job's kind and its fields as a MessageWriter wrote them, which are had only from the struct
/// of that kind's fields, so that a job of one kind cannot be sent with another's.
class JobFields {
public:
  template <JobFieldsOf Fields>
  JobFields(const Fields& fields) : kind_(Fields::job), bytes_(fields.write()) {}

  JobKind kind() const { return kind_; }
  const std::string& bytes() const { return bytes_; }

private:
  JobKind kind_;
  std::string bytes_;
};

/// One job for a worker: plain data, the outside bytes that it is to work on, and the memory into
/// which it is to put its result, which the game makes at a size of its own choosing.
struct WorkerJob {
  JobFields fields;
  std::optional<SharedMemory> input;
  std::shared_ptr<SharedMemory> output;
  /// Of the worker's processor time, and of wall time as a backstop, from when the worker is given
  /// the job; without them, those of its limits.
  std::optional<Millis> processorTime;
  std::optional<Millis> deadline;
};

struct WorkerReply {
  /// The worker crashed, passed a limit or the deadline and was ended, or answered nonsense; its
  /// process is gone.
  bool failed = true;
  /// It failed before any worker had it: none could be started, or it did not greet the game.
  bool unserved = false;
  std::string fields;  ///< The worker's answer, to be read as outside input.
  std::shared_ptr<SharedMemory> output;
};

}  // namespace jumblix
