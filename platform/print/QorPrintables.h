// The print library's interfaces through which the print engine asks objects for their images, the
// adapter base of printable extensions, and the Tolvar's private side used when printing.
#pragma once

#include "QorIZebPrintArea.h"
#include "QorIZebTolvarOwnerPriv.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QorPrintImage;
class QorPrintVisuParameters;

#define QorIPrintables_OPS(X)                                                                       \
  /** position 1: the image of a 1-based index, new and owned by the caller; the second argument is \
      the engine's context. */                                                                      \
  X(QorPrintImage*, GetImage, (int iIndex, void* iContext), (iIndex, iContext))                     \
  /** position 2: tells that the engine is about to ask for images. */                              \
  X(HRESULT, PrepareImages, (), ())                                                                 \
  X(HRESULT, GetImageCount, (int& oCount), (oCount))                                                \
  X(HRESULT, GetImageName, (int iIndex, QorUnicodeString& oName), (iIndex, oName))                  \
  /** position 5: the number of images shown in the print preview. */                               \
  X(HRESULT, GetPreviewImageCount, (int& oCount), (oCount))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPrintables, QorBaseUnknown, QorIPrintables_OPS)

#define QorIPrintable_OPS(X)                                              \
  /** The object's image, new and owned by the caller; null when none. */ \
  X(QorPrintImage*, GetImage, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPrintable, QorBaseUnknown, QorIPrintable_OPS)

#define QorIPrintableDrafting_OPS(X)                                                                               \
  X(QorPrintImage*, GetImage, (), ())                                                                              \
  /** position 2: tells that the engine is about to ask for the image. */                                          \
  X(HRESULT, PrepareImage, (), ())                                                                                 \
  X(HRESULT, GetImageName, (QorUnicodeString & oName), (oName))                                                    \
  /** position 4: the image's box on the paper (x min, y min, x max, y max). */                                    \
  X(HRESULT, GetImageSize, (float& oXMin, float& oYMin, float& oXMax, float& oYMax), (oXMin, oYMin, oXMax, oYMax)) \
  /** position 5: the image's area on the paper, in double precision. */                                           \
  X(HRESULT, GetImageArea, (double* oXMin, double* oYMin, double* oXMax, double* oYMax), (oXMin, oYMin, oXMax, oYMax))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPrintableDrafting, QorBaseUnknown, QorIPrintableDrafting_OPS)

#define QorIPrintDraftingInformations_OPS(X)                                            \
  /** position 1: the kind of drafting document (0: a sheet-like document). */          \
  X(HRESULT, GetDraftingKind, (int& oKind), (oKind))                                    \
  /** position 2: the ratio of stroke-font texts in prints (S_FALSE outside (0, 1)). */ \
  X(HRESULT, GetStrokeFontPrintRatio, (double& oRatio), (oRatio))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPrintDraftingInformations, QorBaseUnknown, QorIPrintDraftingInformations_OPS)

#define QorIBatchPrintable_OPS(X)                                                                  \
  /** position 1: the images asked by the parameters, a new array of QorPrintAllocImageArray owned \
      with its images by the caller (entries may be null); null when none. */                      \
  X(QorPrintImage**, GetImage, (QorPrintVisuParameters * iParameters), (iParameters))              \
  /** position 2: tells that a batch is about to start. */                                         \
  X(HRESULT, PrepareBatch, (), ())                                                                 \
  X(HRESULT, GetImageCount, (int& oCount), (oCount))                                               \
  X(HRESULT, GetImageName, (int iIndex, QorUnicodeString& oName), (iIndex, oName))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIBatchPrintable, QorBaseUnknown, QorIBatchPrintable_OPS)

// The print area of an object is the drawing infrastructure's QorIZebPrintArea (QorIZebPrintArea.h).

/// The Tolvar's private side, answered by Tolvar features ("QorZebTolvar").
#define QorIZebTolvarPriv_OPS(X)                                                                     \
  /** position 1: prepares the object that displays the Tolvar for its owner. E_INVALIDARG for a     \
      null owner. */                                                                                 \
  X(HRESULT, InitDisplayObject, (QorIZebTolvarOwnerPriv * iOwner), (iOwner))                         \
  /** position 2: the object that displays the Tolvar; S_FALSE and null before InitDisplayObject. */ \
  X(HRESULT, GetDisplayObject, (QorBaseUnknown_var & oObject), (oObject))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebTolvarPriv, QorBaseUnknown, QorIZebTolvarPriv_OPS)

/// The base of printable extensions: the platform's answers about an object's image, which an
/// extension may override.
class QOR_OM_EXPORT QorZebPrintableAdapter : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorZebPrintableAdapter)
 public:
  QorZebPrintableAdapter();
  ~QorZebPrintableAdapter() override;
  /// The print render mode of the object (0).
  virtual HRESULT GetRenderMode(int& oMode);
  /// "Print of " and the image name; E_FAIL when the name fails.
  virtual HRESULT GetImageDescription(QorUnicodeString& oDescription);
  /// Empty; S_OK.
  virtual HRESULT GetImageTitle(QorUnicodeString& oTitle);
  virtual HRESULT SetSVGUUId(const QorUnicodeString& iUUId);
  virtual HRESULT GetSVGUUId(QorUnicodeString& oUUId);
  /// The object's type without its "PCCMem" prefix, then its PLM identifier ("VYNSheet PLMID-4"),
  /// or its class name when it is no PLM object. E_FAIL under QorPrintTestSwitches::GetImageName.
  virtual HRESULT GetImageName(QorUnicodeString& oName);
  /// The object's paper (0, 0, width, height) as the print toolbox finds it; S_OK.
  virtual HRESULT GetImageSize(float& oXMin, float& oYMin, float& oXMax, float& oYMax);

 private:
  QorUnicodeString m_svgUUId;
};
