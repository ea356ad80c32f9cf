// Printing of 2D templates (text, table, label and detail templates): the answers of the print
// library's interfaces on a template, and the image that shows the template's print
// representation in a 2D print support.
#pragma once

#include "QorOMClassKit.h"
#include "QorPrintImages.h"
#include "QorPrintables.h"

class Qor2DBagRep;
class Qor2DViewpoint;
class QorSupport;

class QorVyn2DTemplateExtIPrint : public QorZebPrintableAdapter {
  QOR_DECLARE_CLASS(QorVyn2DTemplateExtIPrint)
 public:
  QorVyn2DTemplateExtIPrint();
  ~QorVyn2DTemplateExtIPrint() override;

  /// "Title".
  HRESULT GetImageTitle(QorUnicodeString& oTitle) override;
  /// The template's alias; E_UNEXPECTED (after a "NULL handler" check, the text untouched) when the
  /// template has none.
  HRESULT GetImageName(QorUnicodeString& oName) override;

  // QorIPrintable and QorIPrintableDrafting.
  /// A new image owned by the caller; null only when it cannot be allocated.
  QorPrintImage* GetImage();
  HRESULT PrepareImage() { return S_OK; }
  /// (0, 0, 208, 208); E_UNEXPECTED after a check for a null pointer.
  HRESULT GetImageArea(double* oXMin, double* oYMin, double* oXMax, double* oYMax);

  // QorIPrintables: one image, of index 1.
  /// Index 1: the image; any other index: null after a check.
  QorPrintImage* GetImage(int iIndex, void* iContext);
  HRESULT PrepareImages() { return S_OK; }
  HRESULT GetImageCount(int& oCount);
  /// The image name, whatever the index.
  HRESULT GetImageName(int iIndex, QorUnicodeString& oName);
  HRESULT GetPreviewImageCount(int& oCount);

  // QorIPrintDraftingInformations.
  HRESULT GetDraftingKind(int& oKind);
  /// The ratio of the template's standard ("General.StrokeFontPrintRatio"): S_OK inside (0, 1),
  /// S_FALSE outside; E_UNEXPECTED (the ratio 0) without standard or value.
  HRESULT GetStrokeFontPrintRatio(double& oRatio);

  // QorIZebPrintArea.
  /// The four doubles (0, 0, 208, 208); E_UNEXPECTED after a check for a null pointer.
  HRESULT GetPrintArea(double* ioArea);
  HRESULT SetPrintArea(double*) { return S_OK; }
  /// Always active; E_UNEXPECTED after a check for a null pointer.
  HRESULT GetPrintAreaActivation(bool* oActive);
  HRESULT SetPrintAreaActivation(bool) { return S_OK; }
};

/// The image of a template: a 2D print support whose viewpoint shows the template's print
/// representation. A step that fails logs its check and ends the construction; the image then
/// holds what was made so far, possibly no sub-image.
class QorVyn2DTemplatePrintImage : public QorPrintCompositionImage {
 public:
  explicit QorVyn2DTemplatePrintImage(const QorBaseUnknown_var& iTemplate);
  /// Detaches the template and frees the support, viewpoints, representation and support image;
  /// an image whose construction stopped early logs a check and still frees everything it made.
  ~QorVyn2DTemplatePrintImage() override;

 private:
  void Build(const QorBaseUnknown_var& iTemplate);
  Qor2DViewpoint* m_printViewpoint = nullptr;
  Qor2DViewpoint* m_attachViewpoint = nullptr;
  QorSupport* m_support = nullptr;
  Qor2DBagRep* m_container = nullptr;
  QorPrintSupportImage* m_supportImage = nullptr;
};
