#pragma once

#include "foundation/services.hpp"

namespace jumblix {

class GameData;
class Language;
class Navigation;
class ParentLock;

/// What every scene is given. All of it lasts for the run.
struct Shell {
  const Services& services;
  Language& language;
  GameData& gameData;
  Navigation& navigation;
  ParentLock& parentLock;
};

}  // namespace jumblix
