#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/outside/worker_process.hpp"
#include "worker/confine.hpp"
#include "worker/serve.hpp"

// The game's worker, which it starts itself. It reads nothing but what the game hands it.
int main(int argc, char** argv) {
  using namespace jumblix;
  WorkerSetup setup;
  std::size_t memory = WorkerLimits{}.memory;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--parent") {
      continue;
    } else if (flag == "--fonts") {
      setup.fonts = value;
    } else if (flag == "--memory") {
      memory = std::strtoull(value, nullptr, 10);
    } else if (flag == "--processor-ms") {
      setup.processorTime = Millis{std::strtod(value, nullptr)};
    } else {
      std::fprintf(stderr, "jumblix-worker: started by the game alone\n");
      return 2;
    }
  }
  confine(memory);
  allowProcessorTime(setup.processorTime);
  const int result = serve(wire::workerSocket, setup, true);
  std::fflush(nullptr);
  std::_Exit(result);  // What it holds goes with the process.
}
