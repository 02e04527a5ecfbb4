/*
 * Reads a PNG file from top to bottom through libpng, with the position kept in the open file and
 * the decoder between calls. open accepts the file only after its header has been checked; read
 * and skip then each go on at the row where the last call stopped.
 */
#include "platform/render/png_rows.hpp"

#include <png.h>

// libpng reports an error by a long jump, so the functions that call it hold nothing that needs
// destroying.

namespace jumblix {
namespace {

void giveUp(png_structp png, png_const_charp /*message*/) {
  // libpng's error handler must not return, so it jumps to the setjmp of the function that called
  // it.
  png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

std::unique_ptr<PngRows> PngRows::open(const std::string& file, int width, int height) {
  std::FILE* opened = std::fopen(file.c_str(), "rbe");
  if (!opened) return nullptr;
  std::unique_ptr<PngRows> rows(new PngRows(opened, width));
  // info_ is null if either libpng structure could not be made. On failure the destructor closes
  // the file.
  return rows->info_ && rows->readHeader(height) ? std::move(rows) : nullptr;
}

PngRows::PngRows(std::FILE* file, int width)
    : file_(file),
      width_(width),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore)),
      info_(png_create_info_struct(png_)) {}

PngRows::~PngRows() {
  png_destroy_read_struct(&png_, &info_, nullptr);
  std::fclose(file_);
}

bool PngRows::readHeader(int height) {
  // Set anew in each function that reads, because a jump into one that has already returned is
  // undefined.
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  png_init_io(png_, file_);
  png_read_info(png_, info_);
  return png_get_image_width(png_, info_) == width_ &&
         png_get_image_height(png_, info_) == static_cast<png_uint_32>(height) &&
         png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGBA &&
         png_get_bit_depth(png_, info_) == 8 &&
         png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
}

bool PngRows::skip(int numRows) {
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  // The rows are decoded and dropped, since later ones depend on them.
  for (int row = 0; row < numRows; ++row) png_read_row(png_, nullptr, nullptr);
  return true;
}

bool PngRows::read(std::span<Pixel> rows) {
  if (setjmp(png_jmpbuf(png_)) != 0) return false;
  // The span must hold whole rows of width_ pixels, as libpng writes a full row each time.
  for (std::size_t first = 0; first < rows.size(); first += width_) {
    png_read_row(png_, &rows[first].r, nullptr);
  }
  return true;
}

}  // namespace jumblix
