/*
 * Checks how a character's view is put together and what survives when its room, size, clothes or
 * colour change. Tests enter a room, apply a change and inspect the node tree: child order for
 * layering, names, scales, and handles that go empty when a node is destroyed. Others watch what
 * stays loaded, count leftover nodes, timers and tweens, or follow a tap through the callbacks of
 * the room. A size change often takes effect in two stages, first in the character data and then
 * by bringToSize on the view.
 */
#include "foundation/physics/bodies.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"
#include "rig/actions/idle.hpp"
#include "rig/rig_test.hpp"
#include "rig/view/hand_patch.hpp"
#include "rig/view/posing.hpp"

namespace jumblix {
namespace {

using enum CharID;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using ViewTest = RigTest;

// Children are listed from back to front, so the order of the names is the order of painting and
// the last one lies in front.
std::vector<std::string> namesIn(const Group& group) {
  std::vector<std::string> names;
  for (const auto& child : group.children()) names.push_back(child->myName);
  return names;
}

double brightnessOf(const Graphic& graphic) {
  // A graphic without an effect, or with one of another kind, counts as 0.
  const auto* effect = std::get_if<Brightness>(&graphic.effect);
  return effect ? effect->intensity : 0;
}

int countNodes(const Node& node) {
  // Starts at 1 for the node itself; a node that is no group adds nothing more.
  int count = 1;
  if (const Group* group = node.asGroup()) {
    for (const auto& child : group->children()) count += countNodes(*child);
  }
  return count;
}

const Emitter* burstIn(const Group& group) {
  // Children are numbered from 1, so this is the front one, and the group must not be empty. The
  // answer is null when that child is no emitter.
  return dynamic_cast<const Emitter*>(&group.child(group.numChildren()));
}

TEST_F(ViewTest, EveryoneCanWearEverythingAtEverySizeInBothViews) {
  for (const CharID id : allCharIDs) {
    for (const SizeClass size : allSizeClasses) {
      enter(RoomID::sports, {id, size});
      for (CharView* view : {&parentChar->front(), parentChar->right()}) {
        for (int cloth = 6; cloth >= 1; --cloth) {
          view->clothes.createTop(cloth);
          view->clothes.createPants(cloth);
          // The feet stand on the origin, give or take a sole.
          EXPECT_NEAR(view->localBounds()->bottom, 0, 40) << charNum(id) << " " << cloth;
        }
      }
      step();
    }
  }
  EXPECT_THAT(journaled(Journal::Type::log), Each(Not(HasSubstr("WARNING"))));
}

// Builds its own studio twice, with different screen sizes, and so cannot use the fixture, whose
// studio has fixed options. The fixture's closing checks of the journal do not run here.
TEST(HalfSizeArt, GivesTheSameFigure) {
  const auto figure = [](PixelSize pixels) {
    RuntimeOptions options = headlessOptions();
    options.profile.pixels = pixels;
    Studio studio(options);
    const CharView& view = studio.enter(RoomID::sports, {char1, SizeClass::large});
    // The bounds are copied out, because the studio and its nodes end with this function.
    return std::array{*view.localBounds(), *view.face().localBounds(),
                      *view.parts.arms.left.botGr->localBounds()};
  };
  const auto full = figure({2048, 1536});
  const auto half = figure({1024, 768});
  for (std::size_t i = 0; i < full.size(); ++i) {
    EXPECT_NEAR(half[i].left, full[i].left, 3) << i;
    EXPECT_NEAR(half[i].top, full[i].top, 3) << i;
  }
}

TEST_F(ViewTest, LimbsAndHeadLieInTheirLayers) {
  const Skeleton& child = enter(RoomID::sports).parts;
  // In the front view both arms lie behind the torso. In the side view one leg lies behind the
  // body and the other before it.
  EXPECT_THAT(namesIn(*child.bodyGr), ElementsAre("arm1", "arm2", "headNeckGrBack", "torsoGrBack",
                                                  "headNeckGr", "torsoGr", "headNeckGrFront"));
  EXPECT_THAT(namesIn(*parentChar->right()->parts.inside),
              ElementsAre("bodyGrOutBack", "leg2", "bodyGrOut", "leg1", "bodyGrOutFront"));

  EXPECT_THAT(namesIn(*child.bodyGrOut), ElementsAre("bodyGr", "pelvisGr", "bodyGrFront"));

  const Skeleton& crocodile = enter(RoomID::sports, {char4}).parts;
  EXPECT_THAT(namesIn(*crocodile.bodyGrOut),
              ElementsAre("tail", "bodyGr", "pelvisGr", "bodyGrFront"))
      << "the tail lies behind both arms";
  // The crocodile's lower arms have parts in front of its torso, although the tail lies at the
  // very back.
  EXPECT_THAT(namesIn(*crocodile.bodyGrFront),
              ElementsAre("torsoGrFront", "headNeckGrFront", "arm1.forBot", "arm2.forBot"));
  EXPECT_THAT(namesIn(*crocodile.headGrFront), ElementsAre("faceSkin", "face"));
}

TEST_F(ViewTest, EachRoomGetsTheViewsAndTheFaceThatItNeeds) {
  // Handles and not references, as the rooms entered further down destroy these views, and an
  // empty handle is what shows it.
  const Handle<CharView> front = enter(RoomID::sports);
  const Handle<CharView> side = parentChar->right();
  EXPECT_EQ(front->position(), (Point{1024, 1486}));
  EXPECT_EQ(front->absc, 0.6);
  EXPECT_FALSE(side->visible);

  front->x = 300;
  fs_idle(*front);
  // The side view takes over the place of the front one, which is hidden and loses its clip.
  EXPECT_EQ(&parentChar->setActive(Posture::side), side.get());
  EXPECT_EQ(side->x, 300);
  EXPECT_FALSE(front->visible || front->curAnim());

  EXPECT_EQ(&enter(RoomID::dressing), front.get());
  EXPECT_TRUE(front->shown());
  // The dressing room keeps the side view but takes its face away; the next sport gives it back.
  // The kitchen removes the view together with its shadow.
  EXPECT_FALSE(side->visible || side->hasFace());
  enter(RoomID::sports);
  EXPECT_TRUE(side->hasFace());

  const Handle<CharShadow> sideShadow = side->shadow();
  enter(RoomID::kitchen);
  EXPECT_FALSE(side || sideShadow);
  EXPECT_EQ(front->xScale, 1);
  EXPECT_TRUE(front->face().isCorrect(FaceSize::large));

  enter(RoomID::dressing, {char4});
  EXPECT_FALSE(front);
}

TEST_F(ViewTest, GoingRoundTheRoomsLeavesNothingBehind) {
  // Every round ends with the same character in the same room, so equal counts mean that nothing
  // has piled up. The first round is the yardstick, since whatever is made once and kept is
  // already there after it.
  const auto round = [this] {
    for (const CharID id : {char2, char8}) {
      for (const RoomID room : {RoomID::sports, RoomID::dressing, RoomID::kitchen}) {
        fs_idle(enter(room, {id}));
        step(3);
      }
    }
    return std::array{countNodes(platform.stage.tree()), platform.timers.count(),
                      platform.tweens.count(), platform.frames.count()};
  };
  const auto first = round();
  EXPECT_EQ(round(), first);
}

TEST_F(ViewTest, OnlyTheSheetsThatAChangeOfSizeCanNeedStayLoaded) {
  const auto loaded = [this] {
    std::string sheets;
    for (const char* sheet : {"front_s", "front_m", "front_l", "side_s", "side_m", "side_l"}) {
      // Each name found is followed by a space, hence the trailing space in the expected strings.
      if (dressingData.isLoaded(std::string("s_char7_skin_") + sheet)) (sheets += sheet) += ' ';
    }
    return sheets;
  };
  enter(RoomID::kitchen, {.size = SizeClass::medium});
  // From medium, the kitchen can make the character grow, so the large front sheet is kept. A
  // sport can make it shrink and has two views, so both small sheets are kept; the dressing room
  // keeps none.
  EXPECT_EQ(loaded(), "front_l ");
  enter(RoomID::sports, {.size = SizeClass::medium});
  EXPECT_EQ(loaded(), "front_s side_s ");
  enter(RoomID::dressing, {.size = SizeClass::medium});
  EXPECT_EQ(loaded(), "");
}

TEST_F(ViewTest, TheLockerListsTopsThenPantsAndAnUnknownGarmentGivesTheFirst) {
  CharView& view = enter(RoomID::dressing);
  const std::vector<ClosetItem> items = dressingData.getClosetData();
  // Six tops come first and six pants after them, so index 3 is a top and 11 the last of the
  // pants.
  ASSERT_EQ(items.size(), 12U);
  EXPECT_EQ(items[0].picture.id, "char7_shirt1");
  EXPECT_EQ(items[11].picture.id, "char7_pant6");
  EXPECT_GT(dressingData.getGraphic(*roomGroup, items[3].picture).width(), 0);

  view.clothes.createTop(99);
  // The view remembers the number asked for, although the clothes data for it falls back to
  // garment 1.
  EXPECT_EQ(view.clothes.topsId(), 99);
  EXPECT_EQ(dressingData.getClothesData(Posture::front, ClothesArea::tops).id, 1);
}

TEST_F(ViewTest, TheNextCharactersLockerPicturesAreBroughtAheadAndServeItWhenItComes) {
  enter(RoomID::dressing);
  dressingData.prepareFor(char4);
  // A weak pointer, so that the test does not itself keep the texture alive; it would expire if
  // the texture were dropped and loaded anew.
  std::weak_ptr<Texture> prepared;
  for (const auto& texture : platform.textures.wanted()) {
    if (texture->path().find("char4/closet") != std::string::npos) prepared = texture;
  }
  ASSERT_FALSE(prepared.expired());

  // The current character has to change before init, which reads the locker of whoever is current.
  gameData.setCurCharID(charNum(char4));
  dressingData.init();
  EXPECT_FALSE(prepared.expired()) << "it is not loaded anew";
  EXPECT_EQ(dressingData.getClosetData().front().picture.id, "char4_shirt1");
}

TEST_F(ViewTest, GrowingInTheKitchenBurstsAtTheHeadAndWobblesAllButTheLegs) {
  CharView& view = enter(RoomID::kitchen);
  view.setFace({.seq = Expr::chewShort, .onComplete = done()});
  characterData.changeWeight(char7, 1, WeightChange::up);
  // The new weight alone shows nothing; the burst comes with bringToSize.
  EXPECT_FALSE(burstIn(*roomGroup));

  bringToSize(SizeClass::medium);
  EXPECT_EQ(view.skin.handPng(Limb::right).describe().frame, "m_hand");
  EXPECT_THAT(namesIn(*view.parts.headGr), ElementsAre("faceSkin", "face"));
  ASSERT_TRUE(burstIn(*roomGroup));
  // The burst starts 1700 above the view's origin. The torso is already at 0.9, the beginning of
  // its wobble, while the legs keep their size.
  EXPECT_EQ(burstIn(*roomGroup)->y, view.y - 1700);
  EXPECT_EQ(view.parts.torsoGr->xScale, 0.9);
  EXPECT_EQ(view.parts.legs.right.whole->xScale, 1);

  // Called in the middle of the wobble: stopping the transitions must not leave the parts at 0.9.
  stopAllCharTransitions(view);
  wait(2300ms);
  for (const PartList list : {PartList::armLeft, PartList::torsoGr, PartList::headNeckGr}) {
    for (const auto& group : view.parts.list(list)) EXPECT_EQ(group->xScale, 1);
  }
  EXPECT_FALSE(burstIn(*roomGroup));
  EXPECT_EQ(completions, 1) << "the face chews on through the change";
}

TEST_F(ViewTest, ShrinkingInASportRebuildsTheHiddenViewAtTheNextLoad) {
  CharView& side = enter(RoomID::sports, {char2, SizeClass::large, Posture::side});
  // Set before the change of size, which reads it: the arms are left out of the wobble and the
  // burst is turned by 90.
  character.setWeightWobbleParams({.skip = {WobbleFamily::arms}, .particleRot = 90});
  bringToSize(SizeClass::medium);
  bringToSize(SizeClass::small);
  EXPECT_EQ(side.skin.size(), SizeClass::small);
  EXPECT_EQ(side.parts.legs.left.whole->xScale, 1.1);
  EXPECT_EQ(side.parts.arms.left.whole->xScale, 1);
  EXPECT_EQ(burstIn(*roomGroup)->rotation, 90);

  CharView& front = parentChar->front();
  // The hidden view still has its old size after two changes. Loading the character again rebuilds
  // it as small, without a wobble.
  EXPECT_EQ(front.skin.size(), SizeClass::large);
  character.loadCharacter({.group = roomGroup.get()});
  EXPECT_EQ(front.skin.handPng(Limb::left).describe().frame, "s_hand");
  EXPECT_EQ(front.parts.torsoGr->xScale, 1);
  EXPECT_EQ(front.parts.arms.right.whole->rotation, 8);
}

TEST_F(ViewTest, GlovesStayInFrontAndHiddenDetailsHiddenWhenTheTopIsRebuilt) {
  CharView& view = enter(RoomID::kitchen);
  Group& forearm = *view.parts.arms.right.botGr;
  int top = 1;
  // Looks for the first top with a detail on the right forearm, beginning with the one already
  // worn. Running past top 6 fails the test.
  for (; !forearm.find("bot_right_detail"); view.clothes.createTop(++top)) ASSERT_LE(top, 6);
  view.clothes.keepInFront(forearm.addGroup("glove"));
  view.clothes.toggleArmDetail(Limb::right, false);
  view.clothes.onUpdateCustom.left = done();

  bringToSize(SizeClass::large);
  // The rebuilt sleeve is added anew, so the glove has to be brought to the front again to remain
  // the last child.
  EXPECT_EQ(namesIn(forearm).back(), "glove");
  EXPECT_FALSE(forearm.find("bot_right_detail")->visible);
  EXPECT_EQ(completions, 1);

  // A rebuild keeps the detail hidden, but a reset brings it back.
  view.resetCharacter();
  EXPECT_TRUE(forearm.find("bot_right_detail")->visible);
}

TEST_F(ViewTest, RotationsAreHeldByGirthByAHoodAndByTheExercise) {
  // Without a duration the turn applies at once, so the angle can be read straight back, after the
  // limits have acted on it.
  const auto turned = [](CharView& view, PartList list, double rot) {
    rotateList(view, list, {.rot = rot});
    return view.parts.list(list).back()->rotation;
  };
  CharView& stout = enter(RoomID::sports, {char4, SizeClass::large});
  stout.vars.rotLimits.armR.max = 138;
  // The large body holds the right arm at 40 or more, and the maximum set above cuts 170 to 138.
  // The left arm mirrors this: 60 becomes -40.
  EXPECT_EQ(turned(stout, PartList::armRight, 0), 40);
  EXPECT_EQ(turned(stout, PartList::armRight, 170), 138);
  EXPECT_EQ(turned(stout, PartList::armLeft, 60), -40);

  CharView& slim = enter(RoomID::dressing, {char7});
  EXPECT_EQ(turned(slim, PartList::armRight, 0), 0);
  for (const ClosetItem& item : dressingData.getClosetData()) {
    if (item.area != ClothesArea::tops) continue;
    slim.clothes.createTop(item.clothId);
    // A hood stops the head at 28; without one the full 30 is allowed.
    EXPECT_EQ(turned(slim, PartList::headGr, 30), item.picture.hasHood ? 28 : 30);
  }
}

TEST_F(ViewTest, AListTweensAsOneAndCompletesOnce) {
  CharView& view = enter(RoomID::kitchen);
  // The list covers more than one group, headGrFront among them. One call at the end is wanted,
  // not one for each group, and by then the front part must have reached 5 as well.
  rotateList(view, PartList::headGr,
             {.rot = 5, .dur = 100ms, .onComplete = {life, [&] {
                                                       ++completions;
                                                       EXPECT_EQ(view.parts.headGrFront->rotation,
                                                                 5);
                                                     }}});
  wait(300ms);
  EXPECT_EQ(completions, 1);
}

TEST_F(ViewTest, ATapStepsTheSkinColourWithoutSavingAndTellsTheRoomWhere) {
  CharView& view = enter(RoomID::dressing, {char2});
  const Point head = view.face().eyes().localToContent();
  tap(head);
  // A tap without the room's permission leaves the colour at 3.
  EXPECT_EQ(view.record().skinColor, 3) << "the room has not allowed it";

  std::vector<std::string> heard;
  view.vars.getAllowTapOnChar = {life, [] { return true; }};
  view.vars.onChangeCharColor = {
      life, [&](int index, bool byFinger) {
        heard.push_back(std::to_string(index) + (byFinger ? "" : " help"));
      }};
  view.vars.reactOnTap = {life, [&](bool /*colorChanged*/, ReactArea area) {
                            heard.emplace_back(area == ReactArea::head ? "head" : "body");
                          }};
  const std::size_t saves = journaled(Journal::Type::save).size();
  tap(head);
  tap(view.parts.bodyGr->localToContent());
  // Two steps back without a finger: from 1 through 4 to 3, as four colours go round. No place is
  // given, so reactOnTap is not called.
  view.onTap(std::nullopt, -2);
  // The colour is reported before the place of the tap. From 3 the taps lead to 4 and then round
  // to 1.
  EXPECT_THAT(heard, ElementsAre("4", "head", "1", "body", "3 help"));
  EXPECT_EQ(journaled(Journal::Type::save).size(), saves);

  view.onTap(std::nullopt);
  EXPECT_EQ(view.skin.faceSkin().fill, skinColorAt(4));
}

TEST_F(ViewTest, HandPatchesLookLikeTheHandsThatTheyReplace) {
  for (const CharID id : allCharIDs) {
    CharView& view = enterSideways(id);
    for (const Limb limb : bothLimbs) {
      const Image& patch = createHandPatch(view, *roomGroup, {limb, HandPatchType::frontOut});
      EXPECT_EQ(patch.fill, view.skin.handPng(limb).fill);
      EXPECT_EQ(brightnessOf(patch), brightnessOf(view.skin.handPng(limb)));
      // The patch stands in for the hand, so the real one is hidden until a reset shows it again.
      EXPECT_FALSE(view.parts.arms[limb].handGr->visible);
    }
    // The two hands are shaded differently. Characters 4 and 5 have no shading on the right one,
    // so a patch with fixed values would not match them.
    EXPECT_EQ(brightnessOf(view.skin.handPng(Limb::left)), -0.03);
    EXPECT_EQ(brightnessOf(view.skin.handPng(Limb::right)), id == char4 || id == char5 ? 0 : 0.022);
    view.resetCharacter();
    EXPECT_TRUE(view.parts.arms.left.handGr->visible);
  }
}

/// Every change of sport resets both views, and most of them never had a body.
TEST_F(ViewTest, AResetTakesTheBodyAwayAndIsQuietWithoutOne) {
  CharView& view = enter(RoomID::sports);
  addPhBody(view, {.shape = PolygonShape{{{-100, 0}, {100, 0}, {100, -600}, {-100, -600}}}});
  view.resetCharacter();
  EXPECT_FALSE(view.body());

  // The second reset finds no body to remove and must not write about it to the log.
  view.resetCharacter();
  EXPECT_THAT(journaled(Journal::Type::log), Each(Not(HasSubstr("physics body"))));
}

TEST_F(ViewTest, TheShadowGoesBehindItsViewAndHidesWithAResetOfThePose) {
  CharView& view = enter(RoomID::dressing);
  CharShadow& shadow = view.shadow();
  shadow.initShadow({.group = roomGroup.get(), .x = 10, .xScRatio = 2});
  // A lower place in the group is painted earlier, so the shadow lies beneath its view.
  EXPECT_LT(roomGroup->placeOf(shadow), roomGroup->placeOf(view));
  EXPECT_TRUE(shadow.shown());
  // The ratio of 2 widens x alone: 0.6 * 2 = 1.2, while y stays at 0.6.
  EXPECT_DOUBLE_EQ(shadow.inside().xScale, 1.2);
  EXPECT_DOUBLE_EQ(shadow.inside().yScale, 0.6);

  view.clips.stopAnim();
  EXPECT_FALSE(shadow.shown());
}

}  // namespace
}  // namespace jumblix
