#pragma once

#include "platform/display/shapes.hpp"

namespace jumblix {

class Image;
struct Services;

/// A rectangle over the whole visible area, `extra` units wider and taller.
Rectangle& addScreenCover(const Services& services, Group& parent, Color color, double extra = 0);

/// Whether waits show the loading video, or only its still.
bool hasLoadingVideo(const Services& services);
/// That still, in the middle of the screen.
Image& addLoadingPicture(Group& parent);

/// Whether a notch or a rounded corner takes up the left edge, so that corner buttons move inwards.
bool hasLeftInset(const Services& services);

}  // namespace jumblix
