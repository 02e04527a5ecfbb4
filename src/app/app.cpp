#include "app/app.hpp"

#include "platform/device/device.hpp"

namespace jumblix {

struct App::Modules {};

App::App(const Platform& platform) : modules_(std::make_unique<Modules>()) {
  platform.device.hideStatusBar();
}

App::~App() = default;

AppState App::state() const {
  return {};
}

}  // namespace jumblix
