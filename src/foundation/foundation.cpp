/*
 * Builds the game's services over the platform, sets the global physics and stage options, and at
 * the end clears the scenes and the stage.
 */
#include "foundation/foundation.hpp"

#include "foundation/colors.hpp"
#include "foundation/debug_switches.hpp"
#include "foundation/log.hpp"
#include "platform/display/stage.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scenes/scenes.hpp"

namespace jumblix {

// Members are built in the order of their declaration, which lets probe_ and services_ refer to
// those before them.
Foundation::Foundation(const Platform& platform, BuildConstants build)
    : settings_(platform.device, build),
      screen_(platform.device),
      sounds_(platform),
      probe_(platform.network, settings_),
      services_{platform, settings_, screen_, fontsStyle1_, sounds_, probe_} {
  platform.physics.setDrawMode(drawMode);
  platform.stage.background = beigeColor;
  mOut(platform, "\n\n\n");
}

// Runs before the members are destroyed, so nodes that go here can still reach the services.
Foundation::~Foundation() {
  services_.scenes.removeAll();
  services_.stage.root().removeChildren();
  services_.stage.flush();
}

void destroyCommon(const Platform& platform) {
  if (platform.physics.running()) platform.physics.pause();
}

}  // namespace jumblix
