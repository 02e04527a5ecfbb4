#pragma once

#include "foundation/network_probe.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "foundation/sounds/sounds.hpp"

namespace jumblix {

/// Sets the platform up for the game and owns what Services adds to it. There is one for the run.
class Foundation {
public:
  explicit Foundation(const Platform& platform, BuildConstants build = {});
  /// Takes down whatever is still on the stage, since that may hold on to the services.
  ~Foundation();
  Foundation(const Foundation&) = delete;
  Foundation& operator=(const Foundation&) = delete;

  const Services& services() const { return services_; }

private:
  Settings settings_;
  ScreenDims screen_;
  FontSet fontsStyle1_;
  Sounds sounds_;
  NetworkProbe probe_;
  Services services_;
};

/// At exit, after the sounds have been destroyed.
void destroyCommon(const Platform& platform);

}  // namespace jumblix
