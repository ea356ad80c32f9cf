// Print images: what a printable object hands to the print engine. A support image shows a support
// through a 2D viewpoint that frames the page; a composition image lays other images on the page.
// Every image describes itself as text (its variant, title, supports, sub-images and render code)
// and is rendered to a pixel image or a PNG file by QorPrintRender.h.
//
// Images are plain objects owned by whoever receives them (`delete`); a composition owns the
// images added to it. Arrays of images handed out by batch printables come from
// QorPrintAllocImageArray and know their size.
#pragma once

#include "QorOMTypes.h"
#include "QorUnicodeString.h"

#include <cstddef>
#include <string>
#include <vector>

class Qor2DViewpoint;
class QorSupport;

class QOR_OM_EXPORT QorPrintImage {
 public:
  virtual ~QorPrintImage();
  QorPrintImage(const QorPrintImage&) = delete;
  QorPrintImage& operator=(const QorPrintImage&) = delete;

  /// Images are allocated through the platform; null when that fails (failure switch
  /// QorPrintTestSwitches::ImageAllocation), the image is then not made.
  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iStorage) noexcept;

  void SetDescription(const QorUnicodeString& iDescription) { m_description = iDescription; }
  const QorUnicodeString& GetDescription() const { return m_description; }
  void SetTitle(const QorUnicodeString& iTitle) { m_title = iTitle; }
  const QorUnicodeString& GetTitle() const { return m_title; }
  /// "support", "composition", or the variant a composition of a printable gave.
  const std::string& GetVariant() const { return m_variant; }
  /// The print engine's stroke-font ratio in force when the image was made.
  double GetStrokeFontPrintRatio() const { return m_strokeFontRatio; }

  /// The image as text, one line per fact, indented by two spaces per level.
  std::string Describe() const;
  virtual void Describe(std::string& ioText, int iDepth) const;

  /// Images alive in the process (tests).
  static long LiveImages();

 protected:
  explicit QorPrintImage(std::string iVariant);

 private:
  std::string m_variant;
  QorUnicodeString m_description;
  QorUnicodeString m_title;
  double m_strokeFontRatio = 1.0;
};

/// A support seen through a 2D viewpoint that frames the page; the support and the viewpoint are
/// lent and must outlive the image.
class QOR_OM_EXPORT QorPrintSupportImage : public QorPrintImage {
 public:
  /// The render code says how the print engine renders the support (2: vectors, 4 and 7: shaded
  /// pixels, 11: 2D layout).
  QorPrintSupportImage(QorSupport* iSupport, Qor2DViewpoint* iViewpoint, int iRenderCode);
  ~QorPrintSupportImage() override;
  QorSupport* GetSupport() const { return m_support; }
  Qor2DViewpoint* GetViewpoint() const { return m_viewpoint; }
  int GetRenderCode() const { return m_renderCode; }
  using QorPrintImage::Describe;
  void Describe(std::string& ioText, int iDepth) const override;

 private:
  QorSupport* m_support;
  Qor2DViewpoint* m_viewpoint;
  int m_renderCode;
};

/// Images laid on one page, each at a position (millimetres) and a scale, drawn in the order added.
class QOR_OM_EXPORT QorPrintCompositionImage : public QorPrintImage {
 public:
  struct Placement {
    QorPrintImage* image = nullptr;
    float x = 0.0f, y = 0.0f, scale = 1.0f;
    int option1 = 0, option2 = 0;
  };
  QorPrintCompositionImage();
  /// Deletes the images it still holds.
  ~QorPrintCompositionImage() override;

  /// Takes the image over. E_INVALIDARG for null, this composition, or an image held already.
  HRESULT AddImage(QorPrintImage* iImage, float iX, float iY, float iScale, int iOption1, int iOption2);
  /// Deletes an image it holds; S_FALSE when it holds none such.
  HRESULT ReleaseImage(QorPrintImage* iImage);
  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  /// 1-based; null outside.
  const Placement* GetPlacement(int iIndex) const;
  using QorPrintImage::Describe;
  void Describe(std::string& ioText, int iDepth) const override;

 protected:
  /// For the compositions of printables, which name their variant.
  explicit QorPrintCompositionImage(std::string iVariant);

 private:
  std::vector<Placement> m_images;
};

/// A new array of images, every entry null; null for a negative count or when it cannot be made.
QOR_OM_EXPORT QorPrintImage** QorPrintAllocImageArray(int iCount);
/// The number of entries of an array made by QorPrintAllocImageArray (0 for null).
QOR_OM_EXPORT int QorPrintImageArraySize(QorPrintImage* const* iArray);
/// Frees the array itself (not its images).
QOR_OM_EXPORT void QorPrintFreeImageArray(QorPrintImage** iArray);
/// Deletes every image of the array, then the array.
QOR_OM_EXPORT void QorPrintDeleteImageArray(QorPrintImage** iArray);
