// A pixel image in memory, as thumbnails and print images are handed out; written as PNG.
#pragma once

#include "QorOMTypes.h"

#include <cstddef>
#include <string>
#include <vector>

/// Pixel formats: one grey byte, three bytes red-green-blue, four bytes red-green-blue-alpha.
enum QorPixelFormat : int { QorPixelFormat_Grey8 = 1, QorPixelFormat_RGB24 = 2, QorPixelFormat_RGBA32 = 3 };

/// Owned by whoever made it (`delete`). Rows are stored top first.
class QOR_OM_EXPORT QorPixelImage {
 public:
  /// The largest number of pixels an image may have.
  static constexpr long long kMaxPixels = 1LL << 26;

  /// An image of the size and format, white (and opaque). A size that is not positive, too many
  /// pixels or an unknown format give an empty image (IsValid false, 0 x 0).
  QorPixelImage(int iWidth, int iHeight, int iFormat);
  virtual ~QorPixelImage();
  QorPixelImage(const QorPixelImage&) = delete;
  QorPixelImage& operator=(const QorPixelImage&) = delete;

  /// Images are allocated through the platform; null when that fails (failure switch
  /// QorVisuTestSwitches::PixelImageAllocation), the image is then not made.
  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iStorage) noexcept;

  bool IsValid() const { return m_width > 0; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetFormat() const { return m_format; }
  int GetBytesPerPixel() const;
  const std::vector<unsigned char>& GetData() const { return m_data; }

  /// E_INVALIDARG outside the image. A grey image stores the luminance; alpha is 255.
  HRESULT SetPixel(int iX, int iY, unsigned char iRed, unsigned char iGreen, unsigned char iBlue);
  HRESULT GetPixel(int iX, int iY, unsigned char& oRed, unsigned char& oGreen, unsigned char& oBlue) const;
  void Fill(unsigned char iRed, unsigned char iGreen, unsigned char iBlue);

  /// The image as a PNG file (8 bits per channel), replaced whole or not at all (QorFileReplace):
  /// E_FAIL for an empty image or when the file cannot be written (a missing folder, a folder or a
  /// symbolic link at the path, a failed write), and an existing file is then left as it was.
  HRESULT WritePNG(const std::string& iPath) const;
  /// The PNG bytes of the image. E_FAIL for an empty image.
  HRESULT EncodePNG(std::vector<unsigned char>& oBytes) const;

 private:
  int m_width = 0;
  int m_height = 0;
  int m_format = 0;
  std::vector<unsigned char> m_data;
};
