#include "foundation/maths/lists.hpp"
#include "shell/more_apps/catalogue.hpp"

namespace jumblix::more_apps {
namespace {

constexpr std::string_view full = "_full";
constexpr std::string_view freemium = "_freemium";
constexpr std::string_view underground = "_undergr";

bool isEdition(std::string_view name, std::string_view base, std::string_view ending) {
  return name.starts_with(base) && name.substr(base.size()) == ending;
}

bool isStoreEdition(std::string_view name, std::string_view base) {
  return isEdition(name, base, full) || isEdition(name, base, freemium);
}

void removeAll(AppNames& list, const AppNames& unwanted) {
  std::erase_if(list, [&](const std::string& name) { return existsInTable(unwanted, name); });
}

void removeOwnOtherEdition(AppNames& list, const std::string& own) {
  if (!existsInTable(list, own)) return;
  const auto other = std::ranges::find_if(list, [&](const std::string& name) {
    return isStoreEdition(name, own) || isStoreEdition(own, name);
  });
  if (other != list.end()) list.erase(other);
}

/// Of two editions, the one that costs nothing to try stays.
void keepFreeEditions(AppNames& list, const std::string& own) {
  AppNames unwanted;
  for (const std::string& base : list) {
    const auto edition = std::ranges::find_if(
        list, [&](const std::string& name) { return isStoreEdition(name, base); });
    if (base == own || edition == list.end()) continue;
    unwanted.push_back(isEdition(*edition, base, full) ? *edition : base);
  }
  removeAll(list, unwanted);
}

void keepUndergroundEditions(AppNames& list, const std::string& own) {
  AppNames unwanted;
  for (const std::string& base : list) {
    const std::string edition = base + std::string(underground);
    if (existsInTable(list, edition)) unwanted.push_back(base == own ? edition : base);
  }
  removeAll(list, unwanted);
}

}  // namespace

AppNames buildAppList(const Catalogue& catalogue, const std::string& ownName) {
  AppNames list;
  for (const auto& [name, app] : catalogue.apps) {
    if (app.index && !app.store.appStoreLink.empty()) list.push_back(name);
  }
  const auto indexOf = [&](const std::string& name) { return *catalogue.entry(name).index; };
  list = sortObjectsByNumericValue(std::move(list), indexOf, SortDirection::descending);

  removeOwnOtherEdition(list, ownName);
  keepFreeEditions(list, ownName);
  if (catalogue.storeKey == "amazon") keepUndergroundEditions(list, ownName);
  return list;
}

}  // namespace jumblix::more_apps
