// Printing a sheet or a sheet instance: the adapter that the printable and batch-printable
// extensions derive from, and the two print images it makes.
//
// A sheet whose every view instance shows in the print flavour of the layout context prints through
// the composition image (or, with "QOR_PRINT_VYN_NEW_VISU", through one support image of the
// sheet's own print layout context); any other sheet through the mixed image, whose 3D support
// shows the views' backgrounds and whose 2D support the sheet's 2D print content. An image that
// stops early is still returned, with what it holds; it releases all it made when it goes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorMathFloat.h"
#include "QorPrintImages.h"
#include "QorPrintables.h"
#include "QorVisManager.h"

#include <vector>

class Qor2DTo3DRep;
class Qor2DViewpoint;
class Qor3DLightSourceRep;
class Qor3DViewpoint;
class QorRep;
class QorSupport;

class ExportedByVynModeler QorVynSheetPrintAdapter : public QorZebPrintableAdapter {
  QOR_DECLARE_CLASS(QorVynSheetPrintAdapter)
 public:
  /// The view mode 3, or 0x2001 when "VYN_VIEW_WITHOUT_SMOOTH_EDGE_QMV" is non-zero.
  QorVynSheetPrintAdapter();
  ~QorVynSheetPrintAdapter() override;

  /// "Title"; S_OK.
  HRESULT GetImageTitle(QorUnicodeString& oTitle) override;
  /// The platform's name; its failure gives a check and E_UNEXPECTED.
  HRESULT GetImageName(QorUnicodeString& oName) override;
  /// The same, whatever the index.
  HRESULT GetImageName(int iIndex, QorUnicodeString& oName);

  /// A new image of the printed object (owned by the caller), titled and described, or null after a
  /// check. An image that could not be completed is returned all the same, after a check saying so.
  QorPrintImage* BuildSheetImage();
  /// The sheet's print layout context seen in one support; null after a check at any failure.
  QorPrintSupportImage* BuildSingleRepImage();
  /// The render code of a support in the view mode: the best technology 0, 1, 2, 3 gives 7, 2, 2, 4;
  /// any other a check "Invalid returned value!" and 2.
  static int ComputePrintRenderCode(int iViewMode);
  /// The box of a 3D representation; the corners are left as given when nothing is measured.
  static HRESULT GetRepBoundingBox(QorRep* iRep, QorMathPointf& oLower, QorMathPointf& oUpper);

  int GetViewMode() const { return m_viewMode; }
  void SetPrintViewMode(int iViewMode) { m_viewMode = iViewMode; }
  /// The view mode a new adapter or a mixed image takes (3, or 0x2001 with the smooth-edge setting).
  static int DefaultViewMode();

 private:
  int m_viewMode;
};

/// What the sheet's two images share: the framing 2D viewpoint, the main 3D viewpoint lit by one
/// light, the second 2D viewpoint where the sheet's 2D print content is built, and the views
/// attached through the visualisation manager.
class ExportedByVynModeler QorVynSheetPrintScene : public QorPrintCompositionImage {
 public:
  /// The printed object's view instances, read once per print, with the print layout context of
  /// each kept once asked: the choice of the image and its attachments ask each instance once.
  class ExportedByVynModeler ViewInstances {
   public:
    /// Reads the object's views container; false after a "NULL handler" check without one.
    bool Read(const QorBaseUnknown_var& iObject);
    int Size() const { return m_instances.Size(); }
    /// The i-th instance (1-based), possibly null (lent).
    QorBaseUnknown* Get(int i) const { return m_instances[i].Get(); }
    /// Whether the i-th instance answers the print layout context; asked the first time only, the
    /// answer held until the list goes.
    bool AnswersPrintContext(int i);

   private:
    /// What an instance answered for the print layout context, in one list with the instances'.
    struct Asked {
      QorBaseUnknown_var context;
      signed char answer = -1;  // -1 not asked yet, else 0 or 1
    };
    QorListValQorBaseUnknown_var m_instances;
    std::vector<Asked> m_asked;
  };

  /// The paper of the printed object (QorZebPrintToolbox::GetPaper), read once per image.
  struct Paper {
    float width = 0.0f;
    float height = 0.0f;
    static Paper Of(const QorBaseUnknown_var& iObject);
  };

  ~QorVynSheetPrintScene() override;
  /// True once the image got its last sub-image.
  bool IsComplete() const { return m_complete; }
  /// The step at which an incomplete image stopped ("3D support", "2D content", ...); empty when
  /// complete.
  const char* GetStopReason() const { return m_stop; }
  /// The interfaces the views were attached with.
  const QorListOfIID& GetInterfaceList() const { return *m_interfaces; }

 protected:
  explicit QorVynSheetPrintScene(const char* iVariant);
  /// The first steps: 3D support and framing viewpoint on the paper, 3D viewpoint and light; false
  /// after a check.
  bool SetUpScene(const QorBaseUnknown_var& iObject, const Paper& iPaper, int iViewMode, bool iHoldLight);
  /// Attaches the i-th view instance's background and Tolvar to the 3D viewpoint.
  void AttachViewInstance(QorVisManager* iManager, ViewInstances& ioViews, int i, bool iMixed);
  /// The sheet's 2D print content under the 3D content; false after a check.
  bool PlaceSheetContent(QorVisManager* iManager, const QorBaseUnknown_var& iObject, bool iMixed);
  /// Releases everything the image made, in the order the print engine needs.
  void ReleaseScene();
  /// Notes the step at which the construction stops; false.
  bool Stop(const char* iReason);
  /// The list of an image that attached nothing.
  static const QorListOfIID& NoInterfaces();

  QorSupport* m_support3D = nullptr;
  QorSupport* m_support2D = nullptr;
  Qor2DViewpoint* m_framing = nullptr;
  Qor3DViewpoint* m_space = nullptr;
  Qor2DViewpoint* m_second = nullptr;
  Qor3DLightSourceRep* m_light = nullptr;  // held by the mixed image only
  Qor2DTo3DRep* m_carrier = nullptr;       // held by the mixed image only
  QorPrintSupportImage* m_image3D = nullptr;
  QorPrintSupportImage* m_image2D = nullptr;
  const QorListOfIID* m_interfaces = &NoInterfaces();  // one of the print's lists, made once
  bool m_complete = false;
  const char* m_stop = "";
};

/// Every view instance shows in the print layout context: one 3D support showing the views and the
/// sheet's 2D content under them.
class ExportedByVynModeler QorVynSheetCompositionImage : public QorVynSheetPrintScene {
 public:
  QorVynSheetCompositionImage(const QorBaseUnknown_var& iObject, int iViewMode);
  /// The same over the object's view instances read already (the adapter's choice of the image).
  QorVynSheetCompositionImage(const QorBaseUnknown_var& iObject, int iViewMode, ViewInstances& ioViews);
  ~QorVynSheetCompositionImage() override;

 private:
  void Build(const QorBaseUnknown_var& iObject, int iViewMode, ViewInstances* ioViews);
};

/// Some view instance does not show in the print layout context: a 3D support (the backgrounds of
/// the views) and a 2D support (the sheet's 2D print content), each with its support image.
class ExportedByVynModeler QorVynSheetMixedImage : public QorVynSheetPrintScene {
 public:
  explicit QorVynSheetMixedImage(const QorBaseUnknown_var& iObject);
  /// The same over the object's view instances read already (the adapter's choice of the image).
  QorVynSheetMixedImage(const QorBaseUnknown_var& iObject, ViewInstances& ioViews);
  ~QorVynSheetMixedImage() override;

 private:
  void Build(const QorBaseUnknown_var& iObject, ViewInstances* ioViews);
};
