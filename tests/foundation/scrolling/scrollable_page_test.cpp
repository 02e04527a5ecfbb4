/*
 * Drives a pager through swipes and page requests and reads the result from its x, its pieces and
 * the journal. Pages lie 1000 apart, so page 2 shows when the pager's x is -1000. Page changes are
 * animated unless asked to be instant, which is why the tests wait a second before they look at
 * the final place.
 */
#include "foundation/scrolling/scrollable_page.hpp"

#include <gmock/gmock.h>

#include "foundation/box.hpp"
#include "foundation/own_resources.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "foundation/touch/listeners.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;

// OwnResources has to stay the first base: bases are built in order, so the folder exists before
// the foundation is configured with its path, and goes after it.
class Paging : protected OwnResources, public FoundationTest {
protected:
  Paging() : FoundationTest(inUse()) {}

  ScrollablePage& makePager(PagerParams params) {
    ScrollablePage& pager = createScrollablePage(root, std::move(params));
    pager.dots = createPageScrollDots(root, {.total = 4, .isCarousel = true});
    addTouchListener(pager);
    return pager;
  }

  // The last move is lastStep long, which sets the speed at release. With -250 and -25 the finger
  // goes from 600 to 375, then to 350, and lifts there.
  void swipe(double distance, double lastStep) {
    down({600, 500});
    move({600 + distance - lastStep, 500});
    move({600 + distance, 500});
    up({600 + distance, 500});
  }

  static std::vector<double> pagesOfPieces(const ScrollablePage& pager) {
    std::vector<double> pages;
    for (const auto& piece : pager.getPieces()) pages.push_back(piece->x / 1000 + 1);
    return pages;
  }
};

TEST_F(Paging, ASlowReleaseHasToGoFurtherToFlip) {
  const ScrollablePage& pager = makePager({.totalPages = 3});
  const struct {
    double distance, lastStep, x;
  } swipes[] = {
      {-250, -10, 0}, {-250, -25, -1000}, {-310, -10, -2000}, {-400, -50, -2000}, {250, 25, -1000}};
  // Each swipe starts from where the last one ended. A distance of -250 flips with a last step of
  // -25 but not of -10; at -310 the slow one flips too. The fourth is already on the last page and
  // stays.
  for (const auto& [distance, lastStep, x] : swipes) {
    swipe(distance, lastStep);
    wait(1s);
    EXPECT_EQ(pager.x, x);
  }
}

TEST_F(Paging, ADragPastTheMaximumEndsByItselfAndTheNextMustWait) {
  const ScrollablePage& pager =
      makePager({.totalPages = 4, .isCarousel = true, .maxDragDist = 400});
  down({900, 500});
  move({450, 500});
  move({440, 500});
  // The finger is still down here: 450 went past the maximum of 400, so the page has flipped
  // without a release. The swipe that follows at once is ignored, which leaves x at -1000.
  EXPECT_EQ(pager.getCurrIndex(), 2);
  swipe(-350, -50);
  wait(1s);
  EXPECT_EQ(pager.x, -1000);
}

TEST_F(Paging, ACarouselMovesItsFarPieceRound) {
  EXPECT_THAT(pagesOfPieces(makePager({.totalPages = 5, .isCarousel = true})),
              ElementsAre(1, 2, 3, -1, 0));
  EXPECT_THAT(pagesOfPieces(makePager({.totalPages = 7, .isCarousel = true})),
              ElementsAre(1, 2, 3, -3, -2, -1, 0));

  ScrollablePage& pager = makePager({.totalPages = 4, .isCarousel = true});
  pager.gotoPage({.num = 2, .instant = true});
  EXPECT_THAT(pagesOfPieces(pager), ElementsAre(1, 2, 3, 0));
  pager.gotoPage({.num = 1});
  pager.gotoPage({.num = 0});
  wait(1s);
  // Going back to page 0 has carried the second and third pieces round to -2 and -1, so there are
  // pages to the left again. Page 0 is the fourth page by its wrapped index.
  EXPECT_THAT(pagesOfPieces(pager), ElementsAre(1, -2, -1, 0));
  EXPECT_EQ(pager.getWrappedIndex(), 4);
  EXPECT_EQ(pager.getCurrentPiece().localToContent().x, 0);
  EXPECT_EQ(pager.dots->child(5).x, pager.dots->child(4).x);
}

TEST_F(Paging, APageChangeSoundsOnceAndFadesTheArrowAtTheEnd) {
  addSound("flip.wav", 100ms);
  ScrollablePage& pager = makePager({.totalPages = 3, .soundID = {life, [] { return "flip"; }}});
  soundsTableOf(services, pager).loadSounds("", {{"flip", "flip.wav"}});
  pager.arrowL = {addBox(root)};
  pager.arrowR = {addBox(root)};

  pager.gotoPage({.num = 2});
  step();
  // Page 5 is held to 3, the last one. This request comes one frame after the first, and the two
  // together make one sound.
  pager.gotoPage({.num = 5});
  wait(1s);
  EXPECT_EQ(pager.x, -2000);
  EXPECT_EQ(journaled(Journal::Type::sound).size(), 1U);
  EXPECT_EQ(Point(pager.arrowL.node->alpha, pager.arrowR.node->alpha), Point(1, 0));
}

TEST_F(Paging, WithoutPagesThereIsNothingToFlip) {
  ScrollablePage& pager = createScrollablePage(root, {.totalPages = 0, .isCarousel = true});
  pager.dots = createPageScrollDots(root, {.total = 1, .isCarousel = true});
  pager.gotoPage({.num = 2});
  // Neither count can be negative, so a sum of 0 means that the pager has no pieces and a total of
  // 1 draws no dots.
  EXPECT_EQ(pager.numChildren() + pager.dots->numChildren(), 0);
}

}  // namespace
}  // namespace jumblix
