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

/// Lies above everything and takes every touch, turn of the wheel and key until one of its buttons
/// is tapped. The back key works the first button, as it does a phone's own alert.
void showAlert(const Platform& platform, AlertParams params);

struct KeyEvent;

/// Whether an alert is up, and so takes the key.
bool keyTakenByAlert(const Platform& platform, const KeyEvent& event);

}  // namespace jumblix
