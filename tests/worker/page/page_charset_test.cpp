/*
 * Holds the decoder of web pages to the labels and error rules of the web's encoding standard.
 * Text goes out to bytes through the system's own converters and comes back through charsetNamed
 * and decodedText, so two separate implementations must agree. Other cases choose the set as a
 * caller would, from a Content-Type or from a style sheet's first bytes, and compare the name of
 * the set found. The last ones feed oversized and malformed bytes, where the result must stay
 * valid UTF-8 within a fixed size.
 */
#include "worker/page/page_charset.hpp"

#include <glib.h>
#include <gmock/gmock.h>

#include "platform/outside/limits.hpp"
#include "support/charsets.hpp"

namespace jumblix {
namespace {

using namespace std::string_view_literals;

// An unknown label is reported and reads as empty text instead of being followed as a null
// pointer. It is an EXPECT since gtest's ASSERT cannot stand in a function that returns a value.
std::string read(std::string_view bytes, std::string_view label) {
  const Charset* charset = charsetNamed(label);
  EXPECT_NE(charset, nullptr) << label;
  return charset ? decodedText(bytes, *charset) : "";
}

// Each is read as the system's converters write it, by a label that the standard gives it.
TEST(Charsets, EachOfTheStandardsIsReadAsItIsWritten) {
  struct Case {
    const char* label;
    const char* system;  // The system's name of the same set.
    std::string_view text;
  };
  // The two names differ where the web reads a label as a wider set: iso-8859-1 is written as
  // CP1252, whose curly quotes and euro sign lie among bytes that Latin-1 proper keeps for
  // controls.
  const Case cases[] = {
      {"euc-kr", "CP949", "한국어 페이지, 똠방각하"},
      {"shift_jis", "CP932", "日本語のページ、カタカナ ①"},
      {"euc-jp", "EUC-JP", "日本語のページ、カタカナ"},
      {"iso-2022-jp", "ISO-2022-JP", "日本語のページ、カタカナ"},
      {"gbk", "GBK", "简体中文网页"},
      {"gb2312", "GB2312", "简体中文网页"},
      {"gb18030", "GB18030", "简体中文网页 😀"},
      {"big5", "BIG5", "繁體中文網頁"},
      {"windows-1250", "CP1250", "Žluťoučký kůň"},
      {"windows-1251", "CP1251", "Привет, мир"},
      {"windows-1252", "CP1252", "Café “€”"},
      {"iso-8859-1", "CP1252", "Café “€”"},
      {"windows-1253", "CP1253", "Καλημέρα"},
      {"windows-1254", "CP1254", "İstanbul ğüş"},
      {"windows-1255", "CP1255", "שלום"},
      {"windows-1256", "CP1256", "مرحبا"},
      {"windows-1257", "CP1257", "Ąžuolas ų"},
      {"windows-1258", "CP1258", "Đơn ư ₫"},
      {"koi8-r", "KOI8-R", "Привет, мир"},
      {"koi8-u", "KOI8-U", "Привіт, ґанок"},
      {"iso-8859-2", "ISO-8859-2", "Žluťoučký kůň"},
      {"iso-8859-3", "ISO-8859-3", "Ħ ĉ ĝ ŝ ż"},
      {"iso-8859-4", "ISO-8859-4", "Ą ĸ Ŗ ū"},
      {"iso-8859-5", "ISO-8859-5", "Привет, мир"},
      {"iso-8859-6", "ISO-8859-6", "مرحبا"},
      {"iso-8859-7", "ISO-8859-7", "Καλημέρα €"},
      {"iso-8859-8", "ISO-8859-8", "שלום"},
      {"iso-8859-8-i", "ISO-8859-8", "שלום"},
      {"iso-8859-9", "ISO-8859-9", "İstanbul ğüş"},
      {"iso-8859-10", "ISO-8859-10", "Ŋ ŧ ĸ"},
      {"iso-8859-11", "CP874", "สวัสดี"},
      {"iso-8859-13", "ISO-8859-13", "Ąžuolas „ų“"},
      {"iso-8859-14", "ISO-8859-14", "Ŵ ŷ ẁ"},
      {"iso-8859-15", "ISO-8859-15", "€ œ Š"},
      {"iso-8859-16", "ISO-8859-16", "Ș ț € Ő ű ß"},
      {"ibm866", "CP866", "Привет, мир"},
      {"macintosh", "MACINTOSH", "Café ß"},
      {"x-mac-cyrillic", "MAC-CYRILLIC", "Привет"},
      {"windows-874", "CP874", "สวัสดี"},
      {"utf-16le", "UTF-16LE", "日本語 😀"},
      {"utf-16be", "UTF-16BE", "日本語 😀"},
      {"utf-8", "UTF-8", "日本語 😀"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    // The tags put ASCII on both sides, so a set with shift states, such as iso-2022-jp, has to
    // shift back before the closing tag can be read.
    const std::string text = "<p>" + std::string(test.text) + "</p>";
    EXPECT_EQ(read(inCharset(text, test.system), test.label), text);
  }
  // Every byte of ISO-8859-16, which ICU lacks.
  std::string bytes;
  // Zero is left out because the length of -1 below makes g_convert stop at the first zero byte.
  for (int byte = 1; byte < 256; ++byte) bytes += static_cast<char>(byte);
  char* system = g_convert(bytes.data(), -1, "UTF-8", "ISO-8859-16", nullptr, nullptr, nullptr);
  EXPECT_EQ(read(bytes, "iso-8859-16"), system);
  g_free(system);
}

TEST(Charsets, LabelsAreReadWithoutCaseOrTheSpacesAroundThemAndAnUnknownOneNamesNone) {
  for (const char* label : {"EUC-KR", " ks_c_5601-1987\t", "Windows-949", "\nKOREAN "}) {
    ASSERT_NE(charsetNamed(label), nullptr) << label;
    EXPECT_EQ(charsetNamed(label)->name, "EUC-KR");
  }
  // A vertical tab is not among the spaces that are trimmed, and a label with anything after it is
  // no label.
  for (const char* label :
       {"", " ", "euc kr", "euc-kr;", "utf-8 utf8", "x-klingon", "utf-7", "euc-kr\v"}) {
    EXPECT_EQ(charsetNamed(label), nullptr) << label;
  }
}

TEST(Charsets, AContentTypeNamesItsSetByItsFirstCharsetParameter) {
  // An empty name means that no set is found. A charset within another parameter's quotes does not
  // count, spaces around the equals sign spoil the parameter, and the part before the first
  // semicolon is the type, so a lone "charset=euc-kr" names nothing.
  const std::pair<const char*, std::string_view> types[] = {
      {"text/html; charset=EUC-KR", "EUC-KR"},
      {"text/html;CHARSET=\"Shift_JIS\"", "Shift_JIS"},
      {"text/html; q=\"a;charset=big5\"; charset=sjis", "Shift_JIS"},
      {"text/css ;Charset=koi8-r ", "KOI8-R"},
      {"text/css; charset = koi8-r", ""},
      {"text/html; charset=\"euc\\-jp\"", "EUC-JP"},
      {"text/html; charset=utf-16", "UTF-16LE"},
      {"text/html; charset=euc-kr; charset=big5", "EUC-KR"},
      {"text/html; charset=x-klingon", ""},
      {"text/html; charset=euc-kr, big5", ""},
      {"text/html; charset=", ""},
      {"text/html; charset", ""},
      {"text/html", ""},
      {"charset=euc-kr", ""},
      {"", ""}};
  for (const auto& [type, name] : types) {
    const Charset* charset = charsetOfType(type);
    EXPECT_EQ(charset ? charset->name : "", name) << type;
  }
}

TEST(Charsets, AStyleSheetNamesItsSetByBomHeaderOrCharsetRuleElseItFallsToItsReferrers) {
  const Charset& korean = *charsetNamed("euc-kr");
  // The mark goes before the header, the header before the rule, and the rule before the
  // referrer's set. The rule counts in its exact bytes alone. One that names utf-16le gives UTF-8,
  // since it could not have been read as ASCII in a UTF-16 sheet.
  const std::tuple<const char*, const char*, std::string_view> sheets[] = {
      {"@charset \"shift_jis\"; p {}", "", "Shift_JIS"},
      {"\xEF\xBB\xBF@charset \"shift_jis\";", "text/css; charset=big5", "UTF-8"},
      {"@charset \"shift_jis\";", "text/css; charset=big5", "Big5"},
      {"@charset \"utf-16le\";", "", "UTF-8"},
      {"@charset \"x-klingon\";", "", "EUC-KR"},
      {"@charset 'shift_jis';", "", "EUC-KR"},
      {"@charset  \"shift_jis\";", "", "EUC-KR"},
      {"@CHARSET \"shift_jis\";", "", "EUC-KR"},
      {" @charset \"shift_jis\";", "", "EUC-KR"},
      {"@charset \"shift_jis\" ;", "", "EUC-KR"},
      {"p {}", "text/css", "EUC-KR"}};
  for (const auto& [bytes, type, name] : sheets) {
    EXPECT_EQ(sheetCharset(bytes, type, korean).name, name) << bytes;
  }
}

// A page's bytes take up to three times as many in UTF-8, and what would go beyond that is left
// out, a letter at a time.
TEST(Charsets, WhatItsBytesDecodeToIsHeldWithinTheMostForAnyPage) {
  // The worst case: in both sets this byte becomes a letter of three UTF-8 bytes, so a full page
  // fills the limit exactly.
  const std::string page(worker_limits::mostPageBytes, '\x80');
  for (const char* label : {"windows-1252", "x-user-defined"}) {
    const std::string text = read(page, label);
    EXPECT_EQ(text.size(), worker_limits::mostDecodedBytes) << label;
    EXPECT_TRUE(g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr));
  }
  EXPECT_EQ(read(page, "windows-1252").substr(0, 6), "€€");
  EXPECT_EQ(read(page, "x-user-defined").substr(0, 3), "\uF780");
  const std::string more = page + "\x80";
  for (const char* label : {"windows-1252", "x-user-defined", "iso-8859-16"}) {
    // In iso-8859-16 the byte is a control of two UTF-8 bytes, so one page of it would stay under
    // the limit; doubled, it comes to four times the page's size against three.
    const std::string text = read(more + more, label);
    EXPECT_LE(text.size(), worker_limits::mostDecodedBytes) << label;
    EXPECT_GE(text.size(), worker_limits::mostDecodedBytes - 3) << label;
    EXPECT_TRUE(g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) << label;
  }
  // UTF-8 input is held to the limit too, though its bytes need no conversion.
  EXPECT_EQ(read(std::string(4 << 20, 'a'), "utf-8").size(), worker_limits::mostDecodedBytes);
}

// As the standard reads them.
TEST(Charsets, BytesThatTheSetDoesNotReadAreReplacementMarks) {
  // The views keep their length, so zero bytes count. A lead byte before "<p>" becomes one mark
  // and gives the "<" back, or the tag would be lost. Bytes 00 D8 are half of a surrogate pair in
  // little-endian order, and FF FE outranks the label.
  const std::tuple<std::string_view, const char*, std::string_view> cases[] = {
      {"a\x82"sv, "shift_jis", "a\uFFFD"sv},
      {"\x82<p>"sv, "shift_jis", "\uFFFD<p>"sv},
      {"\xFF"sv, "shift_jis", "\uFFFD"sv},
      {"\xC7"sv, "euc-kr", "\uFFFD"sv},
      {"a\x1B$Bxx"sv, "iso-2022-jp", "a\uFFFD"sv},
      {"\x00\xD8"sv, "utf-16le", "\uFFFD"sv},
      {"a\x00"
       "b"sv,
       "utf-16le", "a\uFFFD"sv},
      {"\xA0\x61"sv, "iso-2022-jp", "\uFFFD\x61"sv},
      {"anything"sv, "replacement", "\uFFFD"sv},
      {""sv, "replacement", ""sv},
      {"\xFF\xFE"
       "a\x00"sv,
       "shift_jis", "a"sv},
  };
  for (const auto& [bytes, label, text] : cases) {
    EXPECT_EQ(read(bytes, label), text) << label << " " << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace jumblix
