#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/picture/picture.hpp"

namespace jumblix::content {

/// An SVG file, with the house style applied (see content/README.md).
class Svg {
public:
  /// `file` is an absolute path. Throws, naming the file, if it is faulty.
  explicit Svg(const std::string& file);

  /// The file and all that it borrows from: the inputs of a job that draws it.
  static std::vector<std::string> filesOf(const std::string& file);
  /// The file as plain SVG, with the house style and all that it borrows inside it, for programs
  /// other than ours: simple renderers draw it as we do (see `flatten`).
  static std::string flatText(const std::string& file);

  int width() const { return width_; }
  int height() const { return height_; }

  /// With its top left corner at the origin.
  void draw(Canvas& canvas) const;
  /// Only the element with that id, where it lies in the whole.
  void draw(Canvas& canvas, const std::string& id) const;

  Picture picture() const;
  /// What a physics body follows: the element with the id "solid" if there is one, else everything.
  Picture solid() const;

private:
  struct Document;

  std::shared_ptr<Document> document_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace jumblix::content
