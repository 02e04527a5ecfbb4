/*
 * Writes a PNG by hand: signature, then a header, one chunk of pixel data and an end chunk. Pixels
 * go through zlib a row at a time, so only the compressed data grows in memory.
 */
#include "support/big_png.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include <zlib.h>

namespace jumblix {
namespace {

void putWord(std::string& out, std::uint32_t word) {
  // Highest byte first, as PNG wants its numbers.
  for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(word >> shift);
}

void putChunk(std::string& out, std::string_view type, const std::string& data) {
  // The length counts the data alone, while the checksum below also covers the type.
  putWord(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + data;
  out += typed;
  putWord(out, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size()));
}

}  // namespace

std::string clearPng(int width, int height) {
  std::string header;
  putWord(header, static_cast<std::uint32_t>(width));
  putWord(header, static_cast<std::uint32_t>(height));
  header += std::string{8, 6, 0, 0, 0};  // Eight bits of red, green, blue and alpha.

  // Row by row, each a filter byte and its pixels, so that the whole is never in memory.
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  // All zeros: filter type 0 and clear pixels. Every row is the same, so this one serves for all.
  std::vector<Bytef> row(1 + std::size_t{4} * width);
  std::string data;
  std::array<Bytef, 1 << 16> buffer{};
  // One turn more than there are rows: the last has no input and makes zlib finish.
  for (int y = 0; y <= height; ++y) {
    stream.next_in = row.data();
    stream.avail_in = y < height ? static_cast<uInt>(row.size()) : 0;
    const int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
    do {
      stream.next_out = buffer.data();
      stream.avail_out = buffer.size();
      deflate(&stream, flush);
      // A full buffer may mean that more output waits, so deflate is called again until some room
      // is left.
      data.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);

  std::string png = "\x89PNG\r\n\x1a\n";
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", data);
  putChunk(png, "IEND", "");
  return png;
}

}  // namespace jumblix
