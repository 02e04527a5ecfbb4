#include "worker/serve.hpp"

#include "platform/outside/worker_process.hpp"
#include "worker/confine.hpp"
#include "worker/job.hpp"

namespace jumblix {

int serve(int socket, const WorkerSetup& setup, const Confinement& confined) {
  // The game gives no job to a worker that could not confine itself, nor need it wait to learn so.
  if (!wire::send(socket, wire::Greeting{.build = std::string(wire::build()),
                                         .confined = confined.held,
                                         .filesAndNetwork = confined.filesAndNetwork}
                              .write()) ||
      !confined.held) {
    return 2;
  }
  Sessions sessions(setup);
  wire::Packet packet;
  while (wire::receive(socket, packet, true) == wire::Arrival::packet) {
    const std::optional<wire::JobHead> head = wire::JobHead::read(packet.bytes);
    // The game is the only peer, so a packet that it did not write is a fault of its own.
    if (!head || packet.descriptors.size() != std::size_t{head->hasInput} + head->hasOutput) {
      return 2;
    }
    Job job{.kind = head->kind, .fields = MessageReader(head->fields)};
    std::size_t next = 0;
    if (head->hasInput && !(job.input = SharedMemory::adopt(packet.descriptors[next++]))) return 2;
    if (head->hasOutput && !(job.output = SharedMemory::adopt(packet.descriptors[next++]))) {
      return 2;
    }
    const std::string answer =
        wire::AnswerHead{.number = head->number, .fields = work(job, sessions)}.write();
    if (!wire::send(socket, answer)) return 2;
  }
  return 0;
}

}  // namespace jumblix
