// The core sheet, core view (and version), core view instance and the core containers, answered on
// the core's components from what QorCoreComponent stores.
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorMathTransformation.h"

#include <algorithm>

namespace {
// The extensions below hold no data, so each of their methods starts here to get from the
// extension to the component that stores the values. The result can be null, and callers test it
// before use.
QorCoreComponent* Core(const QorBaseUnknown* iExtension) { return QorCoreComponent::Of(iExtension->GetImpl()); }

// Keeps observers as weak references, so being in the list does not keep an observer alive. The
// implementation object is stored rather than the pointer passed in, so two interface handles on
// one object count as the same observer and the second add answers S_FALSE.
HRESULT AddObserver(std::vector<QorBaseUnknown_WR>& ioObservers, QorBaseUnknown* iObserver) {
  if (!iObserver) return E_INVALIDARG;
  QorBaseUnknown* impl = iObserver->GetImpl();
  // References whose object is gone are dropped before the search, so the list does not keep
  // growing as observers come and go.
  ioObservers.erase(
      std::remove_if(ioObservers.begin(), ioObservers.end(), [](const QorBaseUnknown_WR& w) { return w.IsNull(); }),
      ioObservers.end());
  for (const QorBaseUnknown_WR& w : ioObservers)
    if (w.Get().Get() == impl) return S_FALSE;
  ioObservers.emplace_back(impl);
  return S_OK;
}

// Compares implementation objects as AddObserver does, so an observer can be removed through
// another interface than the one it was added with.
HRESULT RemoveObserver(std::vector<QorBaseUnknown_WR>& ioObservers, QorBaseUnknown* iObserver) {
  if (!iObserver) return E_INVALIDARG;
  QorBaseUnknown* impl = iObserver->GetImpl();
  auto before = ioObservers.size();
  ioObservers.erase(std::remove_if(ioObservers.begin(), ioObservers.end(),
                                   [impl](const QorBaseUnknown_WR& w) {
                                     // The reference is resolved once into a handle, which keeps
                                     // the object alive during the comparison. Entries whose
                                     // object is gone leave the list in the same pass.
                                     QorBaseUnknown_var o = w.Get();
                                     return !o || o.Get() == impl;
                                   }),
                    ioObservers.end());
  return ioObservers.size() < before ? S_OK : S_FALSE;
}

// Appends to the caller's list without emptying it, in the order the observers were added. Dead
// references are skipped but stay stored, since the list is const here; the next add or remove
// drops them.
void ListObservers(const std::vector<QorBaseUnknown_WR>& iObservers, QorListValQorBaseUnknown_var& ioList) {
  for (const QorBaseUnknown_WR& w : iObservers)
    if (QorBaseUnknown_var o = w.Get()) ioList.Append(o);
}
}  // namespace

// ---- core sheet ---------------------------------------------------------------------------------

class QorCoreSheetExt : public QorIVynCoreSheet {
  // The values live in the component's Sheet() data, so two handles on one sheet see the same
  // state. Where a setter has both a trace and a failure switch, the trace comes first: a call
  // that is made to fail is still recorded, but stores nothing.
  QOR_DECLARE_CLASS(QorCoreSheetExt)
 public:
  QorBaseUnknown_var GetStream() override {
    QorCoreComponent* c = Core(this);
    return c ? c->GetStream() : QorBaseUnknown_var();
  }
  // The sheet keeps no link to a stream instance. It is found by way of the sheet's stream, as the
  // first instance that stream lists. The result is empty when there is no component, no stream or
  // no instance.
  QorBaseUnknown_var GetStreamInstance() override {
    QorCoreComponent* c = Core(this);
    QorCoreComponent* stream = c ? QorCoreComponent::Of(c->GetStream()) : nullptr;
    if (!stream) return QorBaseUnknown_var();
    QorListValQorBaseUnknown_var instances;
    stream->ListInstances(instances);
    // These lists count from 1, so the first instance is at index 1 and the size test must come
    // before the access.
    return instances.Size() > 0 ? instances[1] : QorBaseUnknown_var();
  }
  HRESULT GetOrientation(int& oOrientation) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    // The switch is asked before the output is written, so on failure the caller's variable keeps
    // its old value.
    if (QorCoreTestSwitches::GetOrientation.ShouldFail()) return E_FAIL;
    oOrientation = c->Sheet().orientation;
    return S_OK;
  }
  HRESULT SetOrientation(int iOrientation) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    // With orientation 1 the recorded text is "SetOrientation(<label>, 1)", written only while
    // tracing is on.
    QorCoreTrace("SetOrientation", c, std::to_string(iOrientation));
    if (QorCoreTestSwitches::SetOrientation.ShouldFail()) return E_FAIL;
    c->Sheet().orientation = iOrientation;
    return S_OK;
  }
  // Read-only through this interface: there is no setter for the fixed orientation here, and it is
  // independent of the value SetOrientation stores.
  HRESULT GetFixedOrientation(int& oFixedOrientation) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetFixedOrientation.ShouldFail()) return E_FAIL;
    oFixedOrientation = c->Sheet().fixedOrientation;
    return S_OK;
  }
  HRESULT GetFrameValue(int& oFrameValue) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oFrameValue = c->Sheet().frameValue;
    return S_OK;
  }
  HRESULT SetFrameValue(int iFrameValue) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetFrameValue", c, std::to_string(iFrameValue));
    if (QorCoreTestSwitches::SetFrameValue.ShouldFail()) return E_FAIL;
    c->Sheet().frameValue = iFrameValue;
    return S_OK;
  }
  HRESULT GetFormatName(QorUnicodeString& oName) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oName = c->Sheet().formatName;
    return S_OK;
  }
  HRESULT SetFormatName(const QorUnicodeString& iName) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetFormatName", c, iName.str());
    if (QorCoreTestSwitches::SetFormatName.ShouldFail()) return E_FAIL;
    c->Sheet().formatName = iName;
    return S_OK;
  }
  HRESULT GetFormatSize(double& oWidth, double& oHeight) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oWidth = c->Sheet().width;
    oHeight = c->Sheet().height;
    return S_OK;
  }
  // The two sizes go into one trace event, as "SetFormatSize(<label>, <width>, <height>)". One
  // switch covers both, so they change together or not at all. The format name and the custom flag
  // are not touched, and a caller that changes the format sets each of them itself.
  HRESULT SetFormatSize(double iWidth, double iHeight) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetFormatSize", c, QorCoreNumber(iWidth) + ", " + QorCoreNumber(iHeight));
    if (QorCoreTestSwitches::SetFormatSize.ShouldFail()) return E_FAIL;
    c->Sheet().width = iWidth;
    c->Sheet().height = iHeight;
    return S_OK;
  }
  HRESULT GetCustomFormat(bool& oCustom) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oCustom = c->Sheet().customFormat;
    return S_OK;
  }
  HRESULT SetCustomFormat(bool iCustom) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetCustomFormat", c, iCustom ? "true" : "false");
    if (QorCoreTestSwitches::SetCustomFormat.ShouldFail()) return E_FAIL;
    c->Sheet().customFormat = iCustom;
    return S_OK;
  }
  // The caller provides room for four doubles; the size cannot be checked here.
  HRESULT GetPrintArea(double* ioArea) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (!ioArea) return E_INVALIDARG;
    if (QorCoreTestSwitches::GetPrintArea.ShouldFail()) return E_FAIL;
    // While no area is defined the array is left untouched. S_FALSE passes a SUCCEEDED test, so a
    // caller must compare with S_OK before it reads the four values.
    if (!c->Sheet().printAreaDefined) return S_FALSE;
    std::copy(c->Sheet().printArea, c->Sheet().printArea + 4, ioArea);
    return S_OK;
  }
  HRESULT SetPrintArea(double* iArea) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (!iArea) return E_INVALIDARG;
    if (QorCoreTestSwitches::SetPrintArea.ShouldFail()) return E_FAIL;
    // Reads four doubles from the caller, then sets the flag that makes GetPrintArea answer S_OK.
    // No method of this class clears the flag again.
    std::copy(iArea, iArea + 4, c->Sheet().printArea);
    c->Sheet().printAreaDefined = true;
    return S_OK;
  }
  HRESULT GetPrintAreaActivation(bool& oActive) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oActive = c->Sheet().printAreaActive;
    return S_OK;
  }
  // Activation is a flag apart from the area itself: it can be switched on while GetPrintArea
  // still answers S_FALSE, and defining an area does not switch it on. Like the area, it is stored
  // without a trace event.
  HRESULT SetPrintAreaActivation(bool iActive) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::SetPrintAreaActivation.ShouldFail()) return E_FAIL;
    c->Sheet().printAreaActive = iActive;
    return S_OK;
  }
  HRESULT GetRealProperty(double& oValue) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oValue = c->Sheet().realProperty;
    return S_OK;
  }
  HRESULT SetRealProperty(double iValue) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::SetRealProperty.ShouldFail()) return E_FAIL;
    c->Sheet().realProperty = iValue;
    return S_OK;
  }
  HRESULT GetTextProperty(QorUnicodeString& oText) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oText = c->Sheet().textProperty;
    return S_OK;
  }
  HRESULT SetTextProperty(QorUnicodeString iText) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::SetTextProperty.ShouldFail()) return E_FAIL;
    c->Sheet().textProperty = iText;
    return S_OK;
  }
};
// One implementation serves both sheet types. A further sheet type has to be added to this list
// before this class answers for it.
QOR_IMPLEMENT_CLASS(QorCoreSheetExt, TypeOfClass_StatelessExtension, QorIVynCoreSheet, "PCCMemVYNSheet",
                    "PCCMemRYXSheet")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreSheet, QorCoreSheetExt)

// ---- core view ---------------------------------------------------------------------------------

class QorCoreViewExt : public QorIVynCoreView {
  QOR_DECLARE_CLASS(QorCoreViewExt)
 public:
  QorBaseUnknown_var GetStream() override {
    QorCoreComponent* c = Core(this);
    return c ? c->GetStream() : QorBaseUnknown_var();
  }
  // The same operation name as on a sheet is traced, and the same SetFrameValue switch is asked,
  // so arming the switch affects whichever of the two is called next. The value itself goes into
  // the View() data.
  HRESULT SetFrameValue(int iFrameValue) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetFrameValue", c, std::to_string(iFrameValue));
    if (QorCoreTestSwitches::SetFrameValue.ShouldFail()) return E_FAIL;
    c->View().frameValue = iFrameValue;
    return S_OK;
  }
  // There is no result code here, so a missing component gives the same 0 as a stored frame value
  // of 0.
  int GetFrameValue() override {
    QorCoreComponent* c = Core(this);
    return c ? c->View().frameValue : 0;
  }
  // The status is passed by reference but only read. It goes through an accessor of the component
  // instead of a field of View(), and GetScaleStatus reads through the matching accessor; keep the
  // two as a pair.
  HRESULT SetScaleStatus(int& iStatus) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetScaleStatus", c, std::to_string(iStatus));
    if (QorCoreTestSwitches::SetScaleStatus.ShouldFail()) return E_FAIL;
    c->SetViewScaleStatus(iStatus);
    return S_OK;
  }
  HRESULT GetScaleStatus(int& oStatus) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetScaleStatus.ShouldFail()) return E_FAIL;
    oStatus = c->GetViewScaleStatus();
    return S_OK;
  }
  HRESULT SetScale(double iScale) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetScale", c, QorCoreNumber(iScale));
    // The view's scale has switches of its own, SetViewScale and GetViewScale. Arming them leaves
    // the scale of a view instance alone, which asks SetInstanceScale.
    if (QorCoreTestSwitches::SetViewScale.ShouldFail()) return E_FAIL;
    c->View().scale = iScale;
    return S_OK;
  }
  HRESULT GetScale(double& oScale) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::GetViewScale.ShouldFail()) return E_FAIL;
    oScale = c->View().scale;
    return S_OK;
  }
  // These observers belong to the view reference. A view instance has a separate list in its
  // placement data, so an observer interested in both must be added to both.
  HRESULT AddPositionObserver(QorBaseUnknown* iObserver) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::AddViewObserver.ShouldFail()) return E_FAIL;
    return AddObserver(c->View().observers, iObserver);
  }
  HRESULT RemovePositionObserver(QorBaseUnknown* iObserver) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::RemoveViewObserver.ShouldFail()) return E_FAIL;
    return RemoveObserver(c->View().observers, iObserver);
  }
  HRESULT ListPositionObservers(QorListValQorBaseUnknown_var& oObservers) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    ListObservers(c->View().observers, oObservers);
    return S_OK;
  }
  // Hands over the twelve stored coefficients and answers whatever the transformation says about
  // them, so a result other than S_OK can come from there as well as from the checks above it.
  HRESULT Get3DMatrix(QorMathTransformation& oMatrix) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::Get3DMatrix.ShouldFail()) return E_FAIL;
    return oMatrix.SetCoefficients(c->View().matrix, 12);
  }
  // The transformation writes its twelve coefficients straight into the stored array, the same
  // layout Get3DMatrix reads back. This setter neither writes a trace event nor asks a failure
  // switch.
  HRESULT Set3DMatrix(const QorMathTransformation& iMatrix) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    return iMatrix.GetCoefficients(c->View().matrix, 12);
  }
};
// The view types come from one shared macro, so a type added there reaches this extension too. The
// version extension below spells out its own list and has to be extended separately.
QOR_IMPLEMENT_CLASS(QorCoreViewExt, TypeOfClass_StatelessExtension, QorIVynCoreView, QOR_CORE_VIEW_REFERENCE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreView, QorCoreViewExt)

class QorCoreVersionExt : public QorIVynVersion {
  // The version sits in the same View() data as the scale and the frame value, so it goes with the
  // component and not with the handle used to set it.
  QOR_DECLARE_CLASS(QorCoreVersionExt)
 public:
  HRESULT SetVersion(int iVersion) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace("SetVersion", c, std::to_string(iVersion));
    if (QorCoreTestSwitches::SetVersion.ShouldFail()) return E_FAIL;
    c->View().version = iVersion;
    return S_OK;
  }
  HRESULT GetVersion(int& oVersion) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oVersion = c->View().version;
    return S_OK;
  }
};
// Captures keep their version on their core view feature, where the library's extension reads it.
QOR_IMPLEMENT_CLASS(QorCoreVersionExt, TypeOfClass_StatelessExtension, QorIVynVersion, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemMBDView", "PCCMemRYXResultView")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynVersion, QorCoreVersionExt)

// ---- core view instance -----------------------------------------------------------------------

class QorCoreViewInstanceExt : public QorIVynCoreViewInstance {
  // The public methods only choose a trace name, a switch and a field; the private Write, Read,
  // WriteMode and ReadMode do the work on the component's Placement() data. This keeps the null
  // test and the order of trace, switch and store the same for all fields.
  QOR_DECLARE_CLASS(QorCoreViewInstanceExt)
 public:
  // SetX(2.5), for example, traces "SetX", asks the SetX switch and, unless that fails, puts 2.5
  // into the x field of the placement.
  HRESULT SetX(double iX) override { return Write("SetX", QorCoreTestSwitches::SetX, &QorCoreViewInstanceData::x, iX); }
  double GetX() override { return Read(&QorCoreViewInstanceData::x, 0.0); }
  HRESULT SetY(double iY) override { return Write("SetY", QorCoreTestSwitches::SetY, &QorCoreViewInstanceData::y, iY); }
  double GetY() override { return Read(&QorCoreViewInstanceData::y, 0.0); }
  HRESULT SetScale(double iScale) override {
    return Write("SetScale", QorCoreTestSwitches::SetInstanceScale, &QorCoreViewInstanceData::scale, iScale);
  }
  // Without a component the answer is 1.0, the factor that changes nothing, where position and
  // angle fall back to 0.0.
  double GetScale() override { return Read(&QorCoreViewInstanceData::scale, 1.0); }
  // The angle is kept as given and not brought into one turn: 7.0 reads back as 7.0.
  HRESULT SetAngle(double iRadians) override {
    return Write("SetAngle", QorCoreTestSwitches::SetAngle, &QorCoreViewInstanceData::angle, iRadians);
  }
  double GetAngle() override { return Read(&QorCoreViewInstanceData::angle, 0.0); }
  HRESULT AddPositionObserver(QorBaseUnknown* iObserver) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::AddInstanceObserver.ShouldFail()) return E_FAIL;
    return AddObserver(c->Placement().observers, iObserver);
  }
  HRESULT RemovePositionObserver(QorBaseUnknown* iObserver) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::RemoveInstanceObserver.ShouldFail()) return E_FAIL;
    return RemoveObserver(c->Placement().observers, iObserver);
  }
  // Unlike the list on the view reference, this one can be made to fail, and then the caller's
  // list is left as it was. On success the observers are added to what the list already holds.
  HRESULT ListPositionObservers(QorListValQorBaseUnknown_var& ioObservers) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    if (QorCoreTestSwitches::ListPositionObservers.ShouldFail()) return E_FAIL;
    ListObservers(c->Placement().observers, ioObservers);
    return S_OK;
  }
  HRESULT GetCutMode(bool& oMode) override { return ReadMode(&QorCoreViewInstanceData::cutMode, oMode); }
  HRESULT SetCutMode(bool iMode) override { return WriteMode("SetCutMode", &QorCoreViewInstanceData::cutMode, iMode); }
  HRESULT GetSelectionMode(bool& oMode) override { return ReadMode(&QorCoreViewInstanceData::selectionMode, oMode); }
  HRESULT SetSelectionMode(bool iMode) override {
    return WriteMode("SetSelectionMode", &QorCoreViewInstanceData::selectionMode, iMode);
  }
  HRESULT GetHideShowMode(bool& oMode) override { return ReadMode(&QorCoreViewInstanceData::hideShowMode, oMode); }
  HRESULT SetHideShowMode(bool iMode) override {
    return WriteMode("SetHideShowMode", &QorCoreViewInstanceData::hideShowMode, iMode);
  }

 private:
  // The field is a pointer to member, so one body serves x, y, scale and angle. The name and the
  // switch passed in must belong to that field, since nothing here ties them together.
  HRESULT Write(const char* iName, QorFailureSwitch& ioSwitch, double QorCoreViewInstanceData::*iField, double iValue) {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace(iName, c, QorCoreNumber(iValue));
    if (ioSwitch.ShouldFail()) return E_FAIL;
    c->Placement().*iField = iValue;
    return S_OK;
  }
  // The default is used only when there is no component; a field that was never set gives whatever
  // the placement data holds.
  double Read(double QorCoreViewInstanceData::*iField, double iDefault) {
    QorCoreComponent* c = Core(this);
    return c ? c->Placement().*iField : iDefault;
  }
  HRESULT ReadMode(bool QorCoreViewInstanceData::*iField, bool& oMode) {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    oMode = c->Placement().*iField;
    return S_OK;
  }
  HRESULT WriteMode(const char* iName, bool QorCoreViewInstanceData::*iField, bool iMode) {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    QorCoreTrace(iName, c, iMode ? "true" : "false");
    // One switch, SetMode, is shared by the cut, selection and hide/show setters, so arming it
    // affects whichever of them is called next. The trace name tells which one it was.
    if (QorCoreTestSwitches::SetMode.ShouldFail()) return E_FAIL;
    c->Placement().*iField = iMode;
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreViewInstanceExt, TypeOfClass_StatelessExtension, QorIVynCoreViewInstance,
                    QOR_CORE_VIEW_INSTANCE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewInstance, QorCoreViewInstanceExt)

// ---- core containers and markers -------------------------------------------------------------

class QorCoreSheetsContainerExt : public QorIVynCoreSheetsContainer {
  // The entries are kept in the component's single container list, which the views container below
  // uses as well. The two type lists do not overlap, so no component serves both and sheets and
  // views do not mix; keep it so when adding a type.
  QOR_DECLARE_CLASS(QorCoreSheetsContainerExt)
 public:
  HRESULT AppendSheetInstance(QorBaseUnknown* iSheetInstance) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    // S_OK tells only that the component was found. What a null or repeated instance means is left
    // to AppendContainerEntry.
    c->AppendContainerEntry(iSheetInstance);
    return S_OK;
  }
  // A missing component and an empty container look the same to the caller: both give an empty
  // list.
  QorListValQorBaseUnknown_var ListSheetInstances() override {
    QorCoreComponent* c = Core(this);
    return c ? c->ContainerEntries() : QorListValQorBaseUnknown_var();
  }
  HRESULT RemoveSheetInstance(QorBaseUnknown* iSheetInstance) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    // S_FALSE means that nothing matched, which is still a success code for SUCCEEDED.
    return c->RemoveContainerEntries(iSheetInstance) ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreSheetsContainerExt, TypeOfClass_StatelessExtension, QorIVynCoreSheetsContainer,
                    "PCCMemVYNLayout")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreSheetsContainer, QorCoreSheetsContainerExt)

class QorCoreViewsContainerExt : public QorIVynCoreViewsContainer {
  QOR_DECLARE_CLASS(QorCoreViewsContainerExt)
 public:
  HRESULT AppendViewInstance(QorBaseUnknown* iViewInstance) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    c->AppendContainerEntry(iViewInstance);
    return S_OK;
  }
  QorListValQorBaseUnknown_var ListViewInstances() override {
    QorCoreComponent* c = Core(this);
    return c ? c->ContainerEntries() : QorListValQorBaseUnknown_var();
  }
  // Removes the entry from the list of this container only; the view instance is not deleted here.
  HRESULT RemoveViewInstance(QorBaseUnknown* iViewInstance) override {
    QorCoreComponent* c = Core(this);
    if (!c) return E_UNEXPECTED;
    return c->RemoveContainerEntries(iViewInstance) ? S_OK : S_FALSE;
  }
};
// A capture is also among the view reference types, so one capture component answers both as a
// core view and as a container of views.
QOR_IMPLEMENT_CLASS(QorCoreViewsContainerExt, TypeOfClass_StatelessExtension, QorIVynCoreViewsContainer,
                    "PCCMemVYNSheet", "PCCMemRYXSheet", "PCCMemVYNAnnotationSet", "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreViewsContainer, QorCoreViewsContainerExt)

class QorCoreLayoutExt : public QorIVynCoreLayout {
  // A marker: it adds no method, and what counts is whether a cast to the interface succeeds. This
  // class makes it succeed for layouts.
  QOR_DECLARE_CLASS(QorCoreLayoutExt)
};
QOR_IMPLEMENT_CLASS(QorCoreLayoutExt, TypeOfClass_StatelessExtension, QorIVynCoreLayout, "PCCMemVYNLayout")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreLayout, QorCoreLayoutExt)

class QorCoreAnnotationSetExt : public QorIVynCoreAnnotationSet {
  // A marker like the one for layouts. The data version functions rely on it: they refuse a
  // layout, and also an annotation set that withholds this interface.
  QOR_DECLARE_CLASS(QorCoreAnnotationSetExt)
};
QOR_IMPLEMENT_CLASS(QorCoreAnnotationSetExt, TypeOfClass_StatelessExtension, QorIVynCoreAnnotationSet,
                    "PCCMemVYNAnnotationSet")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreAnnotationSet, QorCoreAnnotationSetExt)
