#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace jumblix::content {

struct LedgerEntry {
  std::string fingerprint;  ///< empty while the job's files cannot be trusted
  std::vector<std::string> files;

  bool operator==(const LedgerEntry&) const = default;
};

/// What each job last put into the resource folder, by the job's name.
using Ledger = std::map<std::string, LedgerEntry>;

/// A missing or damaged ledger is empty, which only means that everything is made again.
Ledger loadLedger(const std::filesystem::path& file);
void saveLedger(const std::filesystem::path& file, const Ledger& ledger);

}  // namespace jumblix::content
