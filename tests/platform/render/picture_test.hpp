#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/display/image_sheet.hpp"
#include "platform/display/shapes.hpp"
#include "platform/render/bitmap.hpp"
#include "support/platform_test.hpp"

namespace jumblix {

inline constexpr Pixel redPixel{255, 0, 0, 255};
inline constexpr Pixel greenPixel{0, 255, 0, 255};
inline constexpr Pixel bluePixel{0, 0, 255, 255};
inline constexpr Pixel whitePixel{255, 255, 255, 255};
inline constexpr Pixel blackPixel{0, 0, 0, 255};

void PrintTo(Pixel pixel, std::ostream* out);

/// Allows for rounding.
testing::Matcher<Pixel> looksLike(int r, int g, int b);
testing::Matcher<Pixel> looksLike(Pixel pixel);

void paint(Bitmap& bitmap, const Rect& area, Pixel pixel);

struct OwnResources {
  TemporaryFolder resources;
};

/// A black screen of 200 by 100 units, with a resource folder that the test fills.
class PictureTest : public OwnResources, public PlatformTest {
protected:
  explicit PictureTest(double pixelsPerUnit = 1);

  std::string pathOf(const std::string& resource) const {
    return resources.path() + '/' + resource;
  }
  void save(const std::string& resource, const Bitmap& bitmap) const;
  /// Frame 1 is 40 by 40, trimmed to its lower right 20 by 20, which is red on the left and green
  /// on the right. The rest of the sheet is blue.
  ImageSheet trimmedSheet();

  static Rectangle& addBox(Group& parent, const Rect& area, Color color = white);
};

}  // namespace jumblix
