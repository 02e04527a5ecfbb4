#include <array>
#include <bitset>
#include <filesystem>
#include <set>
#include <span>

#include <fmt/format.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
// After fontconfig's own header, which the font map's brings in.
#include <fontconfig/fcfreetype.h>

#include "platform/core/journal.hpp"
#include "platform/display/text_layout.hpp"
#include "platform/display/textures.hpp"
#include "platform/files/files.hpp"

namespace jumblix {
namespace {

struct Face {
  std::string_view name;
  std::string_view family;
  PangoWeight weight;
  PangoStyle style = PANGO_STYLE_NORMAL;
};

constexpr auto faces = std::to_array<Face>({
    {systemFont, "Quicksand Medium", PANGO_WEIGHT_MEDIUM},
    {systemFontBold, "Quicksand", PANGO_WEIGHT_BOLD},
    {"Quicksand-Light", "Quicksand Light", PANGO_WEIGHT_LIGHT},
    {"Quicksand-Regular", "Quicksand", PANGO_WEIGHT_NORMAL},
    {"Quicksand-Medium", "Quicksand Medium", PANGO_WEIGHT_MEDIUM},
    {"Quicksand-Bold", "Quicksand", PANGO_WEIGHT_BOLD},
    {"Arial", "Liberation Sans", PANGO_WEIGHT_NORMAL},
    // A page's faces, as `pageFont` names them.
    {"sans-serif", "Liberation Sans", PANGO_WEIGHT_NORMAL},
    {"sans-serif-bold", "Liberation Sans", PANGO_WEIGHT_BOLD},
    {"sans-serif-italic", "Liberation Sans", PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC},
    {"sans-serif-bold-italic", "Liberation Sans", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC},
    {"serif", "Liberation Serif", PANGO_WEIGHT_NORMAL},
    {"serif-bold", "Liberation Serif", PANGO_WEIGHT_BOLD},
    {"serif-italic", "Liberation Serif", PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC},
    {"serif-bold-italic", "Liberation Serif", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC},
    {"monospace", "Liberation Mono", PANGO_WEIGHT_NORMAL},
    {"monospace-bold", "Liberation Mono", PANGO_WEIGHT_BOLD},
    {"monospace-italic", "Liberation Mono", PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC},
    {"monospace-bold-italic", "Liberation Mono", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC},
});

constexpr std::string_view folder = "fonts";
/// Within it, the faces that only pages use, which only the process that sets their text opens.
constexpr std::string_view pageFolder = "page";

/// As browsers lean a face that has no italic of its own: the game's fonts for the scripts that
/// the pages' faces lack have none. Fontconfig reads it from memory, not from a file.
constexpr const char* leaningRule = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="slant" compare="eq"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double>
        <double>0</double><double>1</double></matrix></times>
    </edit>
  </match>
</fontconfig>
)";
constexpr double largestFontSize = 4000;
constexpr double longestPictureSide = 8000;

const Face* findFace(std::string_view name) {
  const auto face = std::ranges::find(faces, name, &Face::name);
  return face == faces.end() ? nullptr : &*face;
}

/// The Japanese and Korean faces have only some of the Chinese characters, so they come first only
/// for their own languages. Liberation Mono has no letter that these lack, so that no other face
/// falls back to it.
std::string familiesFor(const Face& face, std::string_view language) {
  std::string families(face.family);
  families += ",Comfortaa,Noto Sans Devanagari UI,Noto Sans Thai UI,";
  if (language.starts_with("ja")) families += "MotoyaLMaru,";
  if (language.starts_with("ko")) families += "NanumSquareRound,";
  return families + "WenQuanYi Micro Hei,Liberation Sans";
}

PangoAlignment toPango(TextAlign align) {
  if (align == TextAlign::center) return PANGO_ALIGN_CENTER;
  return align == TextAlign::right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

Rect toRect(const PangoRectangle& r) {
  return {pango_units_to_double(r.x), pango_units_to_double(r.y),
          pango_units_to_double(r.x + r.width), pango_units_to_double(r.y + r.height)};
}

/// Whether the fonts have the face itself, and not only others that would stand in for it.
bool holds(FcConfig* config, const Face& face) {
  const Held<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
  const std::string family(face.family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(face.weight));
  const Held<FcObjectSet, FcObjectSetDestroy> file(FcObjectSetBuild(FC_FILE, nullptr));
  const Held<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), file.get()));
  return found && found->nfont > 0;
}

/// In a fixed order, since that settles ties between faces.
std::set<std::filesystem::path> fontFiles(const std::filesystem::path& path) {
  std::set<std::filesystem::path> found;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
    if (entry.is_regular_file(ignored)) found.insert(entry.path());
  }
  return found;
}

/// Whatever asks fontconfig for its own configuration, which would read the system's, gets this one
/// from now on, and it never looks at its files again. Each face is opened once, and held open for
/// the life of the process, where Cairo would open its file again whenever it had closed it.
void holdOpen(FcConfig* config) {
  FcConfigSetRescanInterval(config, 0);
  FcConfigSetCurrent(config);
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
  for (int index = 0; library && set && index < set->nfont; ++index) {
    FcPattern* pattern = set->fonts[index];
    FcChar8* file = nullptr;
    int inFile = 0;
    FT_Face face = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(pattern, FC_INDEX, 0, &inFile) == FcResultMatch &&
        FT_New_Face(library, reinterpret_cast<const char*>(file), inFile, &face) == 0) {
      FcPatternAddFTFace(pattern, FC_FT_FACE, face);
    }
  }
}

/// Draws the part `pixels` of the layout, enlarged by `scale`, with its letters thickened by `rim`.
Bitmap rasterise(PangoLayout* layout, const Rect& pixels, double scale, double rim = 0) {
  Bitmap bitmap =
      Bitmap::filled(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()));
  const Held<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height));
  const Held<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_translate(cairo.get(), -pixels.left, -pixels.top);
  cairo_scale(cairo.get(), scale, scale);
  // As a path, because Cairo would put each glyph on a whole pixel and so spoil the spacing.
  pango_cairo_layout_path(cairo.get(), layout);
  if (rim > 0) {
    cairo_set_line_width(cairo.get(), 2 * rim);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo.get());
  }
  cairo_fill(cairo.get());
  cairo_surface_flush(surface.get());

  const unsigned char* row = cairo_image_surface_get_data(surface.get());
  for (int y = 0; row && y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = {255, 255, 255, row[x]};
    row += cairo_image_surface_get_stride(surface.get());
  }
  return bitmap;
}

/// One picture of both, so that the rim does not show through the letters as they fade.
Bitmap rasteriseWithRim(PangoLayout* layout, const Rect& pixels, double scale, const TextRim& rim) {
  const Bitmap letters = rasterise(layout, pixels, scale);
  Bitmap bitmap = rasterise(layout, pixels, scale, rim.width);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const auto mix = [ink = letters.at(x, y).a](double level) {
        return static_cast<std::uint8_t>(ink + level * (255 - ink));
      };
      Pixel& pixel = bitmap.at(x, y);
      pixel = {mix(rim.color.r), mix(rim.color.g), mix(rim.color.b), pixel.a};
    }
  }
  return bitmap;
}

}  // namespace

class Fonts::Typesetter {
public:
  /// Without `files`, what is lacking goes unsaid.
  Typesetter(const std::filesystem::path& path, const Files* files, bool opensEveryFont,
             bool withPageFaces)
      : files_(files) {
    const Held<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    int added = 0;
    const auto add = [&](const std::filesystem::path& from, const std::filesystem::path& named) {
      for (const std::filesystem::path& file : fontFiles(from)) {
        if (FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
          ++added;
        } else {
          lacks((named / file.filename()).string());
        }
      }
    };
    add(path, folder);
    if (withPageFaces) {
      add(path / pageFolder, std::filesystem::path(folder) / pageFolder);
      // Without it, which is no fault of a page's, those scripts stand upright.
      FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(leaningRule),
                                     FcTrue);
    }
    if (added > 0) {
      if (opensEveryFont) holdOpen(config.get());
      open(config.get());
      if (opensEveryFont) shapeInEveryFace();
    } else {
      lacks(folder);
    }
  }

  /// Null when there is no font at all, or the size is absurd.
  Held<PangoLayout> layOut(const TextParams& params, const std::string& language) const {
    if (!context_ || !(params.fontSize > 0 && params.fontSize <= largestFontSize)) return nullptr;
    pango_context_set_language(context_.get(), pango_language_from_string(language.c_str()));
    Held<PangoLayout> layout(pango_layout_new(context_.get()));

    const Face* named = findFace(params.font);
    const Face& face = named ? *named : faces[0];
    checkOnce(face);
    const Held<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(face, language).c_str());
    pango_font_description_set_weight(font.get(), face.weight);
    pango_font_description_set_style(font.get(), face.style);
    pango_font_description_set_absolute_size(font.get(), params.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());

    if (params.width > 0)
      pango_layout_set_width(layout.get(), pango_units_from_double(*params.width));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), toPango(params.align));
    const Held<char, g_free> text(g_utf8_make_valid(params.text.c_str(), -1));
    pango_layout_set_text(layout.get(), text.get(), -1);
    return layout;
  }

private:
  /// Fontconfig would quietly take another face, so the first text in each says what is lacking.
  void checkOnce(const Face& face) const {
    const auto index = static_cast<std::size_t>(&face - faces.data());
    if (checked_[index]) return;
    checked_.set(index);
    FcConfig* config =
        pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(pango_context_get_font_map(context_.get())));
    if (!holds(config, face)) {
      lacks(fmt::format("font of {} at weight {}", face.family, static_cast<int>(face.weight)));
    }
  }

  void lacks(std::string_view resource) const {
    if (files_) files_->lacks(resource);
  }

  void open(FcConfig* config) {
    const Held<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
    context_.reset(pango_font_map_create_context(map.get()));

    // Unhinted, so that a line breaks at the same word on every screen.
    const Held<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
  }

  /// The shaper reads a face's file the first time that it shapes in it, and keeps what it read.
  void shapeInEveryFace() const {
    PangoFontMap* map = pango_context_get_font_map(context_.get());
    PangoFontFamily** families = nullptr;
    int familyCount = 0;
    pango_font_map_list_families(map, &families, &familyCount);
    for (const PangoFontFamily* family :
         std::span(families, static_cast<std::size_t>(familyCount))) {
      PangoFontFace** faces = nullptr;
      int faceCount = 0;
      pango_font_family_list_faces(const_cast<PangoFontFamily*>(family), &faces, &faceCount);
      for (PangoFontFace* face : std::span(faces, static_cast<std::size_t>(faceCount))) {
        const Held<PangoFontDescription, pango_font_description_free> font(
            pango_font_face_describe(face));
        pango_font_description_set_absolute_size(font.get(), 16 * PANGO_SCALE);
        if (const Held<PangoFont> loaded(pango_font_map_load_font(map, context_.get(), font.get()));
            loaded) {
          pango_font_get_hb_font(loaded.get());
        }
      }
      g_free(faces);
    }
    g_free(families);
  }

  const Files* files_;
  Held<PangoContext> context_;
  mutable std::bitset<faces.size()> checked_;
};

Fonts::Fonts(const Platform& platform) : platform_(&platform) {}

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {}

Fonts::~Fonts() = default;

void Fonts::setLanguage(std::string_view tag) {
  language_ = tag;
}

Fonts::Typesetter& Fonts::typesetter() {
  if (!typesetter_) {
    const Files* files = platform_ ? &platform_->files : nullptr;
    if (files) folder_ = files->locate(Folder::resources, folder).value_or("");
    // Only a process without the platform sets the text of web pages.
    typesetter_ = std::make_unique<Typesetter>(folder_, files, opensEveryFont_, !platform_);
  }
  return *typesetter_;
}

void Fonts::openEveryFont() {
  opensEveryFont_ = true;
  typesetter();
}

TextLayout Fonts::layOut(const TextParams& params) {
  return {typesetter().layOut(params, language_)};
}

Size Fonts::measure(const TextParams& params) {
  if (!findFace(params.font) && platform_) platform_->journal.missing(params.font);
  PangoRectangle logical{};
  if (const auto layout = typesetter().layOut(params, language_)) {
    pango_layout_get_extents(layout.get(), nullptr, &logical);
  }
  const Size natural = toRect(logical).size();
  return {params.width > 0 ? *params.width : natural.width,
          params.height > 0 ? *params.height : natural.height};
}

TextPicture Fonts::draw(const TextParams& params, double pixelsPerUnit) {
  TextPicture picture{.pixelsPerUnit = pixelsPerUnit};
  const auto layout = typesetter().layOut(params, language_);
  if (!layout) return picture;
  PangoRectangle extents{};
  pango_layout_get_extents(layout.get(), &extents, nullptr);
  Rect ink = toRect(extents);
  if (params.height > 0) ink.bottom = std::min(ink.bottom, *params.height);
  if (ink.width() <= 0 || ink.height() <= 0) return picture;
  if (const auto& rim = params.rim) {
    ink = ink.grown(rim->width, rim->width);
  }

  // A clear pixel all round keeps the edges smooth when the text is turned.
  const double scale =
      std::min(pixelsPerUnit, longestPictureSide / std::max(ink.width(), ink.height()));
  const Rect pixels{std::floor(ink.left * scale) - 1, std::floor(ink.top * scale) - 1,
                    std::ceil(ink.right * scale) + 1, std::ceil(ink.bottom * scale) + 1};
  picture.texture =
      Texture::fromPixels(params.rim ? rasteriseWithRim(layout.get(), pixels, scale, *params.rim)
                                     : rasterise(layout.get(), pixels, scale));
  picture.area = Affine{.a = 1 / scale, .d = 1 / scale}(pixels);
  return picture;
}

}  // namespace jumblix
