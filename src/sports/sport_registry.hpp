#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "sports/sport_module.hpp"

namespace jumblix::sports {

using SportFactory = std::function<std::unique_ptr<SportModule>(const SportParams&)>;
/// By sport id.
using SportRegistry = std::map<std::string_view, SportFactory>;

/// A factory for each sport of the catalogue.
SportRegistry sportFactories();

}  // namespace jumblix::sports
