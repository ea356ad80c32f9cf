// A reader of the host's thumbnails and printed pages, apart from their writer: decodes each PNG
// file given in full with libpng's reading side (signature, chunks and their checksums, compressed
// rows) and prints "<file>: <width> x <height> pixels, <n> colours" for it. Exits 1 when a file is
// no readable PNG image or is of one colour only (a sheet drawn with nothing on it).
//
//   vynhost_png_read [--paper WIDTH HEIGHT [--inked|--outlined XMIN XMAX YMIN YMAX]...] FILE...
//
// With --paper the image is a page of that paper (millimetres, the paper's y growing upwards from its
// bottom edge, the image's rows downwards from its top); each --inked box of the paper must lie on
// it and hold a pixel that is not white a millimetre or more inside its edges (so that a frame or an
// outline drawn on the edges does not count). Each box prints "  x XMIN to XMAX, y YMIN to YMAX mm:
// <n> pixels not white"; a box off the paper or with no such pixel exits 1. An --outlined box is
// drawn as a rectangle: each of its four lines holds a pixel that is not white within half a
// millimetre of it (four boxes, a strip 3 mm wide along each line, are checked as --inked ones).
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Box {
  double xmin, xmax, ymin, ymax;
};

struct Paper {
  bool given = false;
  double width = 0.0, height = 0.0;
  std::vector<Box> inked;
};

/// The number of pixels not white inside the box less a millimetre at each edge; -1 when the box
/// does not lie on the paper.
long CountInked(const std::vector<png_byte>& iPixels, unsigned iWidth, unsigned iHeight, const Paper& iPaper,
                const Box& iBox) {
  const double e = 1e-9;
  if (iBox.xmin < -e || iBox.ymin < -e || iBox.xmax > iPaper.width + e || iBox.ymax > iPaper.height + e ||
      iBox.xmin >= iBox.xmax || iBox.ymin >= iBox.ymax)
    return -1;
  const double perX = iWidth / iPaper.width, perY = iHeight / iPaper.height;
  // Pixel columns and rows whose centres lie inside the box less a millimetre.
  const long c0 = std::lround(std::ceil((iBox.xmin + 1.0) * perX - 0.5));
  const long c1 = std::lround(std::floor((iBox.xmax - 1.0) * perX - 0.5));
  const long r0 = std::lround(std::ceil((iPaper.height - iBox.ymax + 1.0) * perY - 0.5));
  const long r1 = std::lround(std::floor((iPaper.height - iBox.ymin - 1.0) * perY - 0.5));
  long inked = 0;
  for (long r = std::max(r0, 0L); r <= r1 && r < static_cast<long>(iHeight); ++r)
    for (long c = std::max(c0, 0L); c <= c1 && c < static_cast<long>(iWidth); ++c) {
      const png_byte* p = &iPixels[4 * (static_cast<std::size_t>(r) * iWidth + static_cast<std::size_t>(c))];
      if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++inked;
    }
  return inked;
}

bool Read(const char* iPath, const Paper& iPaper) {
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
  bool read = colours.size() > 1;
  for (const Box& box : iPaper.inked) {
    const long inked = CountInked(pixels, image.width, image.height, iPaper, box);
    std::printf("  x %g to %g, y %g to %g mm: ", box.xmin, box.xmax, box.ymin, box.ymax);
    if (inked < 0)
      std::printf("not on the paper of %g x %g mm\n", iPaper.width, iPaper.height);
    else
      std::printf("%ld pixels not white\n", inked);
    read = read && inked > 0;
  }
  return read;
}

/// The number of the argument, false when it is none.
bool Number(const char* iText, double& oValue) {
  char* end = nullptr;
  oValue = std::strtod(iText, &end);
  return end != iText && *end == '\0' && std::isfinite(oValue);
}

int Usage() {
  std::fprintf(stderr,
               "usage: vynhost_png_read [--paper WIDTH HEIGHT [--inked|--outlined XMIN XMAX YMIN YMAX]...] FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Paper paper;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string option = argv[i];
    if (option == "--paper" && i + 2 < argc) {
      if (!Number(argv[i + 1], paper.width) || !Number(argv[i + 2], paper.height) || !(paper.width > 0.0) ||
          !(paper.height > 0.0))
        return Usage();
      paper.given = true;
      i += 2;
    } else if (option == "--inked" && i + 4 < argc) {
      Box box{};
      if (!Number(argv[i + 1], box.xmin) || !Number(argv[i + 2], box.xmax) || !Number(argv[i + 3], box.ymin) ||
          !Number(argv[i + 4], box.ymax))
        return Usage();
      paper.inked.push_back(box);
      i += 4;
    } else if (option == "--outlined" && i + 4 < argc) {
      Box box{};
      if (!Number(argv[i + 1], box.xmin) || !Number(argv[i + 2], box.xmax) || !Number(argv[i + 3], box.ymin) ||
          !Number(argv[i + 4], box.ymax))
        return Usage();
      const double strip = 1.5;
      for (double x : {box.xmin, box.xmax}) paper.inked.push_back({x - strip, x + strip, box.ymin, box.ymax});
      for (double y : {box.ymin, box.ymax}) paper.inked.push_back({box.xmin, box.xmax, y - strip, y + strip});
      i += 4;
    } else {
      return Usage();
    }
  }
  if (i >= argc || (!paper.inked.empty() && !paper.given)) return Usage();
  bool allRead = true;
  for (; i < argc; ++i) allRead = Read(argv[i], paper) && allRead;
  return allRead ? 0 : 1;
}
