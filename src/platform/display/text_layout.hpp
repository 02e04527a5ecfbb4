#pragma once

#include <memory>

#include <pango/pango.h>

#include "platform/display/text.hpp"

// For the platform's own code that draws with Pango and Cairo.
namespace jumblix {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};
template <class T, auto release = g_object_unref>
using Held = std::unique_ptr<T, Releaser<release>>;

struct TextLayout {
  Held<PangoLayout> pango;  ///< Null when there is no font at all, or the size is absurd.
};

}  // namespace jumblix
