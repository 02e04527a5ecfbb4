/*
 * Converts with GLib's g_convert, takes the length from the call, since some character sets
 * contain zero bytes, and fails the test if nothing comes back.
 */
#include "support/charsets.hpp"

#include <glib.h>
#include <gtest/gtest.h>

namespace jumblix {

std::string inCharset(std::string_view text, const char* charset) {
  gsize written = 0;
  char* bytes = g_convert(text.data(), static_cast<gssize>(text.size()), charset, "UTF-8", nullptr,
                          &written, nullptr);
  EXPECT_NE(bytes, nullptr) << charset;
  std::string converted(bytes ? bytes : "", written);
  g_free(bytes);
  return converted;
}

}  // namespace jumblix
