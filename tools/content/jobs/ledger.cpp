/*
 * Stores the ledger as one JSON object, with a member for each job.
 */
#include "content/jobs/ledger.hpp"

#include <nlohmann/json.hpp>

#include "content/files.hpp"

namespace jumblix::content {

// These names are also the JSON keys; a ledger that lacks one of them loads as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LedgerEntry, fingerprint, files)

Ledger loadLedger(const std::filesystem::path& file) {
  try {
    return nlohmann::json::parse(readFile(file)).get<Ledger>();
  } catch (const std::exception&) {
    return {};
  }
}

void saveLedger(const std::filesystem::path& file, const Ledger& ledger) {
  writeFile(file, nlohmann::json(ledger).dump(1));
}

}  // namespace jumblix::content
