/*
 * Tests what the renderer puts on an offscreen window, how many calls it takes and what it
 * prepares ahead. The stage of 200 by 100 units meets a window of 100 by 100 pixels, so a unit is
 * half a pixel and the picture fills rows 25 to 74 between two bars. Tests add nodes to the tree,
 * draw, and read single window pixels; others read a capture, which is a picture without the bars.
 */
#include "platform/render/renderer.hpp"

#include <cstdio>

#include <GLES3/gl3.h>

#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/textures.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/picture_test.hpp"

namespace jumblix {
namespace {

// Lets a test make painter calls from a place in the tree. Whatever the function captures by
// reference has to outlive the drawing.
class Custom : public Graphic {
public:
  Custom(Birth birth, std::function<void(Painter&)> draw)
      : Graphic(birth, {}), draw_(std::move(draw)) {}

  void paint(Painter& painter) const override { draw_(painter); }
  NodeDescription describe() const override { return {}; }

private:
  std::function<void(Painter&)> draw_;
};

class Rendering : public PictureTest {
protected:
  static constexpr PixelSize drawable{100, 100};

  static Pixel windowPixel(int x, int y) {
    Pixel pixel;
    // OpenGL counts rows from the bottom and the tests from the top, so row 0 is read as row 99.
    glReadPixels(x, drawable.height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
  }

  // With this work drained, a later true from prepareAhead comes from what the test itself has
  // added.
  Rendering() {
    // What it does in spare time once it has shown a picture, with no texture wanted.
    renderer.draw(drawable);
    while (renderer.prepareAhead()) continue;
  }

  // Declared before the renderer, so it is made first and destroyed last, and the renderer has a
  // context for its whole life.
  OffscreenContext context{drawable};
  Renderer renderer{platform};
};

TEST_F(Rendering, TexturesArePreparedInStepsAndAPictureFinishesThoseThatAreUnderWay) {
  Bitmap bitmap = Bitmap::filled(800, 400, redPixel);
  paint(bitmap, {0, 200, 800, 400}, greenPixel);
  const auto addHidden = [&](const char* file) -> Image& {
    save(file, bitmap);
    Image& image = root.add<Image>(file, Size{200, 100});
    image.setPosition({100, 50});
    image.visible = false;
    return image;
  };
  // The image is red above and green below, and its 50 rows start at row 25. Rows 26 and 73 are
  // therefore just inside its upper and lower edges, and would show if a part had not arrived.
  const auto expectShown = [&](Image& image) {
    image.visible = true;
    renderer.draw(drawable);
    EXPECT_THAT(windowPixel(50, 26), looksLike(redPixel));
    EXPECT_THAT(windowPixel(50, 73), looksLike(greenPixel));
    image.visible = false;
  };

  Image& prepared = addHidden("prepared.png");
  while (renderer.prepareAhead()) continue;
  // From here on the picture cannot be read from the disk, so it has to come from what was
  // prepared.
  std::remove(pathOf("prepared.png").c_str());
  expectShown(prepared);

  Image& begun = addHidden("begun.png");
  // Three steps begin the work, and the draw has to complete whatever they leave. That no step
  // remains afterwards shows that the draw did not leave the texture half done.
  for (int step = 0; step < 3; ++step) EXPECT_TRUE(renderer.prepareAhead());
  expectShown(begun);
  EXPECT_FALSE(renderer.prepareAhead());
}

TEST_F(Rendering, WhatTheDriverIsReadiedForAheadLeavesThePictureShownAndTheNextOneAsTheyWouldBe) {
  addBox(root, {0, 0, 200, 100}, {0, 0, 1});
  // The fixture's own renderer has already done its work ahead, so a new one is needed to see
  // those steps happen after a picture.
  Renderer fresh(platform);
  ASSERT_TRUE(fresh.draw(drawable));
  int steps = 0;
  while (fresh.prepareAhead()) ++steps;
  EXPECT_GT(steps, 0);
  EXPECT_THAT(windowPixel(0, 25), looksLike(bluePixel));
  EXPECT_THAT(windowPixel(50, 50), looksLike(bluePixel));

  Snapshot& snapshot = root.add<Snapshot>(Size{200, 100});
  snapshot.setPosition({100, 50});
  snapshot.alpha = 0.5;
  // The box is placed from the snapshot's centre, so it covers the left half of the screen, window
  // columns 0 to 49.
  addBox(snapshot, {-100, -50, 0, 50}, {1, 0, 0});
  ASSERT_TRUE(fresh.draw(drawable));
  // Red at half strength over blue gives 127.5 in both channels, hence 128 and 127.
  EXPECT_THAT(windowPixel(25, 50), looksLike(128, 0, 127));
  EXPECT_THAT(windowPixel(75, 50), looksLike(bluePixel));
}

TEST_F(Rendering, APictureHeldInReserveWaitsUntilSomethingShowsIt) {
  save("kept.png", Bitmap::filled(64, 32, redPixel));
  const SheetLayout layout{{64, 32}, {{"all", {0, 0, 64, 32}, {}, {64, 32}}}};
  const ImageSheet kept(platform, "kept.png", layout, Upload::whenShown);
  EXPECT_FALSE(renderer.prepareAhead());

  // Held twice, it is wanted as soon as either holder wants it.
  const ImageSheet again(platform, "kept.png", layout, Upload::whenShown);
  EXPECT_FALSE(renderer.prepareAhead());
  {
    // A holder with the default upload makes the shared texture wanted, although the two others
    // still hold it in reserve.
    const ImageSheet wanted(platform, "kept.png", layout);
    EXPECT_TRUE(renderer.prepareAhead());
  }

  save("shown.png", Bitmap::filled(64, 32, greenPixel));
  const ImageSheet shown(platform, "shown.png", layout, Upload::whenShown);
  while (renderer.prepareAhead()) continue;
  // The loop above has used up the remaining work, so the true that follows can only come from
  // this sprite showing the reserved sheet.
  Sprite& sprite = root.add<Sprite>(shown, 1);
  sprite.setPosition({100, 50});
  sprite.setSize({200, 100});
  EXPECT_TRUE(renderer.prepareAhead());
  renderer.draw(drawable);
  EXPECT_THAT(windowPixel(50, 50), looksLike(greenPixel));
}

TEST_F(Rendering, PicturesThatMayShowAtAnyMomentComeOnceTheOthersAreThereUnlessTheyAreSmall) {
  save("face.png", Bitmap::filled(1024, 512, redPixel));
  save("blink.png", Bitmap::filled(64, 32, redPixel));
  save("room.png", Bitmap::filled(64, 32, greenPixel));
  const auto face = platform.textures.loadTop("face.png", 1, Upload::afterOthers);
  const auto blink = platform.textures.loadTop("blink.png", 1, Upload::afterOthers);
  const auto room = platform.textures.load("room.png");
  // The room was asked for last but comes first, since the face waits for the others. The blink
  // was asked for in the same way as the face, but at 64 by 32 it is not in the list at all.
  EXPECT_THAT(platform.textures.wanted(), testing::ElementsAre(room, face));

  // Asked for again less eagerly, each stays as it was.
  platform.textures.loadTop("room.png", 1, Upload::afterOthers);
  platform.textures.loadTop("blink.png", 1, Upload::afterOthers);
  EXPECT_THAT(platform.textures.wanted(), testing::ElementsAre(room, face));
}

TEST_F(Rendering, NothingIsDrawnUnderAnOpaqueCoverOfTheWholeScreen) {
  addBox(root, {0, 0, 190, 100}, {1, 0, 0});
  Rectangle& cover = addBox(root, {-10, -10, 210, 110}, {0, 1, 0});
  renderer.draw(drawable);
  // Not even the cover costs a call, yet the picture is green.
  EXPECT_EQ(renderer.drawCalls(), 0);
  EXPECT_THAT(windowPixel(50, 50), looksLike(greenPixel));
  // Row 10 is in the upper bar, which the cover must not colour although it reaches past the
  // screen.
  EXPECT_THAT(windowPixel(50, 10), looksLike(blackPixel));

  // The cover now starts at 40 units, which is column 20, so column 10 shows the red box again and
  // it can no longer be left out.
  cover.x += 50;
  renderer.draw(drawable);
  EXPECT_THAT(windowPixel(10, 50), looksLike(redPixel));
}

TEST_F(Rendering, WhatAnOpaqueStripWillHideIsLeftOutBothOnScreenAndInACapture) {
  struct Case {
    Rect cover;
    Rect rest;  ///< In the picture's pixels, at half the content's size.
  };
  // The first cover starts at 120.5 units, or 60.25 pixels. Column 60 is only partly hidden, so
  // the image below is still needed up to 61. The second starts at 70 units, which is exactly row
  // 35.
  for (const auto& [cover, rest] :
       {Case{{120.5, -10, 210, 110}, {0, 0, 61, 50}}, Case{{-10, 70, 210, 110}, {0, 0, 100, 35}}}) {
    SCOPED_TRACE(testing::Message() << cover.left << ", " << cover.top);
    root.removeChildren();
    save("red.png", Bitmap::filled(20, 10, redPixel));
    root.add<Image>("red.png", Size{200, 100}).setPosition({100, 50});
    addBox(root, cover, {0, 1, 0});
    const DrawList list = Painter::record(platform.stage, {0, 0, 200, 100}, {100, 50});
    ASSERT_FALSE(list.commands.empty());
    // The image was added first, so its batch leads the list, and within is the part of it that is
    // still drawn.
    EXPECT_EQ(std::get<Batch>(list.commands.front()).within, rest);

    const auto corners = [&](int inset) {
      const int left = static_cast<int>(rest.left) + inset;
      // Right and bottom are exclusive, so the last column is one less. With an inset of 1 the
      // first case looks at columns 1 and 59 and stays off column 60, where the colours mix.
      const int top = static_cast<int>(rest.top) + inset;
      const int right = static_cast<int>(rest.right) - 1 - inset;
      const int bottom = static_cast<int>(rest.bottom) - 1 - inset;
      return std::array<std::pair<int, int>, 4>{
          {{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
    };
    // Between bars, the window counts its rows from the bottom.
    renderer.draw(drawable);
    for (const auto& [x, y] : corners(1)) {
      EXPECT_THAT(windowPixel(x, y + 25), looksLike(redPixel)) << x << ", " << y;
    }
    const Bitmap picture = renderer.capture();
    // The capture can be larger than the picture in the window; one that is 200 pixels wide gives
    // a scale of 2.
    const int scale = picture.width / 100;
    for (const auto& [x, y] : corners(1)) {
      EXPECT_THAT(picture.at(x * scale, y * scale), looksLike(redPixel)) << x << ", " << y;
    }
    EXPECT_THAT(picture.at(picture.width - 2, picture.height - 2), looksLike(greenPixel));
  }
}

TEST_F(Rendering, AWindowOfAnotherShapeGetsBars) {
  platform.stage.background = {0, 0, 1};
  // The snapshot is far larger than the screen, so it would spill into the bars if it were not cut
  // to the picture. Rows 24 and 75 are the bar pixels next to the picture.
  Snapshot& snapshot = root.add<Snapshot>(Size{900, 900});
  snapshot.alpha = 0.5;
  addBox(snapshot, {-100, -100, 100, 50}, {1, 0, 0});

  ASSERT_TRUE(renderer.draw(drawable));
  EXPECT_THAT(windowPixel(10, 24), looksLike(blackPixel));
  EXPECT_THAT(windowPixel(10, 25), looksLike(128, 0, 127));
  EXPECT_THAT(windowPixel(10, 74), looksLike(bluePixel));
  EXPECT_THAT(windowPixel(10, 75), looksLike(blackPixel));
}

TEST_F(Rendering, DrawsAgainOnlyWhenSomethingSeenHasChanged) {
  Rectangle& seen = addBox(root, {0, 0, 10, 10});
  // This box is far off the screen, so moving it must not cause a new picture.
  Rectangle& far = addBox(root, {72000, 0, 72010, 10});
  const auto video = Texture::fromPixels(Bitmap::filled(2, 2, redPixel));
  root.add<Custom>([&](Painter& painter) { painter.drawQuad({video}, {100, 0, 200, 100}); });
  EXPECT_TRUE(renderer.draw(drawable));
  far.x += 5;
  EXPECT_FALSE(renderer.draw(drawable));
  // The second argument forces a draw although nothing has changed.
  EXPECT_TRUE(renderer.draw(drawable, true));

  // The two brightness steps check that a new value counts, and not only that an effect was added.
  // The first step moves the box by just an eighth of a pixel. The last one also changes the size
  // of the video.
  const std::function<void()> changes[] = {
      [&] { seen.x += 0.25; },
      [&] { seen.effect = Brightness{-0.1}; },
      [&] { seen.effect = Brightness{-0.2}; },
      [&] { platform.stage.background = white; },
      [&] { video->setPixels(Bitmap::filled(4, 2, greenPixel)); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_TRUE(renderer.draw(drawable));
    // The second draw must find nothing to do, which shows that the change was taken in once.
    EXPECT_FALSE(renderer.draw(drawable));
  }
  EXPECT_THAT(windowPixel(75, 50), looksLike(greenPixel));
  EXPECT_TRUE(renderer.draw({100, 90}));
}

TEST_F(Rendering, FramesOfOneSheetTakeOneCallEvenInContainers) {
  const ImageSheet sheet = trimmedSheet();
  for (int i = 0; i < 50; ++i) {
    Container& window = root.add<Container>(Size{30, 30});
    window.setPosition({4.0 * i, 50});
    // Position, rotation and colour differ from window to window, and none of them may split the
    // batch as long as the texture is the same.
    window.rotation = 10 * i;
    window.add<Image>(sheet, 1).fill = Color::grey(i / 50.0, 0.5);
  }
  renderer.draw(drawable);
  EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Rendering, LightAddsUp) {
  platform.stage.background = {0.2, 0.4, 0.8};
  root.add<Custom>([](Painter& painter) {
    painter.drawQuad({.color = {1, 0, 1, 0.4}, .blend = Blend::additive}, {0, 0, 9, 9});
  });
  // Red is 51 + 102 = 153, green stays at 102, and blue would be 204 + 102 = 306 and stops at 255.
  EXPECT_THAT(renderer.capture().at(5, 5), looksLike(153, 102, 255));
}

TEST_F(Rendering, WhatIsLiftedLiesBetweenTheTreeAndTheOverlay) {
  platform.stage.sceneLayer()
      .add<Custom>([](Painter& painter) {
        // In the node's place this covers 20 to 60 units. It shows from 20 to 40: above the white
        // box, though that is in the tree too, and below the green one in the overlay.
        painter.drawAbove({.color = {1, 0, 0}}, {0, 0, 40, 40});
      })
      .x = 20;
  addBox(root, {0, 0, 200, 100});
  addBox(platform.stage.overlay(), {40, 0, 200, 100}, {0, 1, 0});

  const Bitmap picture = renderer.capture();
  EXPECT_THAT(picture.at(10, 10), looksLike(whitePixel));
  EXPECT_THAT(picture.at(30, 10), looksLike(redPixel));
  EXPECT_THAT(picture.at(50, 10), looksLike(greenPixel));
}

}  // namespace
}  // namespace jumblix
