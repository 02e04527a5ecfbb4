/*
 * Holds each expression as a compile-time Pose, which the frame lists use as keys and
 * paintFriendlyFace() shows as it stands. A member left out keeps its default, 0 except for a
 * width of .8, and the named ones must follow the order of Pose or the code will not compile. The
 * painters switch parts on at fixed limits, such as teeth at a clench above .5 or a flame at a
 * heat above .9, so a small change here can add or remove a whole part.
 */
#pragma once

#include "content/characters/faces/pose.hpp"

// The key drawings of every face. A name that ends in 2 is the other end of a repeated movement.

namespace jumblix::content::poses {

// clang-format off
inline constexpr Pose rest{.browLift = .15, .width = .85, .curve = 1};
// Shares its mouth with rest, so only the lids and brows move between the two.
inline constexpr Pose blink{.lid = 1, .width = .85, .curve = 1};
inline constexpr Pose content{.lid = 1, .joy = 1, .browLift = .3, .width = .85, .curve = 1, .blush = .5};
// An opening of .5 already removes the smile creases, and with curve 1 it makes the dog's tongue
// loll.
inline constexpr Pose smile{.lid = -.2, .squint = .28, .dilate = .45, .browLift = .45,
    .width = .95, .open = .5, .curve = 1, .teeth = 1, .blush = .4};
// A width above 1 goes past the broad smile in HeadGeometry: a half width of 86 becomes about 93.
inline constexpr Pose cheer{.lid = -.6, .squint = .25, .dilate = .8, .browLift = 1, .browTilt = -.15,
    .width = 1.08, .open = .9, .curve = 1, .teeth = 1, .blush = .9};
// Full pucker takes the curve out of the lips and splits the opening evenly above and below.
inline constexpr Pose oh{.lid = -.6, .dilate = .5, .browLift = 1, .browTilt = -.2,
    .width = .42, .open = .68, .pucker = 1, .blush = .2};

// Liking
inline constexpr Pose delight{.lid = 1, .joy = 1, .browLift = .8, .browTilt = -.2,
    .width = 1.08, .open = .8, .curve = 1, .teeth = 1, .blush = 1};
// The mouth stays shut, since the licking tongue needs no gap. In yum2 only skew and tongueX
// change sides.
inline constexpr Pose yum{.lid = 1, .joy = 1, .browLift = .6, .browTilt = -.2,
    .width = .95, .curve = 1, .skew = -.15, .lick = 1, .tongueX = -.6, .blush = 1};
inline constexpr Pose yum2{.lid = 1, .joy = 1, .browLift = .6, .browTilt = -.2,
    .width = .95, .curve = 1, .skew = .15, .lick = 1, .tongueX = .6, .blush = 1};
inline constexpr Pose love{.hearts = .82, .browLift = .9, .browTilt = -.25,
    .width = 1.02, .open = .7, .curve = 1, .teeth = 1, .blush = 1};
inline constexpr Pose love2{.hearts = 1, .browLift = 1, .browTilt = -.25,
    .width = 1.06, .open = .82, .curve = 1, .teeth = 1, .blush = 1};

// Making up one's mind
inline constexpr Pose ponder{.lid = -.25, .gazeX = -.75, .gazeY = -.6, .browLift = .3, .browSkew = .7,
    .width = .5, .curve = .05, .skew = -.4, .shift = -.5};
// Mirrors ponder: gazeX, browSkew, skew and shift change sign and the rest is equal.
inline constexpr Pose ponder2{.lid = -.25, .gazeX = .75, .gazeY = -.6, .browLift = .3, .browSkew = -.7,
    .width = .5, .curve = .05, .skew = .4, .shift = .5};
inline constexpr Pose meh{.lid = .32, .gazeX = .8, .gazeY = .1, .browSkew = .6,
    .width = .62, .curve = -.15, .skew = .35, .shift = .3};

// Disgust
inline constexpr Pose doubt{.lid = .15, .lidTilt = .2, .squint = .35, .gazeY = .2,
    .browLift = -.2, .browTilt = .3, .browSkew = .5, .width = .6, .curve = -.5, .wobble = .5, .nausea = .3};
inline constexpr Pose yuck{.lid = 1, .scrunch = 1, .browLift = -.5, .browTilt = .9,
    .width = .85, .open = .5, .curve = -1, .teeth = .7, .tongue = 1, .tongueX = -.12, .nausea = 1};
inline constexpr Pose yuck2{.lid = 1, .scrunch = 1, .browLift = -.6, .browTilt = 1,
    .width = .9, .open = .44, .curve = -1, .teeth = .7, .tongue = .85, .tongueX = .18, .nausea = 1};
// The wink closes the far eye by itself, so lid stays near 0 and the other eye remains open.
inline constexpr Pose queasy{.lid = .05, .lidTilt = -.6, .squint = .4, .wink = 1, .gazeX = -.4, .dilate = -.3,
    .browTilt = -.8, .browSkew = .5, .width = .9, .open = .46, .curve = -.9, .skew = .25, .wobble = .5,
    .tongue = .95, .tongueX = -.25, .nausea = 1};
inline constexpr Pose refusal{.lid = 1, .lidTilt = .5, .browLift = -.3, .browTilt = 1,
    .width = .6, .curve = -1, .shift = -.45, .puff = .3};
// Only shift differs from refusal, so the mouth swings from side to side; side views of the cat
// and dog ignore shift.
inline constexpr Pose refusal2{.lid = 1, .lidTilt = .5, .browLift = -.3, .browTilt = 1,
    .width = .6, .curve = -1, .shift = .45, .puff = .3};
// A puff from .45 up brings out the cheek curves, here at their full 25 units.
inline constexpr Pose mouthful{.lid = -.4, .dilate = -.5, .browLift = .4, .browTilt = -.8,
    .width = .45, .curve = -.4, .wobble = 1, .puff = 1, .nausea = .8};
// At this pucker the crocodile's teeth are gone and a child's lips gain colour.
inline constexpr Pose spit{.lid = 1, .scrunch = 1, .browLift = -.5, .browTilt = .9,
    .width = .5, .open = .5, .curve = -.3, .pucker = .8, .tongue = .6, .puff = .5, .nausea = .8};

// Too hot
inline constexpr Pose shock{.lid = -1, .dilate = -.9, .browLift = 1, .browTilt = -.5,
    .width = .45, .open = .4, .pucker = .8, .heat = .6};
// Heat at 1 turns the tongue its full burnt colour and lights the flame. In scalded2 both remain,
// and the shorter tongue tips the flame the other way.
inline constexpr Pose scalded{.lid = -.9, .lidTilt = -.4, .dilate = -.8, .browLift = .9, .browTilt = -1,
    .width = .85, .open = .85, .curve = -.5, .teeth = .7, .tongue = 1, .heat = 1, .sweat = .8, .tears = .8};
inline constexpr Pose scalded2{.lid = -.7, .lidTilt = -.4, .dilate = -.7, .browLift = .7, .browTilt = -1,
    .width = .92, .open = .62, .curve = -.6, .teeth = .7, .tongue = .8, .heat = 1, .sweat = 1, .tears = 1};

// Eating and drinking
inline constexpr Pose gape{.lid = -.15, .browLift = .9,
    .width = .92, .open = 1.1, .curve = .9, .pucker = .2, .teeth = .9, .blush = .3};
inline constexpr Pose chew{.browLift = .1, .width = .6, .curve = .75, .skew = -.2, .shift = -.3, .blush = .3, .puff = 1};
// The mouth opens here, unlike in chew and chew3, while puff stays above .45 so that the cheek
// curves remain, at 25 * .55 = 13.75 units.
inline constexpr Pose chew2{.browLift = .4, .width = .56, .open = .46, .curve = .55, .pucker = .35,
    .teeth = .8, .blush = .3, .puff = .55};
inline constexpr Pose chew3{.browLift = .1, .width = .6, .curve = .75, .skew = .2, .shift = .3, .blush = .3, .puff = 1};
inline constexpr Pose sip{.lid = .12, .gazeY = .75, .dilate = .3, .browLift = .6, .browTilt = -.2,
    .width = .22, .open = .28, .pucker = 1, .blush = .5, .puff = .7};

// Moods and effort
inline constexpr Pose weary{.lid = .36, .lidTilt = -.4, .gazeY = .35, .browTilt = -.5, .width = .55, .curve = -.25};
inline constexpr Pose bored{.lid = .45, .lidTilt = -.15, .gazeX = -.7, .gazeY = .3, .browLift = -.3, .browTilt = -.2,
    .width = .55, .curve = -.7, .skew = -.2, .shift = -.3};
inline constexpr Pose whoo{ .browLift = .8, .browTilt = -.3,
    .width = .36, .open = .52, .pucker = 1, .blush = .4};
inline constexpr Pose heldBreath{.lid = -.15, .browLift = 1, .width = .35, .curve = .4, .blush = .7, .puff = 1};
// A clench needs an opening to show: with open at 0 the inside, and so the teeth, would not be
// drawn.
inline constexpr Pose strain{.lid = 1, .scrunch = 1, .browLift = -.6, .browTilt = 1,
    .width = 1, .open = .48, .curve = -.25, .clench = 1, .blush = 1, .heat = .45, .sweat = .7};
inline constexpr Pose strain2{.lid = 1, .scrunch = 1, .browLift = -.8, .browTilt = 1,
    .width = 1.06, .open = .42, .curve = -.35, .skew = .15, .clench = 1, .blush = 1, .heat = .6, .sweat = .9};
// Worn out: heavy lids over eyes that sink, flat brows, and a round mouth that huffs.
inline constexpr Pose pant{.lid = .62, .lidTilt = -.3, .gazeY = .6, .browLift = -.3, .browTilt = -.3,
    .width = .5, .open = .6, .curve = -.3, .pucker = .55, .blush = 1, .sweat = .8};
// The pucker of .55 stays under the .6 above which a child's lips are coloured.
inline constexpr Pose pant2{.lid = .74, .lidTilt = -.3, .gazeY = .7, .browLift = -.4, .browTilt = -.3,
    .width = .52, .open = .4, .curve = -.35, .pucker = .55, .blush = 1, .sweat = 1};
// Hungry: wide, shining eyes turned up to the food it dreams of, and a tongue that licks its lips.
inline constexpr Pose plead{.lid = -.5, .lidTilt = -.2, .gazeY = -.6, .dilate = 1, .browLift = .8, .browTilt = -.45,
    .width = .42, .open = .3, .curve = .1, .pucker = .6};
inline constexpr Pose crave{.lid = -.5, .lidTilt = -.2, .gazeY = -.6, .dilate = 1, .browLift = .7, .browTilt = -.4,
    .width = .8, .curve = .65, .skew = -.2, .lick = 1, .tongueX = -.45, .drool = .6};
// Drool of .6 and then 1 scales the drop from .79 to 1.05, so it swells as the tongue crosses
// over.
inline constexpr Pose crave2{.lid = -.5, .lidTilt = -.2, .gazeY = -.6, .dilate = 1, .browLift = .7, .browTilt = -.4,
    .width = .8, .curve = .65, .skew = .2, .lick = 1, .tongueX = .45, .drool = 1};
// clang-format on

}  // namespace jumblix::content::poses
