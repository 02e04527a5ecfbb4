#pragma once

namespace jumblix {

class Group;
struct Shell;

/// The home screen's for-parents button in its corner, as yet without handlers. It is hidden where
/// the store allows no way out of the game.
Group& addForParentsLabel(const Shell& shell, Group& parent);

}  // namespace jumblix
