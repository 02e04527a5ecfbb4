#include "worker/job.hpp"

namespace jumblix {

std::string decodePictureJob(Job& job);

Sessions::Sessions(const WorkerSetup& setup) : setup(setup) {}
Sessions::~Sessions() = default;

std::string work(Job& job, Sessions& /*sessions*/) {
  switch (job.kind) {
    case JobKind::picture: return decodePictureJob(job);
  }
  return {};
}

}  // namespace jumblix
