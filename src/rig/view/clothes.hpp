#pragma once

#include <optional>
#include <vector>

#include "platform/display/graphic.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {

class CharView;
struct Garment;
struct GraphicData;
struct SkinData;

/// The top, pants and shoes that one view wears.
class Clothes {
public:
  explicit Clothes(CharView& view) : view_(view) {}

  /// Both put on what the character's record says, after a `clothId` has been stored and saved in
  /// it. A piece that is on already, at the right size, is left alone.
  void createTop(std::optional<int> clothId = {});
  void createPants(std::optional<int> clothId = {});
  /// Brings all three up to date with the record.
  void dress();

  int topsId() const { return top_.id; }
  int pantsId() const { return pants_.id; }
  Graphic& shoe(Limb limb) const { return *shoes_[limb]; }

  /// Lasts through changes of top and size, until the view is reset.
  void toggleArmDetail(Limb limb, bool visible);
  /// Keeps a sport's prop in a lower arm, such as a glove, over every new sleeve.
  void keepInFront(Node& accessory);
  /// Called whenever the layers of that leg have been put in order, until the view is reset.
  PerLimb<Callback<>> onUpdateCustom;

  /// Shows the shoes and the sleeve details, and forgets the hooks.
  void reset();

private:
  struct Worn {
    int id = 0;
    std::optional<SizeClass> size;
    std::vector<Owned<Graphic>> graphics;
  };

  /// Takes the piece off and answers true when the record asks for another one.
  bool takeOffIfStale(Worn& worn, ClothesArea area, std::optional<int> clothId);
  void createTorsoPieces(const Garment& top, const SkinData& skin);
  void createSleeves(const Garment& top, const SkinData& skin);
  /// Answers whether it built new ones.
  bool providePants(std::optional<int> clothId);
  /// Null when the garment has no such part.
  Graphic* wear(Worn& worn, const GraphicData* part, Group& parent, const GraphicData& skinPart,
                std::optional<double> brightness = {});
  void createShoes();
  void orderLegLayers();

  CharView& view_;
  Worn top_;
  Worn pants_;
  PerLimb<Handle<Graphic>> shoes_;
  PerLimb<Handle<Graphic>> armDetails_;
  PerLimb<Handle<Graphic>> frontOfShoe_;
  std::vector<Handle<Node>> accessories_;
};

}  // namespace jumblix
