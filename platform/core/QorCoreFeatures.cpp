// Feature containers, streams and core view features: what the core answers on them.
#include "QorCoreAuthoringServices.h"
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynAuthView.h"
#include "QorIVynAuthoring.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynScaleStatusAccess.h"
#include "VynCoreParams.h"

namespace {
// An extension is a separate object from the one it extends, so these helpers go through GetImpl()
// to the implementation and look up the component, feature or container behind it. The lookup can
// give null, which is why the methods below test the result first: those returning an HRESULT
// answer E_UNEXPECTED, those returning an object answer an empty pointer.
QorCoreComponent* Core(const QorBaseUnknown* iExtension) { return QorCoreComponent::Of(iExtension->GetImpl()); }
QorCoreFeature* Feature(const QorBaseUnknown* iExtension) { return QorCoreFeature::Of(iExtension->GetImpl()); }
QorFeatObject* Container(const QorBaseUnknown* iExtension) { return QorFeatObject::Of(iExtension->GetImpl()); }
std::string Label(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }
}  // namespace

// ---- the references' access to their containers and streams --------------------------------

class QorCoreFeatContAccessExt : public QorIVynCoreFeatContAccess {
  QOR_DECLARE_CLASS(QorCoreFeatContAccessExt)
 public:
  QorIContainer_var GetFeatContainer() override {
    QorCoreComponent* c = Core(this);
    return c ? QorIContainer_var(c->GetFeatContainer()) : QorIContainer_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreFeatContAccessExt, TypeOfClass_StatelessExtension, QorIVynCoreFeatContAccess,
                    QOR_CORE_REFERENCE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreFeatContAccess, QorCoreFeatContAccessExt)

class QorCoreFeatContainerInfoExt : public QorIVynCoreFeatContainerInfo {
  QOR_DECLARE_CLASS(QorCoreFeatContainerInfoExt)
 public:
  // Each failure returns before oInfo is assigned, so the caller's description stays as it was. A
  // component that has no feature container answers E_FAIL here, whereas GetFeatContainer signals
  // the same state with a null pointer.
  HRESULT GetFeatContainerInfo(VynFeatContInfo& oInfo) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetFeatContainerInfo.ShouldFail()) return E_FAIL;
    if (!c->GetFeatContainer()) return E_FAIL;
    oInfo = c->GetContainerInfo();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreFeatContainerInfoExt, TypeOfClass_StatelessExtension, QorIVynCoreFeatContainerInfo,
                    QOR_CORE_REFERENCE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreFeatContainerInfo, QorCoreFeatContainerInfoExt)

class QorCoreRefWithStreamExt : public QorIVynCoreRefWithStream {
  QOR_DECLARE_CLASS(QorCoreRefWithStreamExt)
 public:
  QorBaseUnknown_var GetStreamRep() override {
    QorCoreComponent* c = Core(this);
    return c ? c->GetStream() : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreRefWithStreamExt, TypeOfClass_StatelessExtension, QorIVynCoreRefWithStream,
                    QOR_CORE_REFERENCE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreRefWithStream, QorCoreRefWithStreamExt)

class QorCoreStreamFeatContExt : public QorIVynCoreViewStreamFeatContAccess {
  QOR_DECLARE_CLASS(QorCoreStreamFeatContExt)
 public:
  // Three kinds of answer have to be told apart: a failure code, S_OK with a container, and
  // S_FALSE with a null container when nothing matches the description. S_FALSE passes SUCCEEDED,
  // so a caller must test for S_OK or check the pointer before using it.
  HRESULT GetViewStreamFeatContainer(QorIContainer_var& oContainer, const VynFeatContInfo& iDescription) override {
    // Cleared before the first return, so that no path leaves a container from an earlier call in
    // the caller's variable.
    oContainer = nullptr;
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetViewStreamFeatContainer.ShouldFail()) return E_FAIL;
    QorBaseUnknown_var container = c->GetOwnContainer();
    if (!container) return S_FALSE;
    // The request is turned down only when both comparisons differ. The general VIEW_FEATCONT
    // description therefore matches whatever container the stream owns, and a more specific
    // description matches only if it equals the one the component holds.
    if (iDescription != VynCoreParams::VIEW_FEATCONT && iDescription != c->GetContainerInfo()) return S_FALSE;
    oContainer = QorIContainer_var(container);
    // The conversion to QorIContainer_var can come out null even though the stream has an object,
    // so the result is taken from the converted pointer and not from the earlier test.
    return oContainer ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreStreamFeatContExt, TypeOfClass_StatelessExtension, QorIVynCoreViewStreamFeatContAccess,
                    QOR_CORE_STREAM_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewStreamFeatContAccess, QorCoreStreamFeatContExt)

class QorCoreViewStreamExt : public QorIVynCoreViewStream {
  QOR_DECLARE_CLASS(QorCoreViewStreamExt)
 public:
  QorBaseUnknown_var GetViewStreamInstance() override {
    QorCoreComponent* c = Core(this);
    if (!c) return QorBaseUnknown_var();
    QorListValQorBaseUnknown_var instances;
    c->ListInstances(instances);
    // The list counts from 1: with a single instance Size() is 1 and the element is instances[1].
    // When the stream has several instances, the first one in the order of ListInstances is
    // answered and the others are ignored.
    return instances.Size() > 0 ? instances[1] : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreViewStreamExt, TypeOfClass_StatelessExtension, QorIVynCoreViewStream, QOR_CORE_STREAM_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewStream, QorCoreViewStreamExt)

class QorCoreViewStreamInstanceExt : public QorIVynCoreViewStreamInstance {
  QOR_DECLARE_CLASS(QorCoreViewStreamInstanceExt)
 public:
  QorBaseUnknown_var GetViewReference() override {
    QorCoreComponent* c = Core(this);
    return c ? c->GetFather() : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreViewStreamInstanceExt, TypeOfClass_StatelessExtension, QorIVynCoreViewStreamInstance,
                    QOR_CORE_STREAM_INSTANCE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewStreamInstance, QorCoreViewStreamInstanceExt)

// ---- feature containers ----------------------------------------------------------------------

class QorCoreContainerFeatAccessExt : public QorIVynCoreViewFeatAccess {
  QOR_DECLARE_CLASS(QorCoreContainerFeatAccessExt)
 public:
  QorBaseUnknown_var GetCoreViewFeature() override {
    QorFeatObject* container = Container(this);
    if (!container) return QorBaseUnknown_var();
    // The request is counted and traced before the slot is read, so asking a container whose slot
    // is empty counts as well. Only a call that finds no container goes uncounted. Code that calls
    // this method more or less often changes that count.
    QorCoreCountCoreViewFeatureRequest();
    QorCoreTrace("GetCoreViewFeature", container);
    return container->GetSlot("CoreViewFeature");
  }
};
QOR_IMPLEMENT_CLASS(QorCoreContainerFeatAccessExt, TypeOfClass_StatelessExtension, QorIVynCoreViewFeatAccess,
                    "QorVynFeatCont")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewFeatAccess, QorCoreContainerFeatAccessExt)

class QorCoreAuthViewsContainerExt : public QorIVynCoreAuthViewsContainer {
  QOR_DECLARE_CLASS(QorCoreAuthViewsContainerExt)
 public:
  // Appends to the caller's list without emptying it, so features already there are kept, and
  // calling twice with the same list adds the feature twice. An empty slot adds nothing and still
  // answers S_OK.
  HRESULT ListAuthViewFeatures(QorListValQorBaseUnknown_var& ioFeatures) override {
    QorFeatObject* container = Container(this);
    if (!container) return E_UNEXPECTED;
    if (QorBaseUnknown_var auth = container->GetSlot("AuthView")) ioFeatures.Append(auth);
    return S_OK;
  }
  QorBaseUnknown_var GetAuthView() override {
    QorFeatObject* container = Container(this);
    return container ? container->GetSlot("AuthView") : QorBaseUnknown_var();
  }
  // Goes through GetBackgroundView and so inherits its fallback: in a container where only the
  // AuthView slot is filled, this list receives that same feature, just as ListAuthViewFeatures
  // does. A caller joining both lists must expect the duplicate.
  HRESULT ListBackgroundViewFeatures(QorListValQorBaseUnknown_var& ioFeatures) override {
    if (!Container(this)) return E_UNEXPECTED;
    if (QorBaseUnknown_var background = GetBackgroundView()) ioFeatures.Append(background);
    return S_OK;
  }
  QorBaseUnknown_var GetBackgroundView() override {
    QorFeatObject* container = Container(this);
    if (!container) return QorBaseUnknown_var();
    // A background view of its own takes precedence. Without one the authoring view stands in for
    // it, and the answer is null only when both slots are empty.
    if (QorBaseUnknown_var background = container->GetSlot("BackgroundView")) return background;
    return container->GetSlot("AuthView");
  }
};
QOR_IMPLEMENT_CLASS(QorCoreAuthViewsContainerExt, TypeOfClass_StatelessExtension, QorIVynCoreAuthViewsContainer,
                    "QorVynFeatCont")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreAuthViewsContainer, QorCoreAuthViewsContainerExt)

// ---- core view features ------------------------------------------------------------------------

class QorCoreScaleStatusAccessExt : public QorIVynScaleStatusAccess {
  QOR_DECLARE_CLASS(QorCoreScaleStatusAccessExt)
 public:
  HRESULT GetScaleStatus(bool& oOnView) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetScaleStatusAccess.ShouldFail()) return E_FAIL;
    oOnView = f->scaleOnView;
    return S_OK;
  }
  HRESULT SetScaleStatus(const bool& iOnView) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    // Traced ahead of the failure switch, so the trace shows the attempt even when the write is
    // refused. In that case scaleOnView keeps its former value and GetScaleStatus goes on
    // answering it.
    QorCoreTrace("SetScaleStatus", f, iOnView ? "true" : "false");
    if (QorCoreTestSwitches::SetScaleStatusAccess.ShouldFail()) return E_FAIL;
    f->scaleOnView = iOnView;
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreScaleStatusAccessExt, TypeOfClass_StatelessExtension, QorIVynScaleStatusAccess,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynScaleStatusAccess, QorCoreScaleStatusAccessExt)

class QorCoreAuthViewExt : public QorIVynCoreAuthView {
  QOR_DECLARE_CLASS(QorCoreAuthViewExt)
 public:
  HRESULT GetScaleParameter(QorBaseUnknown_var& oParameter) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    oParameter = f->scaleParameter;
    // A feature without a scale parameter is not an error: the answer is S_FALSE with a null
    // oParameter. Since SUCCEEDED accepts S_FALSE, callers have to look at the pointer.
    return oParameter ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreAuthViewExt, TypeOfClass_StatelessExtension, QorIVynCoreAuthView, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreAuthView, QorCoreAuthViewExt)

class QorCoreVynAuthViewExt : public QorIVynAuthView {
  QOR_DECLARE_CLASS(QorCoreVynAuthViewExt)
 public:
  QorBaseUnknown_var GetAuthoredObject() override {
    QorCoreFeature* f = Feature(this);
    return f ? f->GetOwnerObject() : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreVynAuthViewExt, TypeOfClass_StatelessExtension, QorIVynAuthView, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynAuthView, QorCoreVynAuthViewExt)

// ---- the capture interfaces of a capture's core view feature ----------------------------------

class QorCoreCaptureFeatureExt : public QorIVynCapture {
  // One class serves three interfaces: it derives from QorIVynCapture and is tied to
  // QorIVynCapturePriv and QorIVynCaptureVisu by the registrations below it. Methods that belong
  // only to the tied interfaces carry no override, so the compiler does not compare them with a
  // base declaration here; keep their names and signatures in step with those interfaces. The
  // values live in the QorCoreFeature, not in this extension.
  QOR_DECLARE_CLASS(QorCoreCaptureFeatureExt)
 public:
  // The return type leaves no room for an HRESULT, so no preset result is consulted, unlike in the
  // methods around it. A missing feature shows as VynUntypedView, which a caller cannot tell from
  // a feature whose stored type has that value.
  VynViewType GetViewType() override {
    QorCoreFeature* f = Feature(this);
    if (!f) return VynUntypedView;
    f->AddCall("GetViewType()");
    return static_cast<VynViewType>(f->viewType);
  }
  HRESULT SetViewType(VynViewType& iCode) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    // This sets the pattern for the whole class. The call is recorded first, with its arguments as
    // text, then the result is looked up by the bare method name, and only a success touches the
    // data. If the result held for "SetViewType" is E_FAIL, the call is still in the record,
    // viewType is unchanged and E_FAIL is returned; with S_FALSE the type is stored and S_FALSE is
    // returned.
    f->AddCall("SetViewType(" + std::to_string(static_cast<int>(iCode)) + ")");
    HRESULT hr = f->ResultOf("SetViewType");
    if (SUCCEEDED(hr)) f->viewType = iCode;
    return hr;
  }
  HRESULT Get2DContentObject(QorBaseUnknown_var& oObject) override {
    return Give("Get2DContentObject", "2DContentObject", oObject);
  }
  // On failure ioDisplay keeps what the caller put in it, so a caller can preset a default and
  // rely on it when the call does not succeed.
  HRESULT GetProductDisplay(bool& ioDisplay) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall("GetProductDisplay()");
    HRESULT hr = f->ResultOf("GetProductDisplay");
    if (SUCCEEDED(hr)) ioDisplay = f->productDisplay;
    return hr;
  }
  HRESULT GetViewText(QorBaseUnknown_var& oViewText) override { return Give("GetViewText", "ViewText", oViewText); }
  HRESULT ListCallouts(QorListValQorBaseUnknown_var& oCallouts) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall("ListCallouts()");
    HRESULT hr = f->ResultOf("ListCallouts");
    // The feature has a single "Callout" slot, so at most one callout is added, behind whatever
    // the list already holds. An empty slot leaves the list alone and does not alter the result.
    if (SUCCEEDED(hr))
      if (QorBaseUnknown_var callout = f->GetSlot("Callout")) oCallouts.Append(callout);
    return hr;
  }
  HRESULT CreateDrivenSupportPlanes(QorBaseUnknown_var iElement, QorBaseUnknown_var iSecondElement,
                                    QorListValQorBaseUnknown_var& oPlanes) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall("CreateDrivenSupportPlanes(" + Label(iElement) + ", " + Label(iSecondElement) + ")");
    HRESULT hr = f->ResultOf("CreateDrivenSupportPlanes");
    if (SUCCEEDED(hr)) oPlanes.Append(f->drivenPlanes);
    return hr;
  }
  // QorIVynCaptureVisu
  HRESULT GetViewMode(int& oMode) { return GiveInt("GetViewMode", &QorCoreFeature::viewMode, oMode); }
  HRESULT GetRepViewMode(int& oMode) { return GiveInt("GetRepViewMode", &QorCoreFeature::repViewMode, oMode); }
  unsigned char IsVisuActive() {
    QorCoreFeature* f = Feature(this);
    if (!f) return 0;
    f->AddCall("IsVisuActive()");
    return f->visuActive;
  }
  HRESULT RefreshVisu() { return Call("RefreshVisu", ""); }
  HRESULT GetPlaneObjectsOption(int& oOption) {
    return GiveInt("GetPlaneObjectsOption", &QorCoreFeature::planeObjectsOption, oOption);
  }
  HRESULT SetPlaneObjectsOption(int iOption) {
    return TakeInt("SetPlaneObjectsOption", &QorCoreFeature::planeObjectsOption, iOption);
  }
  HRESULT SetViewMode(int iMode) { return TakeInt("SetViewMode", &QorCoreFeature::viewMode, iMode); }
  HRESULT SetRepViewMode(int iMode) { return TakeInt("SetRepViewMode", &QorCoreFeature::repViewMode, iMode); }
  // The arguments are turned into text for the record and are not kept anywhere else. Objects
  // appear by their label: a support labelled Plane1 gives a call that starts with
  // "SetVisuOrigin(Plane1, ". Changing the separator or the order changes the recorded text for
  // anything that compares it.
  HRESULT SetVisuOrigin(QorBaseUnknown* iSupport, double iX, double iY) {
    return Call("SetVisuOrigin", Label(iSupport) + ", " + QorCoreNumber(iX) + ", " + QorCoreNumber(iY));
  }
  HRESULT SetVisuContext(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond, int iOption) {
    return Call("SetVisuContext", Label(iFirst) + ", " + Label(iSecond) + ", " + std::to_string(iOption));
  }
  HRESULT ResetVisu() { return Call("ResetVisu", ""); }
  HRESULT SetVisuFlags(int iFlags) { return Call("SetVisuFlags", std::to_string(iFlags)); }
  HRESULT GetVisuBackground(QorBaseUnknown_var& oBackground) {
    return Give("GetVisuBackground", "VisuBackground", oBackground);
  }
  HRESULT GetFrameVisibility(unsigned char& oFlag) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall("GetFrameVisibility()");
    oFlag = f->visuActive;
    return f->ResultOf("GetFrameVisibility");
  }
  HRESULT SetFrameVisibility(unsigned char iFlag) { return Call("SetFrameVisibility", std::to_string(iFlag)); }

 private:
  // For operations that have no data to read or store: the call is recorded and the result for its
  // name returned. The arguments are joined by the caller, so Call("SetVisuFlags", "4") records
  // "SetVisuFlags(4)" while the result is looked up under "SetVisuFlags".
  HRESULT Call(const char* iName, const std::string& iArguments) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall(std::string(iName) + "(" + iArguments + ")");
    return f->ResultOf(iName);
  }
  // The method name and the slot name are separate because they differ: GetViewText is recorded
  // and looked up as "GetViewText" but reads the slot "ViewText". A success with an empty slot
  // gives a null object, so a good result does not promise an object.
  HRESULT Give(const char* iName, const char* iSlot, QorBaseUnknown_var& oObject) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall(std::string(iName) + "()");
    HRESULT hr = f->ResultOf(iName);
    if (SUCCEEDED(hr)) oObject = f->GetSlot(iSlot);
    return hr;
  }
  HRESULT GiveInt(const char* iName, int QorCoreFeature::*iField, int& oValue) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall(std::string(iName) + "()");
    HRESULT hr = f->ResultOf(iName);
    if (SUCCEEDED(hr)) oValue = f->*iField;
    return hr;
  }
  // SetViewMode(3) records "SetViewMode(3)", looks up the result for "SetViewMode" and, if that is
  // a success, puts 3 in viewMode, which GetViewMode then gives back. No range is checked here:
  // any integer is stored as it comes.
  HRESULT TakeInt(const char* iName, int QorCoreFeature::*iField, int iValue) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall(std::string(iName) + "(" + std::to_string(iValue) + ")");
    HRESULT hr = f->ResultOf(iName);
    if (SUCCEEDED(hr)) f->*iField = iValue;
    return hr;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureFeatureExt, TypeOfClass_DataExtension, QorIVynCapture, "QorVynCoreCaptureFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCapture, QorCoreCaptureFeatureExt)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIVynCapturePriv, QorCoreCaptureFeatureExt)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(QorIVynCaptureVisu, QorCoreCaptureFeatureExt)

// ---- the root feature of an MBD view ----------------------------------------------------------

class QorCoreMBDRootExt : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(QorCoreMBDRootExt)
 public:
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall("GetAnnotationSet()");
    // A set linked directly to the feature wins, and the search through the view's instances runs
    // only when there is none. What the search finds is not written back to the link, so it is
    // repeated on each call and follows later changes in the structure.
    QorBaseUnknown_var set = f->annotationSet.Get();
    if (!set) {
      // The annotation set that holds an instance of the MBD view.
      if (QorCoreComponent* view = QorCoreComponent::Of(f->GetOwnerObject())) {
        QorListValQorBaseUnknown_var instances;
        view->ListInstances(instances);
        // The path runs from the feature to its owner view, to the instances of that view, to the
        // component that holds each instance. An instance without a component or a father is
        // passed over. If two annotation sets hold the view, the first one in the list order is
        // taken.
        for (const QorBaseUnknown_var& instance : instances) {
          QorCoreComponent* i = QorCoreComponent::Of(instance);
          QorCoreComponent* father = i ? QorCoreComponent::Of(i->GetFather()) : nullptr;
          // The type name is compared exactly, so a father of another type, even one derived from
          // this, does not count as an annotation set.
          if (father && father->LateType() == "PCCMemVYNAnnotationSet") {
            set = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(father));
            break;
          }
        }
      }
    }
    oAnnotationSet = QorIVynAnnotationSet_var(set);
    // The result is a value held by the feature and does not depend on whether a set was found, so
    // callers need to test oAnnotationSet as well as the HRESULT.
    return f->annotationSetResult;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreMBDRootExt, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "QorVynCoreMBDViewFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynAnnotationSetFeatAccess, QorCoreMBDRootExt)

// ---- detail captures ---------------------------------------------------------------------------

class QorCoreCaptureDetailAccessExt : public QorIVynCaptureDetailAccess {
  QOR_DECLARE_CLASS(QorCoreCaptureDetailAccessExt)
 public:
  HRESULT SetParentCapture(QorBaseUnknown* iParentCapture) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (!iParentCapture) return E_INVALIDARG;
    // The detail is created and checked before the capture is touched, so a failure up to here
    // leaves the capture with its former detail and parent. Each successful call makes a new
    // detail that takes the place of the previous one. For a capture labelled Capture1 the new
    // feature is labelled "Capture1.Detail".
    QorBaseUnknown_var detail =
        QorCoreFeature::Create("QorVynCoreCaptureDetail", "CaptureDetail", QorOMRecorder::Label(c) + ".Detail");
    QorCoreFeature* d = QorCoreFeature::Of(detail);
    if (!d) return E_FAIL;
    // The parent is recorded twice, here for GetParentObject on the detail and below for
    // GetParentCapture on the capture. Both must be set to the same implementation object, or the
    // two questions would get different answers.
    d->parentObject = iParentCapture->GetImpl();
    d->SetOwnerObject(c);
    c->SetDetailObject(detail);
    c->SetParentCapture(iParentCapture->GetImpl());
    return S_OK;
  }
  HRESULT GetCaptureDetail(QorBaseUnknown_var& oDetail) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    // S_OK is answered even when the capture has no detail object, with oDetail null. The same
    // place also holds the object made by CreateCaptureAuxiliary, and no type test is made here,
    // so an auxiliary object is given back too.
    oDetail = c->GetDetailObject();
    return S_OK;
  }
  HRESULT GetParentCapture(QorBaseUnknown_var& oParentCapture) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oParentCapture = c->GetParentCapture();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureDetailAccessExt, TypeOfClass_StatelessExtension, QorIVynCaptureDetailAccess,
                    "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCaptureDetailAccess, QorCoreCaptureDetailAccessExt)

class QorCoreCaptureDetailExt : public QorIVynCaptureDetail {
  // The centre, radius and scale are held in this extension itself, which is why it is registered
  // as a data extension, while the descriptor and the parent are kept on the feature.
  QOR_DECLARE_CLASS(QorCoreCaptureDetailExt)
 public:
  HRESULT SetDetailDescriptor(QorBaseUnknown* iDescriptor) override { return SetSlot("Descriptor", iDescriptor); }
  QorBaseUnknown_var GetDetailDescriptor() override {
    QorCoreFeature* f = Feature(this);
    return f ? f->GetSlot("Descriptor") : QorBaseUnknown_var();
  }
  HRESULT SetDetailCenter(double iX, double iY) override { return Keep(0, iX) == S_OK ? Keep(1, iY) : E_UNEXPECTED; }
  // The number getters need no feature and do not fail. Before any setter has run they give the
  // initial values: centre (0, 0), radius 0 and scale 1.
  HRESULT GetDetailCenter(double& oX, double& oY) override {
    oX = m_values[0];
    oY = m_values[1];
    return S_OK;
  }
  HRESULT SetDetailRadius(double iRadius) override { return Keep(2, iRadius); }
  HRESULT GetDetailRadius(double& oRadius) override {
    oRadius = m_values[2];
    return S_OK;
  }
  HRESULT SetDetailScale(double iScale) override { return Keep(3, iScale); }
  HRESULT GetDetailScale(double& oScale) override {
    oScale = m_values[3];
    return S_OK;
  }
  QorBaseUnknown_var GetParentObject() override {
    QorCoreFeature* f = Feature(this);
    return f ? f->parentObject.Get() : QorBaseUnknown_var();
  }
  HRESULT SetDetailFlag(bool iFlag) override {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    // The flag survives only as text in the feature's calls, "SetDetailFlag(true)" or
    // "SetDetailFlag(false)"; there is no field for it.
    f->AddCall(std::string("SetDetailFlag(") + (iFlag ? "true" : "false") + ")");
    return f->ResultOf("SetDetailFlag");
  }

 private:
  HRESULT SetSlot(const char* iName, QorBaseUnknown* iObject) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->SetSlot(iName, iObject);
    return S_OK;
  }
  // The index is not checked, so callers must stay within 0 to 3. Values are stored without
  // validation, negative ones included.
  HRESULT Keep(int iIndex, double iValue) {
    m_values[iIndex] = iValue;
    return S_OK;
  }
  // The order is centre X, centre Y, radius, scale, and the setters and getters above depend on
  // it. After SetDetailCenter(10, 20) and SetDetailRadius(5) the array holds {10, 20, 5, 1}. The
  // scale starts at 1 so that a detail whose scale was never set reads as unscaled.
  double m_values[4] = {0.0, 0.0, 0.0, 1.0};
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureDetailExt, TypeOfClass_DataExtension, QorIVynCaptureDetail, "QorVynCoreCaptureDetail")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCaptureDetail, QorCoreCaptureDetailExt)

// ---- auxiliary captures ------------------------------------------------------------------------

class QorCoreCaptureAuxiliaryAccessExt : public QorIVynCaptureAuxiliaryAccess {
  QOR_DECLARE_CLASS(QorCoreCaptureAuxiliaryAccessExt)
 public:
  HRESULT CreateCaptureAuxiliary() override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    // Tested before anything is created, so a forced failure leaves the capture's current detail
    // object in place.
    if (QorCoreAuthoringTestSwitches::CreateCaptureAuxiliary.ShouldFail()) return E_FAIL;
    QorBaseUnknown_var auxiliary = QorCoreFeature::Create("QorVynCoreCaptureAuxiliary", "CaptureAuxiliary",
                                                          QorOMRecorder::Label(c) + ".Auxiliary");
    if (!auxiliary) return E_FAIL;
    // Details and auxiliary objects share this one place on the capture: creating an auxiliary
    // replaces a detail set by SetParentCapture, and the reverse. The capture's parent, stored
    // separately, is not changed by this method.
    c->SetDetailObject(auxiliary);
    return S_OK;
  }
  HRESULT GetCaptureAuxiliary(QorBaseUnknown_var& oAuxiliary) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorBaseUnknown_var object = c->GetDetailObject();
    // Because of that shared place, the object is asked for the auxiliary interface before it is
    // handed out. A capture that holds an ordinary detail therefore answers S_OK with a null
    // pointer, the same as a capture that holds nothing.
    oAuxiliary = QorIVynCaptureAuxiliaryObject_var(object) ? object : QorBaseUnknown_var();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureAuxiliaryAccessExt, TypeOfClass_StatelessExtension, QorIVynCaptureAuxiliaryAccess,
                    "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCaptureAuxiliaryAccess, QorCoreCaptureAuxiliaryAccessExt)

/// The auxiliary object keeps each call ("SetAuxiliaryOption(1)", ...).
class QorCoreCaptureAuxiliaryExt : public QorIVynCaptureAuxiliaryObject {
  QOR_DECLARE_CLASS(QorCoreCaptureAuxiliaryExt)
 public:
  HRESULT SetAuxiliaryOption(const unsigned char& iFlag) override {
    return Call("SetAuxiliaryOption", std::to_string(static_cast<int>(iFlag)));
  }
  HRESULT SetAuxiliaryDescriptor(QorBaseUnknown* iDescriptor) override {
    return Call("SetAuxiliaryDescriptor", Label(iDescriptor));
  }
  HRESULT SetAuxiliaryParent(QorBaseUnknown* iParentCapture) override {
    return Call("SetAuxiliaryParent", Label(iParentCapture));
  }

 private:
  // Works like Call in the capture extension: the call is recorded whatever its outcome, and the
  // result is looked up by name without arguments, so one preset result covers every argument
  // value of that operation.
  HRESULT Call(const char* iName, const std::string& iArguments) {
    QorCoreFeature* f = Feature(this);
    if (!f) return E_UNEXPECTED;
    f->AddCall(std::string(iName) + "(" + iArguments + ")");
    return f->ResultOf(iName);
  }
};
QOR_IMPLEMENT_CLASS(QorCoreCaptureAuxiliaryExt, TypeOfClass_StatelessExtension, QorIVynCaptureAuxiliaryObject,
                    "QorVynCoreCaptureAuxiliary")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCaptureAuxiliaryObject, QorCoreCaptureAuxiliaryExt)
