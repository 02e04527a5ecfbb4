#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The character sets of pages and style sheets, as the encoding standard names and reads them,
// and the text that they make of their bytes: UTF-8, which is all that the rest of the page
// reads.
namespace jumblix {

/// How a character set's bytes become UTF-8.
enum class CharsetReading : std::uint8_t {
  utf8,         ///< As they are: gumbo and litehtml read what is not UTF-8 as replacement marks.
  converter,    ///< By ICU's converter of that name, whose tables are in its library.
  iso8859_16,   ///< Which ICU's data lacks.
  userDefined,  ///< Bytes beyond ASCII go to a private range.
  replacement,  ///< A single replacement mark, for sets whose bytes could pass for another's.
};

struct Charset {
  std::string_view name;  ///< As the standard writes it.
  CharsetReading reading = CharsetReading::converter;
  const char* converter = nullptr;
  std::string_view labels;  ///< Each that names it, in lower case, between spaces.
};

const Charset& utf8Charset();
/// The one that a label names, whatever its case and the spaces around it; null for none.
const Charset* charsetNamed(std::string_view label);
/// The one that the `charset` parameter of a Content-Type names; null for none.
const Charset* charsetOfType(std::string_view type);

/// A page's, as a browser finds it: its byte-order mark's, else its Content-Type's, else that of a
/// `<meta>` in its first 1024 bytes, else UTF-8.
const Charset& pageCharset(std::string_view bytes, std::string_view type);
/// A style sheet's: its byte-order mark's, else its Content-Type's, else its `@charset`'s, else
/// `otherwise`: that which its link names, or that of the sheet or page that refers to it.
const Charset& sheetCharset(std::string_view bytes, std::string_view type,
                            const Charset& otherwise);

/// The text of those bytes, read in that set unless a byte-order mark names another, without
/// the mark. What would go beyond a text of `mostDecodedBytes` is left out.
std::string decodedText(std::string_view bytes, const Charset& charset);

}  // namespace jumblix
