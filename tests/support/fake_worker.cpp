/*
 * Writes executable shell scripts that tests start as workers; fakeWorker's script hands over to a
 * program beside the running test.
 */
#include "support/fake_worker.hpp"

#include <fstream>

namespace jumblix {

namespace fs = std::filesystem;

fs::path workerScript(const TemporaryFolder& folder, const std::string& body) {
  const fs::path path = fs::path(folder.path()) / "worker";
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

fs::path fakeWorker(const TemporaryFolder& folder, const std::string& mode) {
  std::error_code error;
  const fs::path fake =
      fs::read_symlink("/proc/self/exe", error).parent_path() / "jumblix-fake-worker";
  // With exec the worker replaces the shell and keeps its process. The mode comes first, then the
  // caller's own arguments.
  return workerScript(folder, "exec " + fake.string() + " " + mode + " \"$@\"");
}

}  // namespace jumblix
