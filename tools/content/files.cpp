/*
 * Reads and writes whole files at one go and throws when that fails.
 */
#include "content/files.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace jumblix::content {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  // The read also fails if the file has become shorter since its size was taken.
  if (error || !file.read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path);
  }
  return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::absolute(path).parent_path());
  const std::string aside = path + ".part";
  std::ofstream file(aside, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // Closing flushes the last bytes, so a full disk may show only now. The check must precede the
  // rename, which replaces the old file.
  if (!file) throw std::runtime_error("cannot write " + path);
  fs::rename(aside, path);
}

std::string withExtension(std::string_view path, std::string_view extension) {
  return fs::path(path).replace_extension().string().append(extension);
}

}  // namespace jumblix::content
