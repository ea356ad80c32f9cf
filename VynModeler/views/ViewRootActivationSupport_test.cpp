// The stood-in neighbours of the roots of the activation tests, and the fixture's set-up that
// serves them on the late types of the tests.
#include "views/ViewRootActivationSupport_test.h"

#include "QorIModelEvents.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynCaptureAuxiliary.h"
#include "QorIVynCaptureClippingPriv.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorWxnFeatureClipping.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "interfaces/QorIVynAppliStarterAccess.h"

using namespace VynKit;

// The object system creates the doubles through plain creator functions, which leaves a test no
// way to hand them data. They read this one shared object at each call instead. It is built on
// first use and later reset by assignment, so references to it stay valid.
RootWorld& World() {
  static RootWorld world;
  return world;
}

// ---- the neighbours of a root, stood in ----------------------------------------------------------

class RootTestAnnotationSetAccess : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(RootTestAnnotationSetAccess)
 public:
  // Two different situations can be set up here. A failing annotationSetResult is returned as it
  // is and leaves the output untouched, while an unset annotationSet gives S_OK with a null
  // handle, which means that the root simply has no set.
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    if (FAILED(World().annotationSetResult)) return World().annotationSetResult;
    oAnnotationSet = QorIVynAnnotationSet_var(World().annotationSet.Get());
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestAnnotationSetAccess, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAnnotationSetFeatAccess, RootTestAnnotationSetAccess)

/// The father of a plane given by a test, with an annotation set of its own.
class RootTestPlaneFatherAccess : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(RootTestPlaneFatherAccess)
 public:
  // Reads planeFatherSet and not annotationSet, so a test can give the father of a plane a set
  // that differs from the root's own.
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    oAnnotationSet = QorIVynAnnotationSet_var(World().planeFatherSet.Get());
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestPlaneFatherAccess, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAnnotationSetFeatAccess, RootTestPlaneFatherAccess)

/// The father of a plane that belongs to no annotation set.
class RootTestNoAnnotationSet : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(RootTestNoAnnotationSet)
 public:
  // Success with a null handle: having no set is an answer here, not an error.
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    oAnnotationSet = nullptr;
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestNoAnnotationSet, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAnnotationSetFeatAccess, RootTestNoAnnotationSet)

class RootTestChannel : public QorExtIModelEvents {
  QOR_DECLARE_CLASS(RootTestChannel)
};
QOR_IMPLEMENT_CLASS(RootTestChannel, TypeOfClass_DataExtension, QorExtIModelEvents, "RootTestNone")
QOR_OM_DEFINE_TIE(QorIModelEvents, RootTestChannel, TypeOfClass_LinkedTie)

class RootTestAuthView : public QorIVynCoreAuthView {
  QOR_DECLARE_CLASS(RootTestAuthView)
 public:
  // S_FALSE is a success code, so FAILED does not catch it. A caller has to look at the handle to
  // learn that there is no scale parameter.
  HRESULT GetScaleParameter(QorBaseUnknown_var& oParameter) override {
    oParameter = World().scaleParameter;
    return oParameter ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(RootTestAuthView, TypeOfClass_StatelessExtension, QorIVynCoreAuthView, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynCoreAuthView, RootTestAuthView)

class RootTestClippingPriv : public QorIVynCaptureClippingPriv {
  QOR_DECLARE_CLASS(RootTestClippingPriv)
 public:
  // The numbers are the keys under which a test stores features in clippingFeatures. With
  // clippingFeatures[11] filled and nothing else, this method gives that feature and the three
  // others give null handles.
  HRESULT GetClippingProfileFeature(QorBaseUnknown_var& o) override { return Give(11, o); }
  HRESULT GetClippingCalloutFeature(QorBaseUnknown_var& o) override { return Give(12, o); }
  HRESULT GetReferredCapture(QorBaseUnknown_var& o) override { return Give(13, o); }
  HRESULT GetClippingDressUpFeature(QorBaseUnknown_var& o) override { return Give(16, o); }

 private:
  // A position the test did not fill still answers S_OK, with a null handle from FeatureAt, so an
  // absent feature never looks like a failed call.
  static HRESULT Give(int iPosition, QorBaseUnknown_var& o) {
    o = FeatureAt(World().clippingFeatures, iPosition);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestClippingPriv, TypeOfClass_StatelessExtension, QorIVynCaptureClippingPriv, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynCaptureClippingPriv, RootTestClippingPriv)

class RootTestAuxiliary : public QorIVynCaptureAuxiliary {
  QOR_DECLARE_CLASS(RootTestAuxiliary)
 public:
  // The positions differ from those of the clipping double: the referred capture is 11 here and 13
  // there. The two doubles read separate maps, so the same number in both does not clash.
  HRESULT GetReferredCapture(QorBaseUnknown_var& o) override { return Give(11, o); }
  HRESULT GetAuxiliaryDirectionFeature(QorBaseUnknown_var& o) override { return Give(13, o); }
  HRESULT GetAuxiliaryCalloutFeature(QorBaseUnknown_var& o) override { return Give(14, o); }

 private:
  static HRESULT Give(int iPosition, QorBaseUnknown_var& o) {
    o = FeatureAt(World().auxiliaryFeatures, iPosition);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestAuxiliary, TypeOfClass_StatelessExtension, QorIVynCaptureAuxiliary, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynCaptureAuxiliary, RootTestAuxiliary)

class RootTestStarterAccess : public QorIVynAppliStarterAccess {
  QOR_DECLARE_CLASS(RootTestStarterAccess)
 public:
  // Succeeds even when the world holds no starter; the handle is then null.
  HRESULT GetAppliStarter(QorIVynAppliStarter_var& oStarter) override {
    oStarter = QorIVynAppliStarter_var(World().starter.Get());
    return S_OK;
  }
  HRESULT UnsetAppliStarter() override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(RootTestStarterAccess, TypeOfClass_StatelessExtension, QorIVynAppliStarterAccess, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAppliStarterAccess, RootTestStarterAccess)

class RootTestPlanePositioning : public QorIRyxViewPositioning {
  QOR_DECLARE_CLASS(RootTestPlanePositioning)
 public:
  // The reading methods without an output argument give neutral values: a default point, angle 0,
  // scale 1 and null literals. Setters and the overloads with output arguments refuse with
  // E_NOTIMPL, so code that starts to depend on them gets a failure and not a made-up value.
  QorMathPoint2D GetOrigin() override { return QorMathPoint2D(); }
  HRESULT SetOrigin(const QorMathPoint2D&) override { return E_NOTIMPL; }
  double GetAngle() override { return 0.0; }
  HRESULT SetAngle(double) override { return E_NOTIMPL; }
  double GetScale() override { return 1.0; }
  HRESULT SetScale(double) override { return E_NOTIMPL; }
  QorIHvlParm_var GetXAsLiteral() override { return nullptr; }
  QorIHvlParm_var GetYAsLiteral() override { return nullptr; }
  QorIHvlParm_var GetAngleAsLiteral() override { return nullptr; }
  QorIHvlParm_var GetScaleAsLiteral() override { return nullptr; }
  // The observer is traced but not kept, so it is never called back. The label is taken from
  // GetImpl() because this object is an extension, and the tests know the plane by its
  // implementation.
  HRESULT AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override {
    QorOMRecorder::Record("trace", "AddViewPosObserver(" + L(GetImpl()) + ", " + L(iObserver) + ")");
    return S_OK;
  }
  HRESULT RemoveViewPosObserver(QorIRyxViewPositioningObserver*) override { return E_NOTIMPL; }
  HRESULT GetAngle(double&) override { return E_NOTIMPL; }
  HRESULT GetScale(double&) override { return E_NOTIMPL; }
  HRESULT GetPosition(double&, double&) override { return E_NOTIMPL; }
  HRESULT SetPosition(double, double) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(RootTestPlanePositioning, TypeOfClass_StatelessExtension, QorIRyxViewPositioning, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIRyxViewPositioning, RootTestPlanePositioning)

/// A gatherer of view streams that refuses its n-th addition.
class RootTestGatherer : public QorIZebUpdateStatusGatherer {
  QOR_DECLARE_CLASS(RootTestGatherer)
 public:
  // The count lives in the world because the extension is stateless, and it is shared by every
  // gatherer this double serves. With gathererFailsAt = 2, the first addition is traced, the
  // second is refused without a trace and the third passes again. The count is already 1 at the
  // first comparison, so 0 never matches.
  HRESULT AddStatusAtom(QorBaseUnknown* iAtom) override {
    if (++World().gathererCalls == World().gathererFailsAt) return E_FAIL;
    QorOMRecorder::Record("trace", "AddStatusAtom(" + L(iAtom) + ")");
    return S_OK;
  }
  HRESULT RemoveStatusAtom(QorBaseUnknown*) override { return S_OK; }
  HRESULT ApplyStatus(unsigned char) override { return S_OK; }
  // Asks no atom, so RootTest::Gathered finds nothing on a stream served by this double. Its
  // accepted additions show in the trace as AddStatusAtom lines instead.
  bool GetStatus(unsigned char) override { return false; }
  HRESULT SetStatus() override { return S_OK; }
  HRESULT SetNotifManager(QorBaseUnknown*) override { return S_OK; }
};
QOR_IMPLEMENT_CLASS(RootTestGatherer, TypeOfClass_StatelessExtension, QorIZebUpdateStatusGatherer, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIZebUpdateStatusGatherer, RootTestGatherer)

bool g_noObjectsOnPlane = false;
// This flag and the one above stand outside RootWorld, so assigning a new world does not clear
// them; SetUp and TearDown each do it separately.
bool g_noPlanePositioning = false;

namespace {

/// A creator that answers nothing while a flag of the world is set.
template <QorOMCreator kCreator, bool RootWorld::*kOff>
QorBaseUnknown* Unless(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  // The flag is read when the creator is called, not when it is registered, so a test can set it
  // after SetUp has served the double. Creator and flag are template arguments because a creator
  // is a bare function pointer with no room for extra data.
  return World().*kOff ? nullptr : kCreator(iObject, iOuter);
}

// Does the work of Unless for a flag that is a global and not a member of RootWorld, which the
// template cannot name.
QorBaseUnknown* ObjectsOnPlaneUnlessOff(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  return g_noObjectsOnPlane ? nullptr
                            : CreateDouble<QorIZebObjectsOnSupportPlane, VynObjectsOnPlaneDouble>(iObject, iOuter);
}
QorBaseUnknown* PlanePositioningUnlessOff(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  return g_noPlanePositioning ? nullptr : CreateBOAQorIRyxViewPositioningRootTestPlanePositioning(iObject, iOuter);
}

}  // namespace

// Puts the shared state back to its defaults before it registers doubles. Some tests also call it
// themselves, after TearDown, to start each case of a table afresh, so it must not rely on running
// once per test.
void RootTest::SetUp() {
  VynSessionTest::SetUp();
  QorWxnFeatureClipping::ResetAll();
  // Drops in one step the features, flags, results and gatherer count that an earlier test or case
  // left behind.
  World() = RootWorld();
  g_noObjectsOnPlane = g_noPlanePositioning = false;
  // The neighbours every root of these tests has.
  Double(kRoot, IID_QorIVynAnnotationSetFeatAccess,
         &CreateBOAQorIVynAnnotationSetFeatAccessRootTestAnnotationSetAccess);
  // A root's channel can be taken away through noChannel. The atom features served on the next
  // line have no such switch and keep theirs, so a test can remove one end of a connection alone.
  Double(kRoot, IID_QorIModelEvents, &Unless<&CreateTIEQorIModelEventsRootTestChannel, &RootWorld::noChannel>);
  Double(kAtomFeature, IID_QorIModelEvents, &CreateTIEQorIModelEventsRootTestChannel);
  Double(kRoot, IID_QorIVynCoreAuthView,
         &Unless<&CreateBOAQorIVynCoreAuthViewRootTestAuthView, &RootWorld::noAuthoredView>);
  Double(kRoot, IID_QorIRyxElementWithStandard,
         &Unless<&CreateDouble<QorIRyxElementWithStandard, VynElementWithStandardDouble>,
                 &RootWorld::noElementWithStandard>);
  // Atoms record that they were asked (so that GetStatus of a gatherer lists what it gathered, in
  // order) and need no update.
  m_atoms.emplace(std::initializer_list<const char*>{kAtomFeature, "PCCMemVYNAnnotationSet", "VynSupportPlane"});
  // The annotation set's activation is recorded; its answer is not looked at.
  m_activation.emplace(std::initializer_list<const char*>{"PCCMemVYNAnnotationSet"});
  // With this failure scripted, a test that has an annotation set and still expects S_OK also
  // proves that the root ignores the set's own result.
  m_activation->script.result = E_FAIL;
  m_objectsOnPlane.emplace();
  // The lambda looks at the world when it is called, so a test may fill objectsOnPlane after
  // SetUp.
  m_objectsOnPlane->script.objects = [](QorBaseUnknown*, const QorBaseUnknown_var&) { return World().objectsOnPlane; };
  Double("PCCMemVYNAnnotationSet", IID_QorIZebObjectsOnSupportPlane, &ObjectsOnPlaneUnlessOff);
  Double("VynSupportPlane", IID_QorIRyxViewPositioning, &PlanePositioningUnlessOff);
  Double(kObserver, IID_QorIRyxViewPositioningObserver,
         &CreateDouble<QorIRyxViewPositioningObserver, VynPositionObserverDouble>);
  // The usual father of a plane answers without a set. A test that wants one uses the type
  // "RootTestPlaneFatherWithSet", registered below, and fills planeFatherSet.
  Double(kPlaneFather, IID_QorIVynAnnotationSetFeatAccess,
         &CreateBOAQorIVynAnnotationSetFeatAccessRootTestNoAnnotationSet);
  Double(kClipping, IID_QorIVynCaptureClippingPriv, &CreateBOAQorIVynCaptureClippingPrivRootTestClippingPriv);
  Double("RootTestPlaneFatherWithSet", IID_QorIVynAnnotationSetFeatAccess,
         &CreateBOAQorIVynAnnotationSetFeatAccessRootTestPlaneFatherAccess);
}

// Has to leave the fixture ready for another SetUp within the same test, because the table-driven
// tests call the two in turn between their cases. The base class comes last, mirroring SetUp,
// where it comes first.
void RootTest::TearDown() {
  m_kept.clear();
  World() = RootWorld();
  g_noObjectsOnPlane = g_noPlanePositioning = false;
  m_doubles.Clear();
  m_atoms.reset();
  m_activation.reset();
  m_objectsOnPlane.reset();
  // SetUp does not create this double or the section one below; a test does so through the
  // GiveTheWorlds helpers. Resetting them here keeps one case's scripts from reaching the next,
  // and does nothing when they are empty.
  m_clippingAccess.reset();
  m_sectionFeatures.reset();
  QorWxnFeatureClipping::ResetAll();
  VynSessionTest::TearDown();
}
