/*
 * Reads an XML resource and copies its elements into plain values, so that the result does not
 * depend on the parser's document.
 */
#include "platform/files/xml.hpp"

#include <pugixml.hpp>

#include "platform/files/files.hpp"

namespace jumblix {
namespace {

XmlElement convert(const pugi::xml_node& node) {
  // Takes the first run of text only: for "a<b/>c" that is "a".
  XmlElement element{.name = node.name(), .text = node.text().get()};
  for (const auto& attribute : node.attributes()) {
    // `emplace` keeps the first value when an attribute is repeated.
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(convert(child));
  }
  return element;
}

}  // namespace

std::optional<XmlElement> readXml(const Files& files, std::string_view path) {
  const auto text = files.read(Folder::resources, path);
  if (!text) return std::nullopt;

  pugi::xml_document document;
  if (!document.load_buffer(text->data(), text->size())) {
    files.lacks(path);
    return std::nullopt;
  }
  return convert(document.document_element());
}

}  // namespace jumblix
