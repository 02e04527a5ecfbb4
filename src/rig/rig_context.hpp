#pragma once

namespace jumblix {

class CharacterData;
class DressingData;
class FrameRate;
class GameData;
class Voice;
struct Services;

/// What the views and the actions share. The character module owns it and outlives every view.
struct RigContext {
  const Services& services;
  const GameData& gameData;
  CharacterData& characterData;
  DressingData& dressingData;
  Voice& voice;
  const FrameRate& frameRate;
  bool running = false;  ///< A room is shown: clips start, step and stop.
};

}  // namespace jumblix
