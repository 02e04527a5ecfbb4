#pragma once

#include <string>

namespace jumblix {

/// A PNG whose pixels are all clear, so that its file is about a thousandth of what it decodes to.
std::string clearPng(int width, int height);

}  // namespace jumblix
