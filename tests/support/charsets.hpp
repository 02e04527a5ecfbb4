#pragma once

#include <string>
#include <string_view>

namespace jumblix {

/// That UTF-8 text in another character set, as the system's own converters write it, which the
/// tests of a page's character sets hold its reading against.
std::string inCharset(std::string_view text, const char* charset);

}  // namespace jumblix
