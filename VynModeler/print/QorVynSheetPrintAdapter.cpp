/*
 * Turns a sheet into a print image, in one of three forms. BuildSheetImage reads the view
 * instances once and asks whether they offer the print layout context; the answers choose between
 * a single representation, a 3D composition, and a mix of a 3D and a 2D image. All three share
 * BuildPrintScene, which makes the support, the framing viewpoint, the matching 3D viewpoint and
 * the light in that order. View content is attached next, then the sheet's own content, and the
 * viewpoints join their supports last. Teardown detaches and removes before it deletes.
 */
#include "print/QorVynSheetPrintAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "Qor3DBoundingBoxRender.h"
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorIZebX2DGeoVisu.h"
#include "QorKsr.h"
#include "QorPathElement.h"
#include "QorPrintScene.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVyn3DBagReps.h"
#include "VYNI3DVisu.h"

#include <string>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSheetPrintAdapter, TypeOfClass_DataExtension, QorZebPrintableAdapter, "QorNull")

namespace {

QorVynSetting s_newVisu("QOR_PRINT_VYN_NEW_VISU");
QorVynSetting s_oldAmbientLight("QOR_WXN_PRINT_OLD_AMBIENT_LIGHT");
QorVynSetting s_withoutSmoothEdge("VYN_VIEW_WITHOUT_SMOOTH_EDGE_QMV");
QorVynSetting s_printKsr("VYN_VIEW_PRINT_KSR");

constexpr const char* kKsrDumpFile = "print_sheet.ksr";

int AmbientFlag() { return s_oldAmbientLight.IsOn() ? 1 : 0; }

Qor3DLightSourceRep* MakeLight() {
  return Qor3DLightSourceRep::CreateRep(0, 0, QorMathOf, QorMathDirectionf(0.38f, 0.15f, 0.9f), 180.0f);
}

QorListOfIID MakeList3D(bool iWithLayoutContext) {
  QorListOfIID list;
  if (iWithLayoutContext) list.Append(IID_VYNI3DVisuLayoutContextPrint);
  list.Append(IID_QorIZebPrintGeoVisu);
  list.Append(IID_QorI3DGeoVisu);
  list.Append(IID_QorIZebX2DGeoVisu);
  list.Append(IID_QorI2DGeoVisu);
  return list;
}

/// The 3D list: the print layout context first (unless left out), then the print, 3D and 2D
/// visualisations. Made once: every print attaches with the same lists.
const QorListOfIID& List3D(bool iWithLayoutContext) {
  // Image scenes keep the address of the returned list in m_interfaces, so both lists need static
  // lifetime; a list built per call would leave that pointer dangling.
  static const QorListOfIID withContext = MakeList3D(true);
  static const QorListOfIID withoutContext = MakeList3D(false);
  return iWithLayoutContext ? withContext : withoutContext;
}

const QorListOfIID& List2D() {
  static const QorListOfIID list = [] {
    QorListOfIID made;
    made.Append(IID_QorIZebPrintGeoVisu);
    made.Append(IID_QorI2DGeoVisu);
    return made;
  }();
  return list;
}

HRESULT Attach(QorVisManager* iManager, QorBaseUnknown* iObject, QorViewpoint* iViewpoint, const QorListOfIID& iList) {
  QorPathElement path;
  path.AddChildElement(iObject);
  return iManager->AttachTo(&path, iViewpoint, iList, nullptr, 0, 0, 0, 0, 0);
}

/// The Tolvar of a view instance, attached to the 3D viewpoint when it has one.
void AttachTolvar(QorVisManager* iManager, QorBaseUnknown* iInstance, Qor3DViewpoint* iSpace,
                  const QorListOfIID& iList) {
  // An instance that is no Tolvar owner, or that owns none, is normal and leaves without a check.
  QorIZebTolvarOwnerPriv_var owner(iInstance);
  if (!owner) return;
  QorBaseUnknown_var stored;
  owner->GetTolvar(stored);
  QorIZebTolvarPriv_var tolvar(stored);
  if (!tolvar) return;
  QorBaseUnknown_var display;
  tolvar->GetDisplayObject(display);
  // The display object is made on demand: it is asked for, initialised through the owner when
  // absent, then asked for again. Only a second empty answer is logged, and neither that nor a
  // failed attachment stops the print.
  if (!display) {
    tolvar->InitDisplayObject(owner);
    tolvar->GetDisplayObject(display);
  }
  if (VYN_NULL(display, "No Tolvar display object")) return;
  VYN_FAILED_HR(Attach(iManager, display, iSpace, iList), "Tolvar not attached");
}

using ViewInstances = QorVynSheetPrintScene::ViewInstances;

/// The single-representation image: a support image that owns its support and viewpoints.
class QorVynSheetSingleRepImage : public QorPrintSupportImage {
 public:
  QorVynSheetSingleRepImage(QorSupport* iSupport, Qor2DViewpoint* iFraming, Qor3DViewpoint* iSpace, int iRenderCode)
      : QorPrintSupportImage(iSupport, iFraming, iRenderCode),
        m_support(iSupport),
        m_framing(iFraming),
        m_space(iSpace) {}
  ~QorVynSheetSingleRepImage() override {
    // The viewpoints leave the support, and the attachments leave the 3D viewpoint, while all
    // three objects still exist. Deleting first would make these calls work on freed memory.
    m_support->RemoveViewpoint(m_space);
    m_support->RemoveViewpoint(m_framing);
    if (QorVisManager* manager = QorVisManager::GetVisManager()) manager->DetachFrom(m_space, 0);
    delete m_space;
    delete m_framing;
    delete m_support;
  }

 private:
  QorSupport* m_support;
  Qor2DViewpoint* m_framing;
  Qor3DViewpoint* m_space;
};

QorPrintSupportImage* MakeSingleRepImage(const QorBaseUnknown_var& iObject, int iViewMode, ViewInstances* ioViews);

}  // namespace

// ---- the view instances of a print --------------------------------------------------------------

bool QorVynSheetPrintScene::ViewInstances::Read(const QorBaseUnknown_var& iObject) {
  QorIVynViewsContainer_var views(iObject);
  if (VYN_NULL(views, "NULL handler")) return false;
  m_instances = views->GetViewInstances();
  // One answer slot per instance, all reset, so a new Read forgets the answers of the previous
  // list.
  m_asked.assign(static_cast<std::size_t>(m_instances.Size()), Asked());
  return true;
}

bool QorVynSheetPrintScene::ViewInstances::AnswersPrintContext(int i) {
  // Instances count from 1 and the slots from 0, so instance 3 uses slot 2. A negative answer
  // means not asked yet; afterwards it is 0 or 1, and the interface is not queried again for that
  // instance.
  Asked& asked = m_asked[static_cast<std::size_t>(i - 1)];
  if (asked.answer < 0) {
    // The answer is held while the list lives: a linked tie made for it is found again by the
    // attachment instead of being made anew.
    VYNI3DVisuLayoutContextPrint_var context(Get(i));
    asked.answer = context ? 1 : 0;
    if (context) asked.context = QorBaseUnknown_var(context.Get());
  }
  return asked.answer == 1;
}

// ---- the adapter --------------------------------------------------------------------------------

int QorVynSheetPrintAdapter::DefaultViewMode() { return s_withoutSmoothEdge.Value() == 0 ? (1 | 2) : (1 | 0x2000); }

// The smooth-edge setting decides the starting mode: value 0 gives 1 | 2 = 3, any other value
// gives 1 | 0x2000 = 0x2001.
QorVynSheetPrintAdapter::QorVynSheetPrintAdapter() : m_viewMode(DefaultViewMode()) {}
QorVynSheetPrintAdapter::~QorVynSheetPrintAdapter() = default;

HRESULT QorVynSheetPrintAdapter::GetImageTitle(QorUnicodeString& oTitle) {
  oTitle = QorUnicodeString("Title");
  return S_OK;
}

HRESULT QorVynSheetPrintAdapter::GetImageName(QorUnicodeString& oName) {
  // Callers see one error code: whatever failure the base class returns becomes E_UNEXPECTED.
  if (VYN_FAILED_HR(QorZebPrintableAdapter::GetImageName(oName), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetPrintAdapter::GetImageName(int, QorUnicodeString& oName) { return GetImageName(oName); }

int QorVynSheetPrintAdapter::ComputePrintRenderCode(int iViewMode) {
  // The view mode is put on a throwaway support only to learn which render technology suits it;
  // the print's own support is not touched. Technology 3, for instance, gives render code 4, and
  // an unknown one logs a check and falls back to 2.
  QorSupport probe(1, 1, nullptr);
  QorZebPrintToolbox::SetViewModeOnSupport(&probe, iViewMode);
  switch (QorPrintGetBestRenderTechnologyForViewMode(&probe)) {
    case 0:
      return 7;
    case 1:
    case 2:
      return 2;
    case 3:
      return 4;
    default:
      VYN_FAILED("Invalid returned value!");
      return 2;
  }
}

HRESULT QorVynSheetPrintAdapter::GetRepBoundingBox(QorRep* iRep, QorMathPointf& oLower, QorMathPointf& oUpper) {
  // The render measures the representation itself: no support or viewpoint is needed around it.
  Qor3DBoundingBoxRender render{QorMathTransformation()};
  // A null or non-3D representation fails the cast and is not drawn, so the result is then that of
  // an empty render.
  if (auto* space = dynamic_cast<Qor3DRep*>(iRep)) render.Draw(space);
  return render.GetBoundingBox(oLower, oUpper);
}

QorPrintImage* QorVynSheetPrintAdapter::BuildSheetImage() {
  QorBaseUnknown_var object(GetImpl());
  // Read once: the image made below attaches these instances without asking the container again.
  ViewInstances instances;
  if (!instances.Read(object)) return nullptr;
  // The loop stops at the first instance that does not answer. With answers yes, no, yes it ends
  // at the second and the sheet gets the mixed image. Empty handles count neither way, and a sheet
  // with no usable instance leaves answered false, which also leads to the mixed image.
  bool answered = false, all = true;
  for (int i = 1; i <= instances.Size() && all; ++i) {
    if (VYN_NULL(instances.Get(i), "NULL handler")) continue;
    if (instances.AnswersPrintContext(i))
      answered = true;
    else
      all = false;
  }
  QorPrintImage* image = nullptr;
  const QorVynSheetPrintScene* scene = nullptr;
  if (all && answered) {
    if (s_newVisu.IsOn()) {
      // This form returns null when a step fails, so it has no stop reason to report; scene stays
      // null for it. The other two forms always exist once constructed and record how far they
      // came.
      image = MakeSingleRepImage(object, m_viewMode, &instances);
    } else {
      auto* composition = new QorVynSheetCompositionImage(object, m_viewMode, instances);
      image = composition;
      scene = composition;
    }
  } else {
    // The adapter's view mode is not passed here: the mixed image works with DefaultViewMode, so a
    // mode set on the adapter affects the other two forms only.
    auto* mixed = new QorVynSheetMixedImage(object, instances);
    image = mixed;
    scene = mixed;
  }
  if (VYN_NULL(image, "")) return nullptr;
  // An image stopped early still prints what it holds; the check says why the page may be blank.
  if (scene && !scene->IsComplete())
    VYN_FAILED_BOOL((std::string("Print image stopped: ") + scene->GetStopReason()).c_str());
  QorUnicodeString description, title;
  if (SUCCEEDED(GetImageDescription(description))) image->SetDescription(description);
  if (SUCCEEDED(GetImageTitle(title))) image->SetTitle(title);
  return image;
}

QorPrintSupportImage* QorVynSheetPrintAdapter::BuildSingleRepImage() {
  // No list is handed over, so the function reads the view instances itself.
  return MakeSingleRepImage(QorBaseUnknown_var(GetImpl()), m_viewMode, nullptr);
}

namespace {

/// The support and viewpoints of a single-representation image, deleted unless kept.
struct PrintScene {
  PrintScene() = default;
  PrintScene(const PrintScene&) = delete;
  PrintScene& operator=(const PrintScene&) = delete;
  ~PrintScene() {
    if (kept) return;
    // A failure after the first attachment must undo it while the viewpoint is still alive. When
    // the failure came before the viewpoint was made, space is null and only the deletes run,
    // which accept null.
    if (QorVisManager* manager = QorVisManager::GetVisManager(); manager && space) manager->DetachFrom(space, 0);
    delete space;
    delete framing;
    delete support;
  }
  QorSupport* support = nullptr;
  Qor2DViewpoint* framing = nullptr;
  Qor3DViewpoint* space = nullptr;
  bool kept = false;
};

/// The 3D support and the 2D viewpoint framed on the paper's print area, and the 3D viewpoint that
/// matches it, lit (oLight with a reference for the caller). The step whose check failed, or null;
/// what was made is the caller's either way.
const char* BuildPrintScene(const QorBaseUnknown_var& iObject, const QorVynSheetPrintScene::Paper& iPaper,
                            int iViewMode, QorSupport*& oSupport, Qor2DViewpoint*& oFraming, Qor3DViewpoint*& oSpace,
                            Qor3DLightSourceRep*& oLight) {
  // Every object goes straight into the caller's pointer, before its check and before the next
  // step, so a return halfway leaves nothing that the caller cannot release.
  oSupport = new QorSupport(0, 0, nullptr);
  if (VYN_NULL(oSupport, "")) return "3D support";
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init3DSupport(iObject, iPaper.width, iPaper.height, oSupport, 2, iViewMode,
                                                      AmbientFlag(), 10),
                    ""))
    return "3D support";
  // The order is fixed by the data: framing needs the initialised support, and the 3D viewpoint is
  // computed from the framed 2D one.
  oFraming = new Qor2DViewpoint;
  if (VYN_NULL(oFraming, "")) return "framing viewpoint";
  if (VYN_FAILED_HR(QorZebPrintToolbox::ReframeViewpointOnPrintArea(iPaper.width, iPaper.height, oSupport, oFraming),
                    ""))
    return "framing viewpoint";
  oSpace = new Qor3DViewpoint;
  if (VYN_NULL(oSpace, "")) return "3D viewpoint";
  oSpace->SetMain3DViewpoint(1);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Setup3DVptEquivalent2DVpt(oFraming, oSupport, oSpace), ""))
    return "3D viewpoint";
  Qor3DLightSourceRep* light = MakeLight();
  if (VYN_NULL(light, "")) return "light";
  oSpace->AddRep(light);
  // Set only on the last step, so the caller has a light exactly when null is returned.
  oLight = light;
  return nullptr;
}

/// The scene of the object's single-representation print; false after a check.
bool SetUpScene(const QorBaseUnknown_var& iObject, int iViewMode, PrintScene& ioScene) {
  Qor3DLightSourceRep* light = nullptr;
  if (BuildPrintScene(iObject, QorVynSheetPrintScene::Paper::Of(iObject), iViewMode, ioScene.support, ioScene.framing,
                      ioScene.space, light))
    return false;
  // Drops the reference from the light's creation; the viewpoint it was added to goes on using it.
  light->Release();
  return true;
}

/// The single-representation image of the object; the view instances are read here unless given.
QorPrintSupportImage* MakeSingleRepImage(const QorBaseUnknown_var& iObject, int iViewMode, ViewInstances* ioViews) {
  // The setting is read only while the stored path is empty, so once a non-empty text is stored,
  // later prints keep it. That text merely switches the dump on: the file itself is written under
  // kKsrDumpFile.
  if (VynName_PrintKsrDumpPath.IsEmpty())
    if (const char* dump = s_printKsr.Text()) VynName_PrintKsrDumpPath = QorUnicodeString(dump);
  int renderCode = QorVynSheetPrintAdapter::ComputePrintRenderCode(iViewMode);

  // The scene, owned here until the image is made; the support and viewpoints then go with the
  // object's print session (the print engine releases them with the support image's support).
  PrintScene scene;
  if (!SetUpScene(iObject, iViewMode, scene)) return nullptr;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return nullptr;
  const QorListOfIID& list = List3D(true);
  // Filled only when the caller gave no list; otherwise the caller's instances are used, together
  // with the answers already held in them.
  ViewInstances read;
  if (!ioViews && !read.Read(iObject)) return nullptr;
  ViewInstances& instances = ioViews ? *ioViews : read;
  // Only the Tolvars are attached per instance here. The views themselves come with the
  // representation of the whole object, attached after this loop.
  for (int i = 1; i <= instances.Size(); ++i) {
    if (VYN_NULL(instances.Get(i), "NULL handler")) continue;
    AttachTolvar(manager, instances.Get(i), scene.space, list);
  }
  if (VYN_FAILED_HR(Attach(manager, iObject, scene.space, list), "")) return nullptr;
  VYNI3DVisuLayoutContextPrint_var context(iObject);
  if (VYN_NULL(context, "NULL handler")) return nullptr;
  QorRep* layoutRep = context->GiveRep();
  if (VYN_NULL(layoutRep, "")) return nullptr;
  Qor3DBagRep* holder = QorVyn3DBagRep::CreateRep();
  if (VYN_NULL(holder, "")) return nullptr;
  holder->AddChild(layoutRep);
  scene.space->AddRep(holder);
  // The viewpoint now holds the bag, so the creation reference is given up.
  holder->Release();
  if (!VynName_PrintKsrDumpPath.IsEmpty()) {
    // A debugging dump under a fixed name: written whole through a temporary file, never through a
    // link standing under that name.
    VYN_FALSE(QorWriteKsr(layoutRep, kKsrDumpFile, QorKSRSetting(575), nullptr, QorVizKSRCreateOrReplace) == 0,
              "print_sheet.ksr not written");
  }
  scene.support->AddViewpoint(scene.framing, 1);
  scene.support->AddViewpoint(scene.space, 1);
  scene.support->Set2DLayoutPrintMode(QorSupport::kLayoutPrintComposed);
  auto* image = new QorVynSheetSingleRepImage(scene.support, scene.framing, scene.space, renderCode);
  if (VYN_NULL(image, "")) return nullptr;
  // From here the image's destructor deletes the support and both viewpoints. Setting this any
  // earlier would leak them on a failed return; leaving it out would delete them twice.
  scene.kept = true;
  return image;
}

}  // namespace

// ---- the sheet's print scene --------------------------------------------------------------------

QorVynSheetPrintScene::QorVynSheetPrintScene(const char* iVariant) : QorPrintCompositionImage(iVariant) {}

QorVynSheetPrintScene::~QorVynSheetPrintScene() = default;

const QorListOfIID& QorVynSheetPrintScene::NoInterfaces() {
  static const QorListOfIID none;
  return none;
}

// Always returns false, so a failing step can record its reason and leave in one return statement.
bool QorVynSheetPrintScene::Stop(const char* iReason) {
  m_stop = iReason;
  return false;
}

QorVynSheetPrintScene::Paper QorVynSheetPrintScene::Paper::Of(const QorBaseUnknown_var& iObject) {
  // The sizes start at zero, so a paper that is not filled in reads as 0 by 0 instead of as random
  // values.
  double width = 0.0, height = 0.0;
  QorZebPrintToolbox::GetPaper(iObject, width, height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool QorVynSheetPrintScene::SetUpScene(const QorBaseUnknown_var& iObject, const Paper& iPaper, int iViewMode,
                                       bool iHoldLight) {
  Qor3DLightSourceRep* light = nullptr;
  if (const char* failed = BuildPrintScene(iObject, iPaper, iViewMode, m_support3D, m_framing, m_space, light))
    return Stop(failed);
  // A held light keeps its creation reference until ReleaseScene removes and destroys it;
  // otherwise the viewpoint alone keeps it.
  if (iHoldLight)
    m_light = light;
  else
    light->Release();
  return true;
}

void QorVynSheetPrintScene::AttachViewInstance(QorVisManager* iManager, ViewInstances& ioViews, int i, bool iMixed) {
  QorBaseUnknown* instance = ioViews.Get(i);
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(instance);
  // An instance without this interface gets no view attachment at all, only its Tolvar.
  if (context) {
    QorBaseUnknown_var background = context->GetVisuBackground(0);
    QorBaseUnknown* target = background.Get();
    // The background is preferred. Without one the instance itself is attached, but in a mixed
    // image only if it answers the print context: there, an instance with neither gets only its
    // Tolvar. If the attachment fails, the Tolvar of this instance is skipped too, while the
    // caller goes on with the next instance.
    if (!target && (!iMixed || ioViews.AnswersPrintContext(i))) target = instance;
    if (target && VYN_FAILED_HR(Attach(iManager, target, m_space, *m_interfaces), "")) return;
  }
  AttachTolvar(iManager, instance, m_space, *m_interfaces);
}

bool QorVynSheetPrintScene::PlaceSheetContent(QorVisManager* iManager, const QorBaseUnknown_var& iObject, bool iMixed) {
  // The sheet's 2D content is attached to a viewpoint of its own, so m_space receives it only
  // through the carrier made below.
  m_second = new Qor2DViewpoint;
  if (VYN_NULL(m_second, "")) return Stop("2D content");
  // Asked before the attachment, which then finds this answer again instead of making its own.
  QorIZebPrintGeoVisu_var printVisu(iObject);
  if (VYN_FAILED_HR(Attach(iManager, iObject, m_second, List2D()), "")) return Stop("2D content");
  if (VYN_NULL(printVisu, "NULL handler")) return Stop("2D content");
  QorRep* content = iMixed ? printVisu->GetRep() : printVisu->GiveRep();
  if (VYN_NULL(content, "")) return Stop("2D content");
  Qor2DTo3DRep* carrier = Qor2DTo3DRep::CreateRep();
  if (VYN_NULL(carrier, "")) return Stop("2D content");
  carrier->AddChild(content);
  carrier->Set2DPriorityAsZ(1);
  carrier->Set2DAdvancedPriority(1);
  // The 2D content lies at the lowest depth of the 3D content (0 when nothing is measured).
  QorMathPointf lower(0.0f, 0.0f, 0.0f), upper(0.0f, 0.0f, 0.0f);
  // Measured after the views are attached and before the carrier is added, so the carrier does not
  // count in its own depth. If the 3D content spans z from -12.5 to 40, the carrier is moved to z
  // = -12.5. The result code is not needed, since the preset zeros stand for an empty measure.
  QorVynSheetPrintAdapter::GetRepBoundingBox(m_space->GetBag(), lower, upper);
  carrier->SetMatrix(Qor4x4Matrix(QorMathVectorf(0.0f, 0.0f, lower.z)));
  m_space->AddRep(carrier);
  // The mixed image holds on to the carrier so that ReleaseScene can take it out and destroy it;
  // the composition leaves it to the viewpoint.
  if (iMixed)
    m_carrier = carrier;
  else
    carrier->Release();
  return true;
}

void QorVynSheetPrintScene::ReleaseScene() {
  // An image stopped early releases what it made all the same.
  VYN_NULL(m_framing && m_space, "");
  // Images go first, since they were built on the supports and the framing viewpoint deleted at
  // the end. S_FALSE from ReleaseImage leaves the deletion to this loop.
  for (QorPrintSupportImage* image : {m_image2D, m_image3D})
    if (image && ReleaseImage(image) == S_FALSE) delete image;
  m_image2D = m_image3D = nullptr;
  QorVisManager* manager = QorVisManager::GetVisManager();
  VYN_NULL(manager, "");
  // The mixed image puts the same two viewpoints on both supports, so they have to be taken off
  // each one before they are deleted.
  for (QorSupport* support : {m_support2D, m_support3D})
    if (support) {
      support->RemoveViewpoint(m_space);
      support->RemoveViewpoint(m_framing);
    }
  // The carrier, and the light further down, are removed from m_space before being destroyed, so
  // the viewpoint never refers to a destroyed representation.
  if (m_carrier) {
    if (m_space) m_space->RemoveRep(m_carrier);
    m_carrier->Destroy();
    m_carrier = nullptr;
  }
  if (m_second) {
    if (manager) manager->DetachFrom(m_second, 0);
    delete m_second;
    m_second = nullptr;
  }
  if (m_space && manager) manager->DetachFrom(m_space, 0);
  if (m_light) {
    if (m_space) m_space->RemoveRep(m_light);
    m_light->Destroy();
    m_light = nullptr;
  }
  delete m_space;
  delete m_framing;
  delete m_support3D;
  delete m_support2D;
  // Every pointer is cleared, so a second call would find nothing left to delete.
  m_space = nullptr;
  m_framing = nullptr;
  m_support3D = m_support2D = nullptr;
}

QorVynSheetCompositionImage::QorVynSheetCompositionImage(const QorBaseUnknown_var& iObject, int iViewMode)
    : QorVynSheetPrintScene("sheet composition") {
  Build(iObject, iViewMode, nullptr);
}

QorVynSheetCompositionImage::QorVynSheetCompositionImage(const QorBaseUnknown_var& iObject, int iViewMode,
                                                         ViewInstances& ioViews)
    : QorVynSheetPrintScene("sheet composition") {
  Build(iObject, iViewMode, &ioViews);
}

void QorVynSheetCompositionImage::Build(const QorBaseUnknown_var& iObject, int iViewMode, ViewInstances* ioViews) {
  int renderCode = QorVynSheetPrintAdapter::ComputePrintRenderCode(iViewMode);
  if (!SetUpScene(iObject, Paper::Of(iObject), iViewMode, false)) return;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) {
    Stop("manager");
    return;
  }
  // Must be set before the loop, because AttachViewInstance dereferences it.
  m_interfaces = &List3D(true);
  ViewInstances read;
  if (!ioViews && !read.Read(iObject)) {
    Stop("views container");
    return;
  }
  ViewInstances& instances = ioViews ? *ioViews : read;
  for (int i = 1; i <= instances.Size(); ++i)
    if (!VYN_NULL(instances.Get(i), "NULL handler")) AttachViewInstance(manager, instances, i, false);
  // PlaceSheetContent has already recorded its own stop reason, as SetUpScene does above.
  if (!PlaceSheetContent(manager, iObject, false)) return;
  m_support3D->AddViewpoint(m_framing, 1);
  m_support3D->AddViewpoint(m_space, 1);
  m_support3D->Set2DLayoutPrintMode(QorSupport::kLayoutPrintComposed);
  m_image3D = new QorPrintSupportImage(m_support3D, m_framing, renderCode);
  if (VYN_NULL(m_image3D, "")) {
    Stop("support image");
    return;
  }
  AddImage(m_image3D, 0.0f, 0.0f, 1.0f, 0, 0);
  // Reached only when every step succeeded; each early return leaves the image incomplete, and
  // BuildSheetImage then logs the reason.
  m_complete = true;
}

QorVynSheetCompositionImage::~QorVynSheetCompositionImage() { ReleaseScene(); }

QorVynSheetMixedImage::QorVynSheetMixedImage(const QorBaseUnknown_var& iObject) : QorVynSheetPrintScene("sheet mixed") {
  Build(iObject, nullptr);
}

QorVynSheetMixedImage::QorVynSheetMixedImage(const QorBaseUnknown_var& iObject, ViewInstances& ioViews)
    : QorVynSheetPrintScene("sheet mixed") {
  Build(iObject, &ioViews);
}

void QorVynSheetMixedImage::Build(const QorBaseUnknown_var& iObject, ViewInstances* ioViews) {
  int viewMode = QorVynSheetPrintAdapter::DefaultViewMode();
  int renderCode = QorVynSheetPrintAdapter::ComputePrintRenderCode(viewMode);
  m_support2D = new QorSupport(0, 0, nullptr);
  if (VYN_NULL(m_support2D, "")) {
    Stop("2D support");
    return;
  }
  // The paper is read once: both supports and the framing print on it.
  const Paper paper = Paper::Of(iObject);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init2DSupport(iObject, paper.width, paper.height, m_support2D, 2, 11, 10),
                    "")) {
    Stop("2D support");
    return;
  }
  if (!SetUpScene(iObject, paper, viewMode, true)) return;
  ViewInstances read;
  if (!ioViews && !read.Read(iObject)) {
    Stop("views container");
    return;
  }
  ViewInstances& instances = ioViews ? *ioViews : read;
  bool answered = false;
  // One answering instance is enough to use the list with the layout context; with answers no,
  // yes, no the loop ends at the second. The answers stay in the list, so those already asked by
  // BuildSheetImage cost nothing.
  for (int i = 1; i <= instances.Size() && !answered; ++i)
    answered = instances.Get(i) && instances.AnswersPrintContext(i);
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) {
    Stop("manager");
    return;
  }
  m_interfaces = &List3D(answered);
  for (int i = 1; i <= instances.Size(); ++i)
    if (!VYN_NULL(instances.Get(i), "NULL handler")) AttachViewInstance(manager, instances, i, true);
  if (!PlaceSheetContent(manager, iObject, true)) return;
  // Both supports share the framing and the 3D viewpoint, so that the 2D and 3D images show the
  // same area of the paper.
  for (QorSupport* support : {m_support3D, m_support2D}) {
    support->AddViewpoint(m_framing, 1);
    support->AddViewpoint(m_space, 1);
  }
  m_support2D->Set2DLayoutPrintMode(QorSupport::kLayoutPrint2DSupport);
  m_support3D->Set2DLayoutPrintMode(QorSupport::kLayoutPrint3DSupport);
  m_image3D = new QorPrintSupportImage(m_support3D, m_framing, renderCode);
  if (VYN_NULL(m_image3D, "")) {
    Stop("support image");
    return;
  }
  // The 2D image has a fixed render code, while the 3D image uses the one computed from the view
  // mode.
  m_image2D = new QorPrintSupportImage(m_support2D, m_framing, 11);
  if (VYN_NULL(m_image2D, "")) {
    Stop("support image");
    return;
  }
  // Images are added only once both exist, and with identical placement, so that they cover each
  // other on the page.
  AddImage(m_image3D, 0.0f, 0.0f, 1.0f, 0, 0);
  AddImage(m_image2D, 0.0f, 0.0f, 1.0f, 0, 0);
  m_complete = true;
}

QorVynSheetMixedImage::~QorVynSheetMixedImage() { ReleaseScene(); }
