#pragma once

#include <string>

#include "platform/display/graphic.hpp"

namespace jumblix {

/// A font is named "Quicksand-Light", "-Regular", "-Medium" or "-Bold", "Arial", or by one of these
/// two. Glyphs that it lacks come from the other fonts of the resource folder.
inline constexpr std::string_view systemFont = "system";
inline constexpr std::string_view systemFontBold = "system-bold";

enum class TextAlign { left, center, right };

struct TextParams {
  std::string text;
  Point position;
  std::string font{systemFont};
  double fontSize = 40;
  std::optional<double> width;   ///< Wraps to it.
  std::optional<double> height;  ///< Cuts off below it.
  TextAlign align = TextAlign::left;
  Color color = white;
};

/// Shaped text in its fill colour. Its size is right at once after every change.
class Text : public Graphic {
public:
  Text(Birth birth, TextParams params);

  const std::string& text() const;
  void setText(std::string text);
  double fontSize() const;
  void setFontSize(double size);

  void paint(Painter& painter) const override;
  NodeDescription describe() const override;

private:
  void onFree() override;
};

/// The fonts of the resource folder's "fonts/", and no others. They are opened on first use.
class Fonts {
public:
  /// `platform` may still be under construction.
  explicit Fonts(const Platform& platform);
  ~Fonts();

  /// A tag such as "ja" or "zh-hans". It decides which face draws the characters that several
  /// share.
  void setLanguage(std::string_view tag);
};

}  // namespace jumblix
