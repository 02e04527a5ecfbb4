#pragma once

#include <filesystem>
#include <string>

#include "platform/files/files.hpp"

namespace jumblix {

/// A worker program that is not ours: a shell script in that folder that misbehaves as told.
std::filesystem::path workerScript(const TemporaryFolder& folder, const std::string& body);

/// The tests' worker, which speaks the wire but does as that mode says: see its source.
std::filesystem::path fakeWorker(const TemporaryFolder& folder, const std::string& mode);

}  // namespace jumblix
