// Pixel images and their PNG form (through libpng).
#include "QorPixelImage.h"

#include "QorFileReplace.h"
#include "QorVisuTestSwitches.h"

#include <png.h>

#include <new>

namespace {

// 0 stands for an unknown format; the constructor relies on it to refuse the image.
int BytesPerPixel(int iFormat) {
  switch (iFormat) {
    case QorPixelFormat_Grey8:
      return 1;
    case QorPixelFormat_RGB24:
      return 3;
    case QorPixelFormat_RGBA32:
      return 4;
    default:
      return 0;
  }
}

// libpng hands over the output piece by piece; the io pointer is the vector given to
// png_set_write_fn, and each piece goes at its end.
void AppendBytes(png_structp iPng, png_bytep iData, png_size_t iLength) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(iPng));
  out->insert(out->end(), iData, iData + iLength);
}

// Needed although there is nothing to flush: given a null flush function, libpng may fall back on
// its own, which treats the io pointer as a FILE*.
void NoFlush(png_structp) {}

// libpng reports errors by a long jump back here; only plain data lives in this frame.
bool EncodeRows(const unsigned char* iData, int iWidth, int iHeight, int iColorType, int iBytesPerPixel,
                std::vector<unsigned char>* oBytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Must precede the libpng calls below, whose errors return here with a non-zero value. Both
  // pointers were set before this point and do not change after it, so they can still be
  // destroyed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, oBytes, &AppendBytes, &NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(iWidth), static_cast<png_uint_32>(iHeight), 8, iColorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are packed without padding: 64 RGB24 pixels take 192 bytes, so row 2 starts at byte 384.
  const std::size_t stride = static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iBytesPerPixel);
  for (int row = 0; row < iHeight; ++row)
    png_write_row(png, const_cast<png_bytep>(iData + stride * static_cast<std::size_t>(row)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// Because this operator is noexcept, a null result makes the whole new expression null and the
// constructor is not run; callers must test the pointer.
void* QorPixelImage::operator new(std::size_t iSize) noexcept {
  if (QorVisuTestSwitches::PixelImageAllocation.ShouldFail()) return nullptr;
  return ::operator new(iSize, std::nothrow);
}

void QorPixelImage::operator delete(void* iStorage) noexcept { ::operator delete(iStorage); }

QorPixelImage::QorPixelImage(int iWidth, int iHeight, int iFormat) {
  int bytes = BytesPerPixel(iFormat);
  // Returning early leaves the members at their zero defaults, which is the empty image.
  if (iWidth <= 0 || iHeight <= 0 || bytes == 0) return;
  // Widened before multiplying, as 65536 x 65536 would overflow an int. 8192 x 8192 is exactly the
  // limit and is accepted.
  if (static_cast<long long>(iWidth) * iHeight > kMaxPixels) return;
  m_width = iWidth;
  m_height = iHeight;
  m_format = iFormat;
  m_data.assign(static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight) * static_cast<std::size_t>(bytes),
                255);
}

QorPixelImage::~QorPixelImage() = default;

int QorPixelImage::GetBytesPerPixel() const { return BytesPerPixel(m_format); }

HRESULT QorPixelImage::SetPixel(int iX, int iY, unsigned char iRed, unsigned char iGreen, unsigned char iBlue) {
  // An empty image has width 0, so every coordinate is refused here and the code below always has
  // a real format.
  if (iX < 0 || iY < 0 || iX >= m_width || iY >= m_height) return E_INVALIDARG;
  const int bytes = GetBytesPerPixel();
  unsigned char* pixel = m_data.data() + (static_cast<std::size_t>(iY) * m_width + iX) * bytes;
  if (bytes == 1) {
    // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
    // 1000 = 76, and white stays 255.
    pixel[0] = static_cast<unsigned char>((299 * iRed + 587 * iGreen + 114 * iBlue + 500) / 1000);
    return S_OK;
  }
  pixel[0] = iRed;
  pixel[1] = iGreen;
  pixel[2] = iBlue;
  if (bytes == 4) pixel[3] = 255;
  return S_OK;
}

HRESULT QorPixelImage::GetPixel(int iX, int iY, unsigned char& oRed, unsigned char& oGreen,
                                unsigned char& oBlue) const {
  if (iX < 0 || iY < 0 || iX >= m_width || iY >= m_height) return E_INVALIDARG;
  const int bytes = GetBytesPerPixel();
  const unsigned char* pixel = m_data.data() + (static_cast<std::size_t>(iY) * m_width + iX) * bytes;
  oRed = pixel[0];
  // A grey image answers its luminance in all three channels, so a pixel set to pure red reads
  // back as 76, 76, 76.
  oGreen = bytes == 1 ? pixel[0] : pixel[1];
  oBlue = bytes == 1 ? pixel[0] : pixel[2];
  return S_OK;
}

void QorPixelImage::Fill(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) SetPixel(x, y, iRed, iGreen, iBlue);
}

HRESULT QorPixelImage::EncodePNG(std::vector<unsigned char>& oBytes) const {
  if (!IsValid()) return E_FAIL;
  // The last case needs no test: a valid image has one of the three formats.
  int colorType = m_format == QorPixelFormat_Grey8   ? PNG_COLOR_TYPE_GRAY
                  : m_format == QorPixelFormat_RGB24 ? PNG_COLOR_TYPE_RGB
                                                     : PNG_COLOR_TYPE_RGB_ALPHA;
  // Encoded into a local buffer and swapped in only on success, so a failure leaves the caller's
  // bytes alone and old contents are replaced, not extended.
  std::vector<unsigned char> bytes;
  if (!EncodeRows(m_data.data(), m_width, m_height, colorType, GetBytesPerPixel(), &bytes)) return E_FAIL;
  oBytes.swap(bytes);
  return S_OK;
}

HRESULT QorPixelImage::WritePNG(const std::string& iPath) const {
  std::vector<unsigned char> bytes;
  // Encoding comes first, so an image that cannot be encoded never reaches the file.
  if (FAILED(EncodePNG(bytes)) || iPath.empty()) return E_FAIL;
  // The file is replaced whole or left as it was; a link at the target is refused, not followed.
  if (FAILED(QorFileReplace::Write(iPath, reinterpret_cast<const char*>(bytes.data()), bytes.size()))) return E_FAIL;
  return S_OK;
}
