#pragma once

namespace jumblix {

class Audio;
class Background;
class Clock;
class Device;
class Files;
class Fonts;
class FrameEvents;
class Journal;
class Network;
class Physics;
class Random;
class Scenes;
class Stage;
class Textures;
class Timers;
class TouchRouter;
class Tweens;
class Workers;

/// The platform's services. Runtime owns them, and they outlive every node and every scene.
struct Platform {
  Clock& clock;
  Random& random;
  Journal& journal;
  Device& device;
  Files& files;
  Timers& timers;
  Tweens& tweens;
  FrameEvents& frames;
  Textures& textures;
  Fonts& fonts;
  Stage& stage;
  TouchRouter& touches;
  Scenes& scenes;
  Audio& audio;
  Physics& physics;
  Network& network;
  Background& background;
  Workers& workers;
};

}  // namespace jumblix
