#include "worker/page/page_charset.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include "platform/outside/limits.hpp"

namespace jumblix {
namespace {

using enum CharsetReading;

/// Every character set of the encoding standard, with every label that names it. Where ICU's
/// converter of the same name reads otherwise than browsers do, another one is named: the
/// standard's EUC-KR is Windows' code page 949, its Shift_JIS Windows' 932, its Big5 that of Hong
/// Kong, and its GBK is read as GB18030.
constexpr auto charsets = std::to_array<Charset>({
    {"UTF-8", utf8, nullptr,
     " unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8 "},
    {"IBM866", converter, "ibm-866_P100-1995", " 866 cp866 csibm866 ibm866 "},
    {"ISO-8859-2", converter, "ISO-8859-2",
     " csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 "
     "latin2 "},
    {"ISO-8859-3", converter, "ISO-8859-3",
     " csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 "
     "latin3 "},
    {"ISO-8859-4", converter, "ISO-8859-4",
     " csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 "
     "latin4 "},
    {"ISO-8859-5", converter, "ISO-8859-5",
     " csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 "
     "iso_8859-5:1988 "},
    {"ISO-8859-6", converter, "ISO-8859-6",
     " arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e "
     "iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987 "},
    {"ISO-8859-7", converter, "ISO-8859-7",
     " csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 "
     "iso_8859-7 iso_8859-7:1987 sun_eu_greek "},
    {"ISO-8859-8", converter, "ISO-8859-8",
     " csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 "
     "iso_8859-8 iso_8859-8:1988 visual "},
    // Its letters are those of ISO-8859-8; only the direction in which they show differs.
    {"ISO-8859-8-I", converter, "ISO-8859-8", " csiso88598i iso-8859-8-i logical "},
    {"ISO-8859-10", converter, "ISO-8859-10",
     " csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6 "},
    {"ISO-8859-13", converter, "ISO-8859-13", " iso-8859-13 iso8859-13 iso885913 "},
    {"ISO-8859-14", converter, "ISO-8859-14", " iso-8859-14 iso8859-14 iso885914 "},
    {"ISO-8859-15", converter, "ISO-8859-15",
     " csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9 "},
    {"ISO-8859-16", iso8859_16, nullptr, " iso-8859-16 "},
    {"KOI8-R", converter, "KOI8-R", " cskoi8r koi koi8 koi8-r koi8_r "},
    {"KOI8-U", converter, "KOI8-U", " koi8-ru koi8-u "},
    {"macintosh", converter, "macintosh", " csmacintosh mac macintosh x-mac-roman "},
    {"windows-874", converter, "windows-874",
     " dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874 "},
    {"windows-1250", converter, "windows-1250", " cp1250 windows-1250 x-cp1250 "},
    {"windows-1251", converter, "windows-1251", " cp1251 windows-1251 x-cp1251 "},
    // Latin-1 and ASCII are read as it, as browsers read them.
    {"windows-1252", converter, "windows-1252",
     " ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 "
     "iso88591 iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252 "},
    {"windows-1253", converter, "windows-1253", " cp1253 windows-1253 x-cp1253 "},
    {"windows-1254", converter, "windows-1254",
     " cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 "
     "latin5 windows-1254 x-cp1254 "},
    {"windows-1255", converter, "windows-1255", " cp1255 windows-1255 x-cp1255 "},
    {"windows-1256", converter, "windows-1256", " cp1256 windows-1256 x-cp1256 "},
    {"windows-1257", converter, "windows-1257", " cp1257 windows-1257 x-cp1257 "},
    {"windows-1258", converter, "windows-1258", " cp1258 windows-1258 x-cp1258 "},
    {"x-mac-cyrillic", converter, "x-mac-cyrillic", " x-mac-cyrillic x-mac-ukrainian "},
    {"GBK", converter, "gb18030",
     " chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk "},
    {"gb18030", converter, "gb18030", " gb18030 "},
    {"Big5", converter, "Big5-HKSCS", " big5 big5-hkscs cn-big5 csbig5 x-x-big5 "},
    {"EUC-JP", converter, "EUC-JP", " cseucpkdfmtjapanese euc-jp x-euc-jp "},
    {"ISO-2022-JP", converter, "ISO-2022-JP", " csiso2022jp iso-2022-jp "},
    {"Shift_JIS", converter, "windows-31j",
     " csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis "},
    {"EUC-KR", converter, "windows-949",
     " cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 "
     "ksc_5601 windows-949 "},
    {"replacement", replacement, nullptr,
     " csiso2022kr hz-gb-2312 iso-2022-cn iso-2022-cn-ext iso-2022-kr replacement "},
    {"UTF-16BE", converter, "UTF-16BE", " unicodefffe utf-16be "},
    {"UTF-16LE", converter, "UTF-16LE",
     " csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le "},
    {"x-user-defined", userDefined, nullptr, " x-user-defined "},
});

const Charset& named(std::string_view name) {
  return *std::ranges::find(charsets, name, &Charset::name);
}

/// ISO-8859-16 from 0xA0 on; below it, it is Latin-1.
constexpr std::array<char16_t, 96> iso8859_16Letters = {
    0x00A0, 0x0104, 0x0105, 0x0141, 0x20AC, 0x201E, 0x0160, 0x00A7, 0x0161, 0x00A9, 0x0218, 0x00AB,
    0x0179, 0x00AD, 0x017A, 0x017B, 0x00B0, 0x00B1, 0x010C, 0x0142, 0x017D, 0x201D, 0x00B6, 0x00B7,
    0x017E, 0x010D, 0x0219, 0x00BB, 0x0152, 0x0153, 0x0178, 0x017C, 0x00C0, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0106, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x0110, 0x0143, 0x00D2, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x015A, 0x0170, 0x00D9, 0x00DA, 0x00DB,
    0x00DC, 0x0118, 0x021A, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x0107, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x0111, 0x0144, 0x00F2, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x015B, 0x0171, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0119, 0x021B, 0x00FF};

/// The standard's whitespace, in HTML and in labels.
constexpr std::string_view spaces = "\t\n\f\r ";

bool isSpace(char letter) {
  return spaces.find(letter) != std::string_view::npos;
}
char lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
bool isLetter(char letter) {
  return lower(letter) >= 'a' && lower(letter) <= 'z';
}
/// `start` is in lower case.
bool startsWithAnyCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::ranges::equal(text.substr(0, start.size()), start, {}, lower);
}

struct Bom {
  const Charset* charset = nullptr;
  std::size_t length = 0;
};

Bom bomOf(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return {&named("UTF-8"), 3};
  if (bytes.starts_with("\xFE\xFF")) return {&named("UTF-16BE"), 2};
  if (bytes.starts_with("\xFF\xFE")) return {&named("UTF-16LE"), 2};
  return {};
}

/// Where a page or sheet names a set in its own bytes, UTF-16 is UTF-8: its ASCII could not have
/// said so.
const Charset* namedWithin(const Charset* charset) {
  if (charset && (charset->name == "UTF-16BE" || charset->name == "UTF-16LE")) {
    return &utf8Charset();
  }
  return charset;
}

// What follows reads a page's head as the HTML standard's prescan does, byte by byte, in the
// first 1024 bytes alone.

struct Attribute {
  std::string name;
  std::string value;
};

/// An attribute's value, from just after its `=`, quoted or not, in lower case; false where the
/// bytes end first.
bool readValue(std::string_view bytes, std::size_t& at, std::string& value) {
  const auto end = [&] { return at >= bytes.size(); };
  while (!end() && isSpace(bytes[at])) ++at;
  if (end()) return false;
  if (const char quote = bytes[at]; quote == '"' || quote == '\'') {
    for (++at; !end(); ++at) {
      if (bytes[at] == quote) {
        ++at;
        return true;
      }
      value += lower(bytes[at]);
    }
    return false;
  }
  if (bytes[at] == '>') return true;
  for (; !end(); ++at) {
    if (isSpace(bytes[at]) || bytes[at] == '>') return true;
    value += lower(bytes[at]);
  }
  return false;
}

/// The next attribute of a tag, from `at`, in lower case: nothing at its end, or where the bytes
/// end first.
std::optional<Attribute> attributeAt(std::string_view bytes, std::size_t& at) {
  const auto end = [&] { return at >= bytes.size(); };
  while (!end() && (isSpace(bytes[at]) || bytes[at] == '/')) ++at;
  if (end() || bytes[at] == '>') return std::nullopt;
  Attribute attribute;
  bool equals = false;
  for (; !end(); ++at) {
    const char letter = bytes[at];
    if (letter == '=' && !attribute.name.empty()) {
      equals = true;
      ++at;
      break;
    }
    if (isSpace(letter)) break;
    if (letter == '/' || letter == '>') return attribute;
    attribute.name += lower(letter);
  }
  if (!equals) {
    while (!end() && isSpace(bytes[at])) ++at;
    if (end()) return std::nullopt;
    if (bytes[at] != '=') return attribute;
    ++at;
  }
  if (!readValue(bytes, at, attribute.value)) return std::nullopt;
  return attribute;
}

/// The set that a `content` attribute of a `<meta>` names after "charset=", quoted or not.
const Charset* charsetInContent(std::string_view content) {
  for (std::size_t at = 0;;) {
    const std::size_t found = content.find("charset", at);
    if (found == std::string_view::npos) return nullptr;
    at = found + std::string_view("charset").size();
    while (at < content.size() && isSpace(content[at])) ++at;
    if (at == content.size() || content[at] != '=') continue;
    ++at;
    while (at < content.size() && isSpace(content[at])) ++at;
    if (at == content.size()) return nullptr;
    if (const char quote = content[at]; quote == '"' || quote == '\'') {
      const std::size_t close = content.find(quote, at + 1);
      if (close == std::string_view::npos) return nullptr;
      return charsetNamed(content.substr(at + 1, close - at - 1));
    }
    return charsetNamed(content.substr(at, content.find_first_of("\t\n\f\r ;", at) - at));
  }
}

/// From just after "<meta": the set that it names, if it names one so that it counts.
const Charset* metaCharset(std::string_view bytes, std::size_t& at) {
  std::vector<std::string> seen;
  bool pragma = false;              // It is an http-equiv of the Content-Type.
  std::optional<bool> needsPragma;  // Unknown until it names a set.
  std::optional<const Charset*> charset;
  while (std::optional<Attribute> attribute = attributeAt(bytes, at)) {
    if (std::ranges::find(seen, attribute->name) != seen.end()) continue;
    seen.push_back(attribute->name);
    if (attribute->name == "http-equiv") {
      pragma = pragma || attribute->value == "content-type";
    } else if (attribute->name == "content") {
      const Charset* inContent = charsetInContent(attribute->value);
      if (inContent && !charset) {
        charset = inContent;
        needsPragma = true;
      }
    } else if (attribute->name == "charset") {
      charset = charsetNamed(attribute->value);
      needsPragma = false;
    }
  }
  if (!needsPragma || (*needsPragma && !pragma) || !charset || !*charset) return nullptr;
  if ((*charset)->name == "x-user-defined") return &named("windows-1252");
  return namedWithin(*charset);
}

/// Whether a `<meta>` tag begins here.
bool startsMeta(std::string_view bytes) {
  return startsWithAnyCase(bytes, "<meta") && bytes.size() > 5 &&
         (isSpace(bytes[5]) || bytes[5] == '/');
}

/// Whether a tag of another name, or its end, begins here.
bool startsTag(std::string_view bytes) {
  return (bytes.size() > 1 && bytes[0] == '<' && isLetter(bytes[1])) ||
         (bytes.size() > 2 && bytes.starts_with("</") && isLetter(bytes[2]));
}

/// The set that the first `<meta>` in the first 1024 bytes names, where it counts; comments and
/// the attributes of other tags are passed over.
const Charset* prescanned(std::string_view bytes) {
  bytes = bytes.substr(0, 1024);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const std::string_view rest = bytes.substr(at);
    if (rest.starts_with("<!--")) {
      // Its end may share its dashes with its start.
      at = bytes.find("-->", at + 2);
      if (at == std::string_view::npos) return nullptr;
      at += 2;
    } else if (startsMeta(rest)) {
      at += 5;
      if (const Charset* charset = metaCharset(bytes, at)) return charset;
    } else if (startsTag(rest)) {
      at = bytes.find_first_of("\t\n\f\r >", at);
      if (at == std::string_view::npos) return nullptr;
      while (attributeAt(bytes, at)) {
      }
    } else if (rest.starts_with("<!") || rest.starts_with("</") || rest.starts_with("<?")) {
      at = bytes.find('>', at + 1);
      if (at == std::string_view::npos) return nullptr;
    }
  }
  return nullptr;
}

/// A sheet's `@charset "name";`, written exactly so, at its very start.
const Charset* charsetRule(std::string_view bytes) {
  constexpr std::string_view start = "@charset \"";
  bytes = bytes.substr(0, 1024);
  if (!bytes.starts_with(start)) return nullptr;
  const std::size_t close = bytes.find('"', start.size());
  if (close == std::string_view::npos || bytes.substr(close).substr(0, 2) != "\";") return nullptr;
  return namedWithin(charsetNamed(bytes.substr(start.size(), close - start.size())));
}

/// Adds to a text, as long as it stays within what a decoded text may hold; false once it would
/// not, where what is left out begins with a whole letter.
bool add(std::string& text, std::string_view more) {
  const std::size_t room = worker_limits::mostDecodedBytes - text.size();
  if (more.size() <= room) {
    text += more;
    return true;
  }
  std::size_t kept = room;
  while (kept > 0 && (static_cast<unsigned char>(more[kept]) & 0xC0) == 0x80) --kept;
  text += more.substr(0, kept);
  return false;
}

void addLetter(std::string& utf8, char32_t letter) {
  if (letter < 0x80) {
    utf8 += static_cast<char>(letter);
  } else if (letter < 0x800) {
    utf8 += static_cast<char>(0xC0 | letter >> 6);
    utf8 += static_cast<char>(0x80 | (letter & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | letter >> 12);
    utf8 += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
    utf8 += static_cast<char>(0x80 | (letter & 0x3F));
  }
}

/// A set of single bytes, each a letter of the Basic Multilingual Plane.
template <class LetterOf>
std::string bytewise(std::string_view bytes, const LetterOf& letterOf) {
  std::string text;
  std::string block;
  constexpr std::size_t blockBytes = 1 << 16;
  for (std::size_t at = 0; at < bytes.size(); at += blockBytes) {
    block.clear();
    for (const char byte : bytes.substr(at, blockBytes)) {
      addLetter(block, letterOf(static_cast<unsigned char>(byte)));
    }
    if (!add(text, block)) break;
  }
  return text;
}

/// Every byte that the set does not read is one mark, as the standard reads it, where ICU would
/// give some sets' a control character.
void markInvalid(const void* /*context*/, UConverterToUnicodeArgs* arguments, const char* /*bytes*/,
                 int32_t /*length*/, UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;  // It is being reset, closed or copied.
  *error = U_ZERO_ERROR;
  static constexpr UChar mark = 0xFFFD;
  ucnv_cbToUWriteUChars(arguments, &mark, 1, 0, error);
}

struct CloseConverter {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, CloseConverter>;

/// Nothing where ICU has no such converter.
std::optional<std::string> converted(std::string_view bytes, const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  const Converter from(ucnv_open(name, &status));
  const Converter to(ucnv_open("UTF-8", &status));
  ucnv_setToUCallBack(from.get(), markInvalid, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string text;
  std::array<UChar, 4096> pivot{};
  UChar* pivotFrom = pivot.data();
  UChar* pivotTo = pivot.data();
  std::vector<char> block(1 << 16);
  const char* source = bytes.data();
  bool first = true;
  do {
    status = U_ZERO_ERROR;
    char* target = block.data();
    ucnv_convertEx(to.get(), from.get(), &target, block.data() + block.size(), &source,
                   bytes.data() + bytes.size(), pivot.data(), &pivotFrom, &pivotTo,
                   pivot.data() + pivot.size(), first, true, &status);
    first = false;
    if (!add(text, {block.data(), target})) break;
  } while (status == U_BUFFER_OVERFLOW_ERROR);
  return text;
}

}  // namespace

const Charset& utf8Charset() {
  return charsets[0];
}

const Charset* charsetNamed(std::string_view label) {
  const std::size_t from = label.find_first_not_of(spaces);
  if (from == std::string_view::npos) return nullptr;
  label = label.substr(from, label.find_last_not_of(spaces) + 1 - from);
  // Nor could two of the table's labels pass for one.
  if (label.find_first_of(spaces) != std::string_view::npos) return nullptr;
  std::string word = " ";
  for (const char letter : label) word += lower(letter);
  word += ' ';
  const auto found = std::ranges::find_if(charsets, [&](const Charset& charset) {
    return charset.labels.find(word) != std::string::npos;
  });
  return found == std::end(charsets) ? nullptr : &*found;
}

// As the MIME standard reads its parameters: the first of that name counts, and its value may be
// quoted, with escapes.
const Charset* charsetOfType(std::string_view type) {
  constexpr std::string_view httpSpaces = "\t\n\r ";
  for (std::size_t at = type.find(';'); at < type.size();) {
    ++at;
    at = std::min(type.size(), type.find_first_not_of(httpSpaces, at));
    const std::size_t nameEnd = std::min(type.size(), type.find_first_of(";=", at));
    std::string name;
    for (const char letter : type.substr(at, nameEnd - at)) name += lower(letter);
    at = nameEnd;
    if (at == type.size() || type[at] == ';') continue;
    ++at;
    std::string value;
    if (at < type.size() && type[at] == '"') {
      for (++at; at < type.size() && type[at] != '"'; ++at) {
        if (type[at] == '\\' && at + 1 < type.size()) ++at;
        value += type[at];
      }
      at = std::min(type.size(), type.find(';', at));
    } else {
      const std::size_t end = std::min(type.size(), type.find(';', at));
      value = type.substr(at, end - at);
      value.erase(std::min(value.size(), value.find_last_not_of(httpSpaces) + 1));
      at = end;
    }
    if (name == "charset") return charsetNamed(value);
  }
  return nullptr;
}

const Charset& pageCharset(std::string_view bytes, std::string_view type) {
  if (const Bom bom = bomOf(bytes); bom.charset) return *bom.charset;
  if (const Charset* charset = charsetOfType(type)) return *charset;
  if (const Charset* charset = prescanned(bytes)) return *charset;
  return utf8Charset();
}

const Charset& sheetCharset(std::string_view bytes, std::string_view type,
                            const Charset& otherwise) {
  if (const Bom bom = bomOf(bytes); bom.charset) return *bom.charset;
  if (const Charset* charset = charsetOfType(type)) return *charset;
  if (const Charset* charset = charsetRule(bytes)) return *charset;
  return otherwise;
}

std::string decodedText(std::string_view bytes, const Charset& charset) {
  const Bom bom = bomOf(bytes);
  bytes.remove_prefix(bom.length);
  const Charset& reading = bom.charset ? *bom.charset : charset;
  switch (reading.reading) {
    case utf8: break;
    case converter:
      if (std::optional<std::string> text = converted(bytes, reading.converter)) return *text;
      break;
    case iso8859_16:
      return bytewise(bytes, [](unsigned char byte) -> char32_t {
        return byte < 0xA0 ? byte : iso8859_16Letters[byte - 0xA0];
      });
    case userDefined:
      return bytewise(bytes, [](unsigned char byte) -> char32_t {
        return byte < 0x80 ? byte : 0xF780 + byte - 0x80;
      });
    case replacement: return bytes.empty() ? "" : "\uFFFD";
  }
  std::string text;
  add(text, bytes);
  return text;
}

}  // namespace jumblix
