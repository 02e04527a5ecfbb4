#pragma once

#include <string>
#include <vector>

#include "platform/core/callback.hpp"
#include "platform/platform.hpp"

namespace jumblix {

struct AlertParams {
  std::string title;
  std::string message;
  std::vector<std::string> buttons{"OK"};
  Callback<void(int button)> onDismiss;  ///< Buttons count from 1.
};

/// Lies above everything and takes every touch and key until one of its buttons is tapped.
void showAlert(const Platform& platform, AlertParams params);

}  // namespace jumblix
