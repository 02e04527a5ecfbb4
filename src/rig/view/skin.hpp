#pragma once

#include <optional>
#include <vector>

#include "platform/display/graphic.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {

class CharView;
struct GraphicData;
struct SkinData;

enum class SkinShade {
  none,
  dark,     ///< The side view's far limbs.
  nearArm,  ///< Lighter, so that it stands out against the body.
  trunk,    ///< Darker, so that chin and arms stand out against it.
};

/// The bare body and the hair of one view.
class Skin {
public:
  explicit Skin(CharView& view) : view_(view) {}

  /// The size class at which the view is built, which may lag behind the character's.
  SizeClass size() const { return *size_; }
  Graphic& handPng(Limb limb) const { return *hands_[limb]; }
  Graphic& faceSkin() const { return *faceSkin_; }

  /// Builds the skin at the character's size class, unless it has that size already.
  void createAllSkin();
  /// Gives the whole skin the character's present colour.
  void recolor();
  /// Fills a graphic with the skin colour, if the character has one, and shades it.
  void colorSkin(Graphic& graphic, SkinShade shade = SkinShade::none) const;
  void colorLikeHand(Graphic& graphic, Limb limb) const;

private:
  struct Piece {
    Owned<Graphic> graphic;
    SkinShade shade;
  };

  void createHead(const SkinData& data);
  void createNeckPatch(const SkinData& data);
  void createLimbs(const SkinData& data);
  Graphic& add(Group& parent, const GraphicData& data, SkinShade shade);
  SkinShade armShade(Limb limb) const;

  CharView& view_;
  std::optional<SizeClass> size_;
  std::vector<Piece> pieces_;
  std::vector<Owned<Graphic>> hair_;
  Handle<Graphic> faceSkin_;
  PerLimb<Handle<Graphic>> hands_;
};

}  // namespace jumblix
