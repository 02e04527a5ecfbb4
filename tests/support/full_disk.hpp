#pragma once

#include <csignal>

#include <sys/resource.h>

namespace jumblix {

/// While it lasts, no file of this process grows beyond a few bytes, as though the disk were full.
class FullDisk {
public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &roomy_);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{2, roomy_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

private:
  rlimit roomy_{};
};

}  // namespace jumblix
