#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/graphic.hpp"
#include "platform/render/clipping.hpp"
#include "platform/render/draw_list.hpp"

namespace jumblix {

class ImageSheet;

enum class Blend { normal, additive };

/// What triangles are filled with: a texture (white without one) times a colour, then an effect.
struct Brush {
  std::shared_ptr<Texture> texture;
  Color color = white;
  const FillEffect* effect = nullptr;
  Blend blend = Blend::normal;
};

struct Vertex {
  Point position;
  Point uv;             ///< In the texture, from (0, 0) at its top left to (1, 1).
  Color color = white;  ///< Multiplies the brush's.
};

/// How a layer is drawn into the one around it, and how many pixels beyond its content the shader
/// looks.
struct LayerFinish {
  CloseLayer close;
  double reach = 0;
};

/// What nodes draw with, in their own coordinates. It only takes notes, and so needs no GL; the
/// node's place, alpha and mask, and those of its ancestors, are applied for it.
class Painter {
public:
  static constexpr Rect wholeTexture{0, 0, 1, 1};

  /// Notes the whole stage. `area` is in content units, and fills a picture of `pixels`.
  static DrawList record(const Stage& stage, const Rect& area, Size pixels);

  void drawQuad(const Brush& brush, const Rect& area, const Rect& uv = wholeTexture);
  /// Three vertices each.
  void drawTriangles(const Brush& brush, std::span<const Vertex> vertices);
  /// A sheet's frame, whose untrimmed bounds fill `area`. The brush's texture is not used.
  void drawFrame(Brush brush, const ImageSheet& sheet, int frame, const Rect& area);
  /// A quad that lies above the whole tree, and below only the stage's overlay.
  void drawAbove(const Brush& brush, const Rect& area);

  void drawNode(const Node& node);
  /// What `content` draws is cut off at the edges of `window`.
  void clip(const Rect& window, const std::function<void()>& content);
  /// What `content` draws becomes one picture before the present alpha applies.
  void flatten(const std::function<void()>& content);

  /// Whether any of the area could be seen. Drawing asks this itself; it is for sparing other work.
  bool sees(const Rect& area) const;
  /// Whether the area lies within the breadth and the height of what could be seen of it.
  bool isNear(const Rect& area) const;
  /// Along the x and the y axis of the present coordinates.
  Size pixelsPerUnit() const;
  /// The nearest point that falls on the corner of a pixel; the point itself while turned.
  Point snapToPixel(Point point) const;
  /// Whether the present axes run along those of the screen.
  bool upright() const;

private:
  struct State {
    Affine toPixels;
    double alpha = 1;
    Rect visible;  // In pixels: the box around what the screen and the windows leave.
  };
  struct Lifted {
    Brush brush;
    Rect area;
    State state;
  };

  explicit Painter(State state) : state_(state) {}

  void drawPolygons(const Brush& brush, std::span<const Vertex> vertices, std::size_t corners);
  void drawMasked(const Node& node);
  void drawLifted();
  /// Starts the list afresh if the vertices from `first` on hide the whole picture in one colour.
  /// If they hide a strip across it from edge to edge, what came before is kept to the rest.
  bool becomesBackground(std::size_t first);
  void hideBeside(const Rect& cover, const Rect& picture);
  /// Makes a batch of the vertices from `first` on, or adds them to the last one.
  void finishBatch(Material material, std::size_t first);
  /// For the present coordinates.
  LayerFinish finishing(const SurfaceFinish& surface) const;
  /// `touchUp` may draw over the layer's content, whose bounds in pixels it is given.
  void layer(const std::function<void()>& content,
             const std::function<void(const Rect&)>& touchUp = {}, const LayerFinish& finish = {});

  DrawList list_;
  State state_;
  int openLayers_ = 0;
  std::vector<ClipEdge> clipEdges_;
  std::vector<Lifted> lifted_;
};

}  // namespace jumblix
