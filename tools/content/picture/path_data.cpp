// Reads SVG path data.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "content/picture/path.hpp"

namespace jumblix::content {
namespace {

// Consumes `rest_` from the front while `data_` stays whole for the error message. Each pass of
// `read` settles one segment's command and origin, and `follow` then takes just the numbers that
// this kind of segment needs.
class PathReader {
public:
  PathReader(std::string_view data, Path& path) : data_(data), rest_(data), path_(path) {}

  void read() {
    char command = 0;
    while (skipSeparators()) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
        command = take();
      } else if (command == 'M' || command == 'm') {
        // Further pairs after a move are lines: "m10 10 5 0" moves to 10,10 and then draws to
        // 15,10.
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        // A close reads no numbers, so repeating it before a stray one would never get past it.
        fail();
      }
      // Fixed for the whole segment: the points of a relative curve all count from where it began,
      // even as `position_` moves on.
      origin_ = std::islower(command) ? position_ : Point{};
      const char kind = char(std::toupper(command));
      if (kind != 'M' && path_.contours().empty()) fail();
      follow(kind);
      previous_ = kind;
    }
  }

private:
  void follow(char kind) {
    switch (kind) {
      case 'M': path_.moveTo(position_ = start_ = point()); break;
      case 'L': path_.lineTo(position_ = point()); break;
      case 'H': path_.lineTo(position_ = {origin_.x + number(), position_.y}); break;
      case 'V': path_.lineTo(position_ = {position_.x, origin_.y + number()}); break;
      case 'C': cubic(point()); break;
      case 'S': cubic(reflectedControl("CS")); break;
      case 'Q': quadratic(point()); break;
      case 'T': quadratic(reflectedControl("QT")); break;
      case 'A': arc(); break;
      case 'Z':
        path_.close();
        position_ = start_;
        break;
      default: fail();
    }
  }

  void cubic(Point first) {
    control_ = point();
    path_.curveTo(first, control_, position_ = point());
  }

  void quadratic(Point control) {
    control_ = control;
    path_.quadTo(control_, position_ = point());
  }

  // `previous_` still holds the segment before, as `read` updates it after `follow`. If that was
  // no curve of the same family, `control_` is out of date and the current position serves
  // instead.
  Point reflectedControl(std::string_view after) const {
    return after.find(previous_) == std::string_view::npos ? position_ : position_ * 2 - control_;
  }

  // Worked out in the space where the ellipse is the unit circle.
  void arc() {
    Point radii{std::abs(number()), std::abs(number())};
    const double tilt = number();
    const bool large = flag();
    const bool clockwise = flag();
    const Point from = position_;
    position_ = point();
    if (radii.x == 0 || radii.y == 0 || from == position_) {
      path_.lineTo(position_);
      return;
    }
    const Point chord = rotated(position_ - from, -tilt);
    Point half{chord.x / radii.x / 2, chord.y / radii.y / 2};
    // A half chord longer than 1 means that the ellipse cannot reach both ends, so it grows until
    // it just does: radii of 1 over a chord of 6 become 3, which gives a half turn.
    const double growth = std::max(1.0, length(half));
    radii = radii * growth;
    half = half / growth;
    const double rise = std::sqrt(std::max(0.0, 1 - length(half) * length(half)));
    // The origin here is the middle of the chord. Radii of 5 over a chord of 6 give a half of 0.6
    // and a rise of 0.8, and the two flags choose the side for the centre.
    const Point centre = polar(rise, angleOf(half) + (large == clockwise ? -90 : 90));
    const double first = angleOf(-half - centre);
    // `fmod` keeps the sign of its dividend, hence the 720 to lift a negative difference first.
    double sweep = std::fmod(angleOf(half - centre) - first + 720, 360);
    if (!clockwise) sweep -= 360;
    const Path part =
        Path()
            .arc({centre.x * radii.x, centre.y * radii.y}, radii, first, first + sweep)
            .rotated(tilt)
            .moved(mix(from, position_, 0.5));
    // Only the curves are taken over, not the part's own start, so the current contour goes on
    // unbroken.
    for (const Path::Curve& c : part.contours().front().curves) {
      path_.curveTo(c.control1, c.control2, c.end);
    }
  }

  // Braces evaluate from left to right, so x is read before y; the arguments of a function call
  // would not promise that.
  Point point() { return origin_ + Point{number(), number()}; }

  double number() {
    // `from_chars` accepts a minus but no leading plus.
    if (skipSeparators() && rest_.front() == '+') take();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) fail();
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  // Takes a single character, since flags may be written without a gap: "01" is two of them.
  bool flag() {
    if (!skipSeparators() || (rest_.front() != '0' && rest_.front() != '1')) fail();
    return take() == '1';
  }

  char take() {
    const char next = rest_.front();
    rest_.remove_prefix(1);
    return next;
  }

  bool skipSeparators() {
    // When only separators are left the search gives `npos`, which `min` turns into dropping the
    // rest.
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" ,\t\r\n")));
    return !rest_.empty();
  }

  [[noreturn]] void fail() const {
    throw std::runtime_error("bad path data at \"" + std::string(rest_.substr(0, 12)) + "\" in \"" +
                             std::string(data_.substr(0, 60)) + '"');
  }

  std::string_view data_;
  std::string_view rest_;
  Path& path_;
  Point start_;
  Point position_;
  Point origin_;
  Point control_;
  char previous_ = ' ';
};

}  // namespace

Path::Path(std::string_view data) {
  PathReader(data, *this).read();
}

}  // namespace jumblix::content
