#pragma once

namespace jumblix {
class CharView;
struct SportPose;
}  // namespace jumblix

namespace jumblix::sports {

/// It lasts until the view is reset.
void applySportPose(CharView& view, const SportPose& pose);

}  // namespace jumblix::sports
