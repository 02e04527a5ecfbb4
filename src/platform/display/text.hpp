#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/display/graphic.hpp"

namespace jumblix {

struct TextLayout;

/// A font is named "Quicksand-Light", "-Regular", "-Medium" or "-Bold", "Arial", by one of these
/// two or by `pageFont`. Glyphs that it lacks come from the other fonts of the resource folder.
inline constexpr std::string_view systemFont = "system";
inline constexpr std::string_view systemFontBold = "system-bold";

/// The kinds of face that stand in for the families that web pages name.
enum class PageFamily { sansSerif, serif, monospace };

/// A face of Liberation Sans, Serif or Mono for the text of web pages, which the game's own texts
/// do not use; only a `Fonts` of a folder has them.
inline std::string pageFont(PageFamily family, bool bold, bool italic) {
  constexpr std::array<std::string_view, 3> kinds{"sans-serif", "serif", "monospace"};
  return std::string(kinds.at(static_cast<std::size_t>(family))) + (bold ? "-bold" : "") +
         (italic ? "-italic" : "");
}

enum class TextAlign { left, center, right };

/// A border round the letters, which adds nothing to the text's size.
struct TextRim {
  double width;
  Color color;  ///< Opaque. The text's own colour tints it.
};

struct TextParams {
  std::string text;
  Point position;
  std::string font{systemFont};
  double fontSize = 40;
  std::optional<double> width;   ///< Wraps to it.
  std::optional<double> height;  ///< Cuts off below it.
  TextAlign align = TextAlign::left;
  Color color = white;
  std::optional<TextRim> rim;
};

/// A text in white, to be shown pixel for pixel.
struct TextPicture {
  std::shared_ptr<Texture> texture;  ///< Null when it has no ink.
  Rect area;                         ///< In units, from the top left of the text's box.
  double pixelsPerUnit = 0;
};

/// Shaped text in its fill colour. Its size is right at once after every change.
class Text : public Graphic {
public:
  Text(Birth birth, TextParams params);

  const std::string& text() const { return params_.text; }
  void setText(std::string text);
  double fontSize() const { return params_.fontSize; }
  void setFontSize(double size);

  void paint(Painter& painter) const override;
  NodeDescription describe() const override;

private:
  void onFree() override { picture_ = {}; }
  void measure();

  TextParams params_;
  Size measured_;
  // Made when it is seen, again at another scale, and dropped once it lies far from the screen.
  mutable TextPicture picture_;
};

/// The fonts of the resource folder's "fonts/", and no others. They are opened on first use.
class Fonts {
public:
  /// `platform` may still be under construction.
  explicit Fonts(const Platform& platform);
  /// Those of that folder and of its "page/", which hold the faces of web pages, for a process
  /// without the platform, such as the worker.
  explicit Fonts(std::filesystem::path folder);
  ~Fonts();

  /// A tag such as "ja" or "zh-hans". It decides which face draws the characters that several
  /// share.
  void setLanguage(std::string_view tag);

  /// The text's box, which is the same at every scale.
  Size measure(const TextParams& params);
  TextPicture draw(const TextParams& params, double pixelsPerUnit);
  /// For the web page, which is drawn by code of its own but in the same fonts.
  TextLayout layOut(const TextParams& params);
  const std::string& language() const { return language_; }

  /// Opens each font file now and holds it open for the life of the process, so that no text set
  /// later reads a file, nor are the system's fonts and their settings ever read: for the worker,
  /// which opens nothing once it has begun. Called before any text is set.
  void openEveryFont();

private:
  class Typesetter;
  Typesetter& typesetter();

  const Platform* platform_ = nullptr;
  std::filesystem::path folder_;
  std::string language_ = "en";
  bool opensEveryFont_ = false;
  std::unique_ptr<Typesetter> typesetter_;
};

}  // namespace jumblix
