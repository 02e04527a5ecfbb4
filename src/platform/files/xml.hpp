#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jumblix {

class Files;

struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::string text;
  std::vector<XmlElement> children;
};

/// The root element of a resource. One that is missing or damaged gives a `missing` event.
std::optional<XmlElement> readXml(const Files& files, std::string_view path);

}  // namespace jumblix
