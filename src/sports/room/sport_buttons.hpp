#pragma once

#include <vector>

#include "platform/display/graphic.hpp"
#include "platform/display/group.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {
class SheetInfo;
}

namespace jumblix::sports {

/// Its frame in the sports sheet, below "sports_icons/".
std::string_view iconNameOf(std::string_view sportID);

struct ButtonLayout {
  double width;
  double rowHeight;
};

/// The rows of the sport bar: each sport's icon over its stars. All start closed and without stars.
/// An icon is a figure, tinted in ink or in the highlight, in front of its gear in the palette.
class SportButtons {
public:
  SportButtons(Group& list, const SheetInfo& sheet, ButtonLayout layout,
               const Callback<void(const SportRecord&)>& onTap);

  void showOpen(const SportRecord& sport);
  /// Stars that are gold stay so.
  void showStars(const SportRecord& sport, int stars);
  /// Colours that icon, and no other.
  void highlight(const SportRecord& sport);

  /// Within the list.
  double topOf(const SportRecord& sport) const;

private:
  struct Button {
    Handle<Node> hitArea;
    Handle<Graphic> gear;  ///< In colour, behind the icon's figure.
    Handle<Graphic> icon;
    std::array<Handle<Graphic>, maxStarsPerSport> stars;
  };

  const Button& buttonOf(const SportRecord& sport) const;

  std::vector<Button> buttons_;
};

}  // namespace jumblix::sports
