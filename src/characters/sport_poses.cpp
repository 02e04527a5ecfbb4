/*
 * Holds the per-character corrections for sports as constant tables and hands out the row for a
 * given character. Lookups go through charIndex, so the position of a row is what ties it to a
 * character: character 7, for example, is the fifth row. Limb corrections are found by the sport's
 * name and may be empty, while the poses for props and hand patches have a function per sport.
 * Fields that a row leaves out take the defaults of their struct.
 */
#include "characters/sport_poses.hpp"

namespace jumblix {
namespace {

// The rows of every table are characters 1, 2, 4, 5, 7 and 8.

constexpr PerCharacter<SportPose> dipsLimbs{{
    {.armL = {.x = -15, .y = -12, .ySc = 0.9, .hideHand = true}},
    {.armL = {.hide = true}},
    {.armL = {.hide = true}},
    {.armL = {.hide = true}},
    {.armL = {.x = -30, .y = -5, .ySc = 0.85, .hideHand = true}},
    {.armL = {.x = -25, .y = 0, .ySc = 0.85, .hideBot = true}},
}};

// An empty row still has to stand in its place, or the characters after it would get a neighbour's
// pose. Here characters 1, 7 and 8 need nothing, and the others shift only the left arm.
constexpr PerCharacter<SportPose> ringsLimbs{{
    {},
    {.armL = {.x = -20}},
    {.armL = {.x = -23}},
    {.armL = {.x = -18}},
    {},
    {},
}};

// An absent arm and an absent coordinate both mean no change: character 5 moves both arms sideways
// and leaves their height alone, while character 7 also moves both by 40 in y.
constexpr PerCharacter<SportPose> ballLegRaisesLimbs{{
    {.armL = {.x = -30}},
    {},
    {.armL = {.x = -75}},
    {.armL = {.x = -50}, .armR = {.x = -20}},
    {.armL = {.x = -20, .y = 40}, .armR = {.x = 10, .y = 40}},
    {.armL = {.x = -30}, .armR = {.x = -30}},
}};

// Besides both arms, the bike turns two body groups, so these rows fill bodyGrOutRot and bodyGrRot
// as well. Where y is missing, as for character 2's left arm, it is left as it stands and not set
// to 0.
constexpr PerCharacter<SportPose> bikeLimbs{{
    {.armL = {.x = -118, .y = 10, .rot = -70, .botRot = -42},
     .armR = {.x = 22, .y = 5, .rot = -65, .botRot = -37},
     .bodyGrOutRot = 10,
     .bodyGrRot = 10},
    {.armL = {.x = -172, .rot = -70, .botRot = -24},
     .armR = {.x = 27, .y = 20, .rot = -65, .botRot = -19},
     .bodyGrOutRot = 10,
     .bodyGrRot = 11},
    {.armL = {.x = -218, .y = -20, .rot = -70, .botRot = -20},
     .armR = {.x = 15, .y = 5, .rot = -65, .botRot = -17},
     .bodyGrOutRot = 10,
     .bodyGrRot = 12},
    {.armL = {.x = -160, .rot = -70, .botRot = -24},
     .armR = {.x = 18, .y = 17, .rot = -58, .botRot = -30},
     .bodyGrOutRot = 12,
     .bodyGrRot = 10},
    {.armL = {.x = -110, .rot = -70, .botRot = -35},
     .armR = {.x = 30, .rot = -65, .botRot = -30},
     .bodyGrOutRot = 10,
     .bodyGrRot = 10},
    {.armL = {.x = -160, .y = 15, .rot = -70, .botRot = -22},
     .armR = {.x = 7, .rot = -56, .botRot = -27},
     .bodyGrOutRot = 10,
     .bodyGrRot = 10},
}};

// The leading number is charOffY and the braces are the hand patch. Omitted scales are 1 and
// omitted offsets 0, so character 5's right hand is moved by 11 and scaled by 1.1 without being
// turned.
constexpr PerCharacter<DipsPose> dipsPoses{{
    {18, {.lHide = true}},
    {62, {.rX = -9, .rY = -8, .rRot = 6, .rSc = 1.2, .lSc = 1.2}},
    {70, {.rX = -9, .rY = -6, .rSc = 1.2, .lSc = 1.2}},
    {87, {.rX = 11, .rSc = 1.1, .lX = -17, .lSc = 1.2}},
    {23, {.rSc = 1.2, .lX = -35, .lSc = 1.2}},
    {70,
     {.rX = 18, .rY = -5, .rSc = 1.2, .lX = -37, .lY = 5, .lRot = -26, .lSc = 1.2, .fingersX = 22}},
}};

// The two leading numbers are charOffY and barY, in that order. The hand patch defaults are not
// zero: character 1's empty braces give rX and lX 245, both palms 45 and lRot -22, and character 2
// overrides rX, lX and palmRY but keeps palmLY at 45.
constexpr PerCharacter<PullupsPose> pullupsPoses{{
    {1311, 0, {}},
    {1354, 0, {.rX = 300, .lX = 300, .palmRY = 50}},
    {1392, -30, {.rX = 274, .lX = 282, .palmRY = 62, .palmLY = 62}},
    {1368, -30, {.rX = 295, .lX = 287, .palmRY = 61, .palmLY = 61, .lRot = -10}},
    {1311, 20, {.lX = 244, .palmRY = 54, .palmLY = 54, .lRot = -12}},
    {1380, -20, {.rX = 280, .lX = 275, .palmRY = 50}},
}};

// Hand patch values replace the defaults and are not added to them. Character 8 sets no lY and so
// keeps -1112; character 4 sets fingersY to -1175, in place of -1172.
constexpr PerCharacter<RingsPose> ringsPoses{{
    {.charOffY = 1483},
    {.charOffY = 1538,
     .ringRx = -8,
     .ringLx = 20,
     .handPatch = {.rX = -60, .rY = -1126, .lX = 93, .lY = -1100, .sc = 0.94}},
    {.charOffY = 1522,
     .ringRx = -7,
     .ringRy = -23,
     .ringLx = 20,
     .handPatch = {.rX = -61, .rY = -1148, .lX = 110, .lY = -1095, .fingersY = -1175}},
    {.charOffY = 1520,
     .ringRx = 2,
     .handPatch = {.rX = -43, .rY = -1127, .lX = 86, .lY = -1100, .sc = 0.92}},
    {.charOffY = 1485, .handPatch = {.rX = -50, .rY = -1124, .sc = 0.87}},
    {.charOffY = 1530,
     .ringRx = 12,
     .ringRy = -10,
     .ringLx = 15,
     .handPatch = {.rX = -35, .rY = -1135, .lX = 96, .sc = 0.94}},
}};

// It turns into an empty optional, which differs from 0. Character 1's right foot has a real
// rotation of 0 at 315 degrees, but takes the bike's default at 340.
constexpr auto same = std::nullopt;  // As the bike's default.

// clang-format off
constexpr PerCharacter<BikePosture> bikePostures{{
    //                  0    45    90   135   180   200   225   250   270   315   340
    {.bikeOff = {-8, 0},
     .legRRots    = { -33,  -36,  -45,  -61,  -74,  -77,  -75,  -70,  -62,  -45,  -37},
     .legRBotRots = {  49,   68,   92,  114,  119,  115,  104,   91,   79,   56,   50},
     .footRRots   = {same, same, same, same, same, same,  -10, same, same,    0, same},
     .legLRots    = { -13,  -17,  -29,  -42,  -56,  -59,  -59,  -55,  -47,  -27,  -18},
     .legLBotRots = {  28,   49,   76,   99,  108,  106,   96,   85,   72,   40,   31},
     .footLRots   = {same, same, same, same, same, same, same, same, same,   -6, same}},
    {.bikeOff = {-14, 0}, .patchSc = 1.1,
     .legRRots    = {same, same, same, same, same, same,  -79,  -74,  -66,  -49, same},
     .legRBotRots = {same, same, same, same, same,  118,  108,   98,   85,   61, same},
     .footRRots   = {same, same, same, same, same, same, same, same, same,    1, same},
     .legLRots    = { -16,  -20,  -32,  -45,  -59,  -63,  -62,  -57,  -52,  -31,  -22},
     .legLBotRots = {  31,   53,   79,  103,  112, same,  101,   90,   79,   45, same},
     .footLRots   = {  -2, same, same,  -10,  -15,  -14,  -17,  -14,   -6,   -6, same}},
    {.bikeOff = {-27, 0}, .patchSc = 1.3,
     .legRRots    = {same,  -38,  -47,  -61,  -75,  -78,  -77,  -73,  -65,  -48, same},
     .legRBotRots = {  54,   72,   96,  117,  124,  119,  109,   99,   86,   62,   55},
     .footRRots   = {same,   -2, same,   -9,  -15,  -13,  -11,   -5,   -7,    0,   -1},
     .legLRots    = { -15,  -19,  -30,  -43,  -56,  -61,  -61,  -57,  -50,  -30,  -21},
     .legLBotRots = {same,   52,   79,  103,  112,  110,  103,   91, same,   46, same},
     .footLRots   = {  -3,    0,    4,  -11,  -21,  -16,  -15,   -8,  -10,   -7,   -3}},
    {.bikeOff = {-30, 0},
     .legRRots    = { -36, same,  -47,  -61,  -75,  -78,  -77,  -73,  -66,  -49,  -40},
     .legRBotRots = {  56,   72, same,  117,  124,  120,  111,  100,   86,   63,   56},
     .footRRots   = {  -3,   -1,   -1,  -10,  -15,  -15,  -14,   -7, same,    1,   -2},
     .legLRots    = { -15,  -18,  -30,  -43,  -57,  -61,  -60,  -56,  -50,  -30,  -20},
     .legLBotRots = {same,   51,   81,  105,  115,  109,  102,   92,   77,   47,   36},
     .footLRots   = {  -2,   -2,    3,  -11,  -18,  -15,  -19,  -14,  -12,   -9,   -4}},
    {},
    {.bikeOff = {-21, 0},
     .legRRots    = { -33,  -35,  -45,  -59,  -72,  -76,  -74,  -68,  -62,  -45,  -37},
     .legRBotRots = {  51,   68,   93,  114,  120,  115, same,   93,   82,   59, same},
     .footRRots   = {same, same, same,   -9,  -16, same,  -12,  -12,   -7,   -1,   -1},
     .legLRots    = { -15,  -18,  -30,  -44,  -58,  -61,  -60,  -56,  -50,  -30,  -20},
     .legLBotRots = {  32,   53,   78,  102,  111,  109,  101,   91,   76,   45,   34},
     .footLRots   = {  -3,   -4,    5, same,  -15,  -16,  -19,  -14, same,   -8,   -2}},
}};
// clang-format on

}  // namespace

// The name must match exactly. A sport without a limb table falls through to an empty pose, whose
// optionals are unset and whose flags are false, so applying it changes nothing. The result is a
// copy, since that empty pose has no table row to refer to.
SportPose sportPose(CharID id, std::string_view sportID) {
  if (sportID == "dips") return dipsLimbs.at(charIndex(id));
  if (sportID == "rings") return ringsLimbs.at(charIndex(id));
  if (sportID == "ball_legRaises") return ballLegRaisesLimbs.at(charIndex(id));
  if (sportID == "bike") return bikeLimbs.at(charIndex(id));
  return {};
}

// The reference points into a constant table that lives as long as the program, so callers may
// keep it. The same holds for the other functions here that return a reference.
const DipsPose& dipsPose(CharID id) {
  return dipsPoses.at(charIndex(id));
}

const PullupsPose& pullupsPose(CharID id) {
  return pullupsPoses.at(charIndex(id));
}

const RingsPose& ringsPose(CharID id) {
  return ringsPoses.at(charIndex(id));
}

// Only character 4 differs from the defaults, so a condition takes the place of a table. The
// fields it does not name stay 0.
ShoulderPressPose shoulderPressPose(CharID id) {
  return id == CharID::char4 ? ShoulderPressPose{.wY = 10, .fingersY = 15} : ShoulderPressPose{};
}

// Character 1's clips move apart, L by -5 and R by 5; for the others the offsets are 0.
SnowboardPose snowboardPose(CharID id) {
  return id == CharID::char1 ? SnowboardPose{.clipLx = -5, .clipRx = 5} : SnowboardPose{};
}

// Entry i of a rotation list belongs to crankAngles[i], so the lists must keep the order and
// length of that array. For character 1, entry 2 of legRRots is -45, at 90 degrees. Character 7's
// empty row leaves all rotations to the bike and the patch scale at 1.
const BikePosture& bikePosture(CharID id) {
  return bikePostures.at(charIndex(id));
}

}  // namespace jumblix
