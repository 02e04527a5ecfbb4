/*
 * Writes and reads the packets that the game and a worker exchange: a greeting, a job's head and
 * an answer's head. Each starts with the version, and each read takes the fields in the order its
 * write put them, so the two must change together. Nothing is returned unless the reader is done
 * at the end.
 */
#include "platform/outside/message.hpp"
#include "platform/outside/worker_process.hpp"

namespace jumblix {

std::string_view wire::build() {
  // Built on the first call and kept, so the returned view stays valid afterwards.
  static const std::string name =
      std::string(PROJECT_VERSION) + "/" + std::to_string(version) + "/" + WIRE_DIGEST;
  return name;
}

std::string wire::Greeting::write() const {
  return MessageWriter()
      .integer(version)
      .text(build)
      .integer(confined ? 1 : 0)
      .integer(filesAndNetwork ? 1 : 0)
      .take();
}

std::optional<wire::Greeting> wire::Greeting::read(std::string_view bytes) {
  MessageReader in(bytes);
  in.integer(version, version);
  Greeting greeting{.build = in.text(worker_limits::longestBuildName),
                    .confined = in.integer(0, 1) == 1};
  greeting.filesAndNetwork = in.integer(0, 1) == 1;
  if (!in.done()) return std::nullopt;
  return greeting;
}

std::string wire::JobHead::write() const {
  return MessageWriter()
      .integer(version)
      .integer(static_cast<std::int64_t>(number))
      .choice(kind)
      .integer(hasInput ? 1 : 0)
      .integer(hasOutput ? 1 : 0)
      .text(fields)
      .take();
}

std::optional<wire::JobHead> wire::JobHead::read(std::string_view bytes) {
  MessageReader in(bytes);
  in.integer(version, version);
  // The number travels signed and is cast back unchanged: 2^64 - 1 goes as -1 and returns as 2^64
  // - 1.
  JobHead head{.number = static_cast<std::uint64_t>(in.integer())};
  head.kind = in.choice(JobKind::last);
  // WorkerProcess::give puts the input's descriptor before the output's, so these flags tell which
  // is which.
  head.hasInput = in.integer(0, 1) == 1;
  head.hasOutput = in.integer(0, 1) == 1;
  head.fields = in.text(worker_limits::largestPacket);
  if (!in.done()) return std::nullopt;
  return head;
}

std::string wire::AnswerHead::write() const {
  return MessageWriter()
      .integer(version)
      .integer(static_cast<std::int64_t>(number))
      .text(fields)
      .take();
}

std::optional<wire::AnswerHead> wire::AnswerHead::read(std::string_view bytes) {
  MessageReader in(bytes);
  in.integer(version, version);
  // WorkerProcess::answer fails the worker when this is not the number it gave.
  AnswerHead head{.number = static_cast<std::uint64_t>(in.integer())};
  head.fields = in.text(worker_limits::largestPacket);
  if (!in.done()) return std::nullopt;
  return head;
}

}  // namespace jumblix
