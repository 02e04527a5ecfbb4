/*
 * Turns a share of time into a share of the way. Each family is written once, as the curve that
 * starts slowly, and out, inOut and outIn derive the other forms by mirroring and halving it.
 * eased picks the form and answers both ends itself, so the curves need not hit them exactly. Back
 * and elastic leave the range from 0 to 1 on their way.
 */
#include "platform/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace jumblix {
namespace {

using Curve = double (*)(double);
using std::numbers::pi;

// Each family is given by its "in" form.

double quad(double t) {
  return t * t;
}

double cubic(double t) {
  return t * t * t;
}

double quart(double t) {
  return quad(quad(t));
}

double quint(double t) {
  return quart(t) * t;
}

double circ(double t) {
  return 1 - std::sqrt(1 - t * t);
}

double sine(double t) {
  return 1 - std::cos(t * pi / 2);
}

double expo(double t) {
  // Starts at 2^-10, about 0.001, rather than 0; eased covers that end.
  return std::exp2(10 * (t - 1));
}

// The in-out forms of these two are squeezed into half the way and half the time, and so start
// from a wider swing.
enum class Swing { normal, wide };

// Moves backwards first: the normal swing is at about -0.088 at half time.
template <Swing swing = Swing::normal>
double back(double t) {
  constexpr double overshoot = 1.70158 * (swing == Swing::wide ? 1.525 : 1);  // A tenth of the way.
  return t * t * ((overshoot + 1) * t - overshoot);
}

template <Swing swing = Swing::normal>
double elastic(double t) {
  constexpr double period = swing == Swing::wide ? 0.45 : 0.3;
  // Measured from t = 1, where the cosine is 1, so the swing ends on the target. At 0.85 it is
  // half a period away and gives about -0.35.
  return expo(t) * std::cos((t - 1) * 2 * pi / period);
}

double bounce(double t) {
  // A fall and three rebounds, each half as long and a quarter as high as the one before.
  const double s = (1 - t) * 2.75;
  // A parabola with its peak, halfWidth squared, at `top`, and zero at both sides. As s runs
  // backwards the small arcs come first; t = 0.5 gives s = 1.375 and 0.25 - 0.0156 = 0.234.
  const auto arc = [s](double top, double halfWidth) {
    return halfWidth * halfWidth - quad(s - top);
  };
  if (s < 1) return arc(0, 1);
  if (s < 2) return arc(1.5, 0.5);
  if (s < 2.5) return arc(2.25, 0.25);
  return arc(2.625, 0.125);
}

// The curve turned by half a turn: quad at 0.25 becomes 1 - 0.5625 = 0.4375.
double out(Curve in, double t) {
  return 1 - in(1 - t);
}

// Slow at both ends; quad gives 0.125 at a quarter and 0.875 at three quarters.
double inOut(Curve in, double t) {
  return t < 0.5 ? in(2 * t) / 2 : (1 + out(in, 2 * t - 1)) / 2;
}

// Slow in the middle; quad gives 0.375 at a quarter.
double outIn(Curve in, double t) {
  return t < 0.5 ? out(in, 2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
}

}  // namespace

double eased(Ease ease, double t) {
  // Also keeps times beyond 1 from circ, whose root would be of a negative number.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::inQuad: return quad(t);
    case Ease::outQuad: return out(quad, t);
    case Ease::inOutQuad: return inOut(quad, t);
    case Ease::outInQuad: return outIn(quad, t);
    case Ease::inCubic: return cubic(t);
    case Ease::outCubic: return out(cubic, t);
    case Ease::inOutCubic: return inOut(cubic, t);
    case Ease::inQuart: return quart(t);
    case Ease::outQuart: return out(quart, t);
    case Ease::inOutQuart: return inOut(quart, t);
    case Ease::inQuint: return quint(t);
    case Ease::outQuint: return out(quint, t);
    case Ease::inOutQuint: return inOut(quint, t);
    case Ease::inCirc: return circ(t);
    case Ease::outCirc: return out(circ, t);
    case Ease::inOutCirc: return inOut(circ, t);
    case Ease::inSine: return sine(t);
    case Ease::outSine: return out(sine, t);
    case Ease::inOutSine: return inOut(sine, t);
    case Ease::inExpo: return expo(t);
    case Ease::outExpo: return out(expo, t);
    case Ease::inOutExpo: return inOut(expo, t);
    case Ease::inBack: return back(t);
    case Ease::outBack: return out(back<>, t);
    case Ease::inOutBack: return inOut(back<Swing::wide>, t);
    case Ease::inElastic: return elastic(t);
    case Ease::outElastic: return out(elastic<>, t);
    case Ease::inOutElastic: return inOut(elastic<Swing::wide>, t);
    case Ease::inBounce: return bounce(t);
    case Ease::outBounce: return out(bounce, t);
    case Ease::inOutBounce: return inOut(bounce, t);
  }
  return t;
}

}  // namespace jumblix
