#pragma once

#include "shell/more_apps/list_context.hpp"

namespace jumblix {
class ScrollablePage;
}

namespace jumblix::more_apps {

/// The carousel at the top of the list, with its dots. It stands on its second page, so that it can
/// slide to the first as the scene comes in.
ScrollablePage& buildCarousel(const ListContext& context, Group& list);

}  // namespace jumblix::more_apps
