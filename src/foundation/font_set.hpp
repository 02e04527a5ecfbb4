#pragma once

#include <string>
#include <string_view>

namespace jumblix {

/// The fonts in which the current language is set.
struct FontSet {
  /// Quicksand has Latin letters only, so some languages take the system's fonts.
  void setFonts(std::string_view languageID);

  std::string light = "Quicksand-Light";
  std::string regular = "Quicksand-Regular";
  std::string medium = "Quicksand-Medium";
  std::string bold = "Quicksand-Bold";
  bool isNative = false;
};

}  // namespace jumblix
