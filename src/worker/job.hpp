#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/outside/job.hpp"
#include "platform/outside/message.hpp"
#include "worker/serve.hpp"

namespace jumblix {

class Film;
class PageSession;

/// A job as the worker gets it.
struct Job {
  JobKind kind;
  MessageReader fields;
  std::optional<SharedMemory> input;
  std::optional<SharedMemory> output;
};

/// What a worker keeps from one job to the next: the page or film that it serves.
struct Sessions {
  explicit Sessions(const WorkerSetup& setup);
  ~Sessions();

  const WorkerSetup& setup;
  std::unique_ptr<Film> film;
  std::unique_ptr<PageSession> page;
};

/// The fields of the answer. A job that cannot be done, because its input is damaged or beyond
/// what is allowed, answers so in its fields; only a crash or a limit fails it.
std::string work(Job& job, Sessions& sessions);

}  // namespace jumblix
