/*
 * Holds the images a print is composed of and renders them as indented text. A composition owns
 * the images added to it and deletes them with itself, so a tree of images is freed from its top.
 * Describe runs down the same tree: the base class writes the heading line, the derived classes
 * add their details one level deeper, and a composition then calls its sub-images. The array
 * functions at the end hand out plain pointers with a hidden count in front, so such arrays must
 * be released through these functions and not with delete[].
 */
#include "QorPrintImages.h"

#include "QorPrintNumbers.h"
#include "QorPrintSettings.h"
#include "QorPrintTestSwitches.h"
#include "QorSupport.h"
#include "QorViewpoint.h"

#include <algorithm>
#include <atomic>
#include <new>

QorFailureSwitch QorPrintTestSwitches::ImageAllocation("QorPrintImage::operator new");

namespace {
// Raised by the constructor and lowered by the destructor; atomic, so images may come and go on
// several threads.
std::atomic<long> g_liveImages{0};

void Indent(std::string& ioText, int iDepth) { ioText.append(static_cast<std::size_t>(2 * iDepth), ' '); }

// Puts a backslash before quotes and backslashes and writes a line break as \n, so a title stays
// on its line of the description.
void Quoted(std::string& ioText, const std::string& iText) {
  ioText += '"';
  for (char c : iText) {
    if (c == '"' || c == '\\') ioText += '\\';
    if (c == '\n') {
      ioText += "\\n";
      continue;
    }
    ioText += c;
  }
  ioText += '"';
}
}  // namespace

// ---- images -------------------------------------------------------------------------------------

void* QorPrintImage::operator new(std::size_t iSize) noexcept {
  // As this operator is noexcept, a null result makes the new expression give null without running
  // the constructor. Creating an image can therefore yield null, and callers must test for it.
  if (QorPrintTestSwitches::ImageAllocation.ShouldFail()) return nullptr;
  return ::operator new(iSize, std::nothrow);
}

void QorPrintImage::operator delete(void* iStorage) noexcept { ::operator delete(iStorage); }

// The stroke font ratio is taken once, here, so a later change of the setting does not alter an
// image that already exists.
QorPrintImage::QorPrintImage(std::string iVariant)
    : m_variant(std::move(iVariant)), m_strokeFontRatio(QorPrintPropertiesManager::GetStrokeFontPrintRatio()) {
  ++g_liveImages;
}

QorPrintImage::~QorPrintImage() { --g_liveImages; }

long QorPrintImage::LiveImages() { return g_liveImages.load(); }

std::string QorPrintImage::Describe() const {
  std::string text;
  Describe(text, 0);
  return text;
}

void QorPrintImage::Describe(std::string& ioText, int iDepth) const {
  Indent(ioText, iDepth);
  ioText += "image " + m_variant + " title ";
  Quoted(ioText, m_title.str());
  ioText += " description ";
  Quoted(ioText, m_description.str());
  ioText += " stroke-font ratio ";
  QorPrintNumbers::AppendG(ioText, m_strokeFontRatio);
  ioText += '\n';
}

QorPrintSupportImage::QorPrintSupportImage(QorSupport* iSupport, Qor2DViewpoint* iViewpoint, int iRenderCode)
    : QorPrintImage("support"), m_support(iSupport), m_viewpoint(iViewpoint), m_renderCode(iRenderCode) {}

QorPrintSupportImage::~QorPrintSupportImage() = default;

void QorPrintSupportImage::Describe(std::string& ioText, int iDepth) const {
  QorPrintImage::Describe(ioText, iDepth);
  Indent(ioText, iDepth + 1);
  ioText += "render code " + std::to_string(m_renderCode) + '\n';
  Indent(ioText, iDepth + 1);
  if (!m_support) {
    ioText += "no support\n";
  } else {
    const QorSupport& s = *m_support;
    ioText += "support " + std::to_string(s.GetPrintDimension()) + "D view mode 0x";
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    // Builds the digits from the lowest up: 42 first gives a, then 2 in front of it, hence 2a. The
    // test on hex.empty() makes 0 print as one digit, and the unsigned type makes the shifts end
    // at zero for a negative mode too.
    for (unsigned value = static_cast<unsigned>(s.GetViewMode()); value || hex.empty(); value >>= 4)
      hex.insert(hex.begin(), kHex[value & 15u]);
    ioText += hex + " layout print mode " + std::to_string(s.Get2DLayoutPrintMode()) + " culling " +
              std::to_string(s.GetCullingPrecision()) + " paper ";
    QorPrintNumbers::AppendG(ioText, s.GetPrintPaperWidth());
    ioText += " x ";
    QorPrintNumbers::AppendG(ioText, s.GetPrintPaperHeight());
    ioText += '\n';
    for (const QorViewpoint* viewpoint : s.GetViewpoints()) {
      Indent(ioText, iDepth + 2);
      ioText += "viewpoint " + std::to_string(viewpoint->GetDimension()) + "D";
      // Marks the viewpoint given to the constructor among those of the support.
      if (viewpoint == m_viewpoint) ioText += " framing";
      if (auto* space = dynamic_cast<const Qor3DViewpoint*>(viewpoint); space && space->IsMain3DViewpoint())
        ioText += " main";
      ioText += " representations " + std::to_string(viewpoint->GetRepCount()) + '\n';
    }
  }
  // Stands outside the support branch, so the frame is described even when there is no support.
  if (m_viewpoint) {
    const Qor2DBoundingBox& frame = m_viewpoint->GetFrame();
    Indent(ioText, iDepth + 1);
    if (frame.IsEmpty()) {
      ioText += "frame none\n";
    } else {
      ioText += "frame ";
      QorPrintNumbers::AppendG(ioText, frame.GetXMin());
      ioText += ' ';
      QorPrintNumbers::AppendG(ioText, frame.GetYMin());
      ioText += ' ';
      QorPrintNumbers::AppendG(ioText, frame.GetXMax());
      ioText += ' ';
      QorPrintNumbers::AppendG(ioText, frame.GetYMax());
      ioText += '\n';
    }
  }
}

QorPrintCompositionImage::QorPrintCompositionImage() : QorPrintImage("composition") {}

QorPrintCompositionImage::QorPrintCompositionImage(std::string iVariant) : QorPrintImage(std::move(iVariant)) {}

QorPrintCompositionImage::~QorPrintCompositionImage() {
  // The list is emptied before the deletions, so code run by a sub-image's destructor finds no
  // placement that points to a deleted image.
  std::vector<Placement> images;
  images.swap(m_images);
  for (Placement& placement : images) delete placement.image;
}

// On S_OK the composition owns the image. Null, the composition itself and an image already held
// are refused, since a second entry would be deleted twice; the caller then keeps the image.
HRESULT QorPrintCompositionImage::AddImage(QorPrintImage* iImage, float iX, float iY, float iScale, int iOption1,
                                           int iOption2) {
  if (!iImage || iImage == this) return E_INVALIDARG;
  for (const Placement& placement : m_images)
    if (placement.image == iImage) return E_INVALIDARG;
  // A sheet's print composes its framing and its space: room for both at the first spares the regrowth.
  if (m_images.empty()) m_images.reserve(2);
  m_images.push_back({iImage, iX, iY, iScale, iOption1, iOption2});
  return S_OK;
}

// Deletes the image as well as removing it, so the caller's pointer is dead after S_OK. Null or an
// image not held gives S_FALSE, which SUCCEEDED also accepts. Later placements move up by one
// rank.
HRESULT QorPrintCompositionImage::ReleaseImage(QorPrintImage* iImage) {
  auto it = std::find_if(m_images.begin(), m_images.end(),
                         [iImage](const Placement& placement) { return iImage && placement.image == iImage; });
  if (it == m_images.end()) return S_FALSE;
  m_images.erase(it);
  delete iImage;
  return S_OK;
}

// Ranks start at 1: rank 1 is the first entry, while 0 or a rank above the count gives null. The
// pointer leads into the vector, so adding or releasing an image can invalidate it.
const QorPrintCompositionImage::Placement* QorPrintCompositionImage::GetPlacement(int iIndex) const {
  if (iIndex < 1 || iIndex > GetImageCount()) return nullptr;
  return &m_images[static_cast<std::size_t>(iIndex - 1)];
}

void QorPrintCompositionImage::Describe(std::string& ioText, int iDepth) const {
  QorPrintImage::Describe(ioText, iDepth);
  Indent(ioText, iDepth + 1);
  ioText += "sub-images " + std::to_string(m_images.size()) + '\n';
  int rank = 0;
  for (const Placement& placement : m_images) {
    Indent(ioText, iDepth + 1);
    ioText += "sub-image " + std::to_string(++rank) + " at ";
    QorPrintNumbers::AppendG(ioText, placement.x);
    ioText += ' ';
    QorPrintNumbers::AppendG(ioText, placement.y);
    ioText += " scale ";
    QorPrintNumbers::AppendG(ioText, placement.scale);
    ioText += '\n';
    placement.image->Describe(ioText, iDepth + 2);
  }
}

// ---- arrays -------------------------------------------------------------------------------------

namespace {
// The count is kept in the slot before the first entry.
constexpr std::size_t kHead = 1;
}  // namespace

// For a count of 3 it allocates 4 slots, stores 3 in the first and returns the address of the
// second, with the three entries null. A count of 0 gives a valid empty array; a negative count or
// lack of memory gives null.
QorPrintImage** QorPrintAllocImageArray(int iCount) {
  if (iCount < 0) return nullptr;
  auto* slots = new (std::nothrow) QorPrintImage*[kHead + static_cast<std::size_t>(iCount)];
  if (!slots) return nullptr;
  // The count is stored as a pointer value, which is only converted back and not followed.
  slots[0] = reinterpret_cast<QorPrintImage*>(static_cast<std::uintptr_t>(iCount));
  for (int i = 0; i < iCount; ++i) slots[kHead + static_cast<std::size_t>(i)] = nullptr;
  return slots + kHead;
}

// Reads the slot before the first entry, so it accepts only null or an array from
// QorPrintAllocImageArray.
int QorPrintImageArraySize(QorPrintImage* const* iArray) {
  if (!iArray) return 0;
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(iArray[-1]));
}

// Steps back to the address that new[] returned, and leaves the images themselves alone.
void QorPrintFreeImageArray(QorPrintImage** iArray) {
  if (iArray) delete[](iArray - kHead);
}

// Null entries and a null array are accepted. An image that a composition has taken over must have
// its entry set to null first, as the composition deletes it too.
void QorPrintDeleteImageArray(QorPrintImage** iArray) {
  // The newest image goes first: what an image registered on its way in is then the latest of its
  // kind, and its removal moves nothing that older images registered.
  for (int i = QorPrintImageArraySize(iArray) - 1; i >= 0; --i) delete iArray[i];
  QorPrintFreeImageArray(iArray);
}
