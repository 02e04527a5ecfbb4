#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/ids.hpp"
#include "platform/core/geometry.hpp"
#include "platform/files/json.hpp"

// What a character looks like, as content/characters/README.md describes its file.

namespace jumblix {

/// One piece of art and its place: a frame of a sheet, or an image file.
struct GraphicData {
  std::string id;         ///< The frame's name, or the file's without its extension.
  std::string spriteKey;  ///< The sheet. Empty for an image,
  std::string path;       ///< which has a resource path and a size instead.
  Size size;

  std::optional<double> x, y;
  std::optional<double> dx, dy;  ///< From the part that it is worn on; they win over x and y.
  double rot = 0;
  double xSc = 1, ySc = 1;
  double anchorX = 0.5, anchorY = 0.5;
  bool flip = false;

  bool isFront = false;  ///< A shirt that is drawn over the pants.
  bool needsNeckPatch = false;
  bool frontOfShoe = false;
  bool hasHood = false;  ///< Of a locker picture.

  Point position() const { return {x.value_or(0), y.value_or(0)}; }
};

/// By the part's name: "torso", "hair_front", "bot_left_detail".
struct PartMap {
  std::map<std::string, GraphicData, std::less<>> parts;

  const GraphicData* find(std::string_view name) const;
  /// For a part that is always there; a damaged file gives one that shows nothing.
  const GraphicData& operator[](std::string_view name) const;
};

struct NeckPatchData {
  Point offset;
  std::optional<double> height;
  std::optional<double> anchorY;
};

struct SkinData : PartMap {
  std::optional<NeckPatchData> neckPatch;
};

struct Garment : PartMap {
  int id = 0;
  std::optional<GraphicData> closet;  ///< Its locker picture.
};

/// One posture at one size.
struct FigureData {
  std::vector<std::string> skinSheets;
  SkinData skin;
  std::map<ClothesArea, std::vector<Garment>> clothes;
};

struct PostureData {
  std::vector<std::string> headSheets;
  PartMap headPermanent;
  PerSize<FigureData> sizes;
};

struct Appearance {
  PostureData front;
  PostureData side;
  std::vector<std::string> closetSheets;

  const PostureData& of(Posture posture) const { return posture == Posture::front ? front : side; }
};

/// A missing or damaged file gives a `missing` event, and an appearance without any art.
Appearance readAppearance(const Files& files, CharID id);

}  // namespace jumblix
