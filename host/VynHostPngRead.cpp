// A reader of the host's thumbnails, apart from their writer: decodes each PNG file given in full
// with libpng's reading side (signature, chunks and their checksums, compressed rows) and prints
// "<file>: <width> x <height> pixels, <n> colours" for it. Exits 1 when a file is no readable PNG
// image or is of one colour only (a sheet drawn with nothing on it).
#include <png.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

namespace {

bool Read(const char* iPath) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, iPath)) {
    std::printf("%s: not a PNG image: %s\n", iPath, image.message);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::printf("%s: cannot be decoded: %s\n", iPath, image.message);
    png_image_free(&image);
    return false;
  }
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    colours.insert(static_cast<unsigned>(pixels[i]) << 24 | static_cast<unsigned>(pixels[i + 1]) << 16 |
                   static_cast<unsigned>(pixels[i + 2]) << 8 | pixels[i + 3]);
  std::printf("%s: %u x %u pixels, %zu colours\n", iPath, image.width, image.height, colours.size());
  return colours.size() > 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vynhost_png_read FILE...\n");
    return 2;
  }
  bool allRead = true;
  for (int i = 1; i < argc; ++i) allRead = Read(argv[i]) && allRead;
  return allRead ? 0 : 1;
}
