// The library's own interfaces: identity, registration in the library's table, handles and ties.
#include "interfaces/QorIRYXResultViewFactory.h"
#include "interfaces/QorIVyn2DSideVisu.h"
#include "interfaces/QorIVyn3DVisu.h"
#include "interfaces/QorIVynActivateLook.h"
#include "interfaces/QorIVynAnnotationSetFactory.h"
#include "interfaces/QorIVynAnnotationSetReroute.h"
#include "interfaces/QorIVynAppliStarter.h"
#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"
#include "interfaces/QorIVynAuthViewFactory.h"
#include "interfaces/QorIVynBackgroundEditor.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"
#include "interfaces/QorIVynBackgroundViewInstance.h"
#include "interfaces/QorIVynBvkReviewStream.h"
#include "interfaces/QorIVynCheckTemplateIntegrity.h"
#include "interfaces/QorIVynGridSettings.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynGroupCapturePriv.h"
#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"
#include "interfaces/QorIVynLayoutFactory.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynNavigateProviderManager.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"
#include "interfaces/QorIVynPresentedComponentAccess.h"
#include "interfaces/QorIVynPrimaryViewSet.h"
#include "interfaces/QorIVynReroute.h"
#include "interfaces/QorIVynSVGApplicativeOpeness.h"
#include "interfaces/QorIVynSheetActivateBackground.h"
#include "interfaces/QorIVynSheetEditorViewModeForPrint.h"
#include "interfaces/QorIVynSheetFactory.h"
#include "interfaces/QorIVynSheetFormat.h"
#include "interfaces/QorIVynSheetInstanceFactory.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynStreamAuthoringVisuToGenerate.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynSupplementalGeometryFactory.h"
#include "interfaces/QorIVynSupplementalGeometryInstanceFactory.h"
#include "interfaces/QorIVynSymbolLibraryFactory.h"
#include "interfaces/QorIVynViewAssocPlane.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"
#include "interfaces/QorIVynViewFactory.h"
#include "interfaces/QorIVynViewInstanceFactory.h"
#include "interfaces/QorIVynViewScaleStatus.h"
#include "interfaces/QorIVynViewSetAccessor.h"
#include "interfaces/QorIVynViewSetFeatFactory.h"
#include "interfaces/QorIVynViewVisuBackground.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "interfaces/QorIVynWorkingViewInstance.h"
#include "interfaces/VYNIVisuAccess.h"

#include "frame/QorVynRegistration.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

// ---- a component of the platform, typed per object ----------------------------------------------
class VynItfTestComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(VynItfTestComponent)
};
QOR_IMPLEMENT_CLASS(VynItfTestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

static QorBaseUnknown_var MakeComponent(const char* iLateType) {
  QorBaseUnknown* raw = VynItfTestComponent::CreateItself();
  QorOMRuntime::SetLateType(raw, iLateType);
  QorBaseUnknown_var handle(raw);
  raw->Release();
  return handle;
}

// ---- a holder of views answering QorIVynViewsContainer through a linked tie ---------------------
class VynItfTestViewsHolder : public QorBaseUnknown {
  QOR_DECLARE_CLASS(VynItfTestViewsHolder)
 public:
  QorListValQorBaseUnknown_var GetViewInstances() {
    QorListValQorBaseUnknown_var instances;
    instances.Append(m_instance);
    instances.Append(QorBaseUnknown_var());
    return instances;
  }
  QorListValQorBaseUnknown_var GetViews() {
    QorListValQorBaseUnknown_var views;
    views.Append(m_view);
    return views;
  }
  QorBaseUnknown_var m_instance = MakeComponent("VynItfTestNothing");
  QorBaseUnknown_var m_view = MakeComponent("VynItfTestNothing");
};
QOR_IMPLEMENT_CLASS(VynItfTestViewsHolder, TypeOfClass_DataExtension, QorBaseUnknown, "VynItfTestHolder")
QOR_OM_DEFINE_TIE(QorIVynViewsContainer, VynItfTestViewsHolder, TypeOfClass_LinkedTie)
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(VynItfTestViewsHolder::MetaObject(),
                                                       QorIVynViewsContainer::MetaObject(),
                                                       &CreateTIEQorIVynViewsContainerVynItfTestViewsHolder, nullptr,
                                                       1))

// ---- a 2D side display answering QorIVyn2DSideVisu (the operations of QorIVisu) through a tie ----
class VynItfTest2DSide : public QorBaseUnknown {
  QOR_DECLARE_CLASS(VynItfTest2DSide)
 public:
  QorRep* BuildRep() { return nullptr; }
  QorRep* GiveRep() { return nullptr; }
  HRESULT GiveContextualRep(QorVisRepContext&, QorRep*&) { return E_NOTIMPL; }
  int ModifyRep(const QorNotification&) { return 0; }
  void UnreferenceRep() {}
  HRESULT BuildRepPath(const QorPathElement&, QorRepPath&) { return E_NOTIMPL; }
  HRESULT BuildHighlightLook(const QorPathElement&, QorRepPath&) { return E_NOTIMPL; }
  HRESULT DecodeGraphic(const QorPickPath&, QorPathElement&) { return E_NOTIMPL; }
  QorRep* GetRep() { return nullptr; }
  HRESULT IsHighlightValid(QorPathElement&) { return E_NOTIMPL; }
  HRESULT SetVisuRep(QorRep*) { return S_FALSE; }
  void SetRepNotUpToDate() { m_upToDate = 0; }
  int IsRepUpToDate() { return m_upToDate; }
  int m_upToDate = 1;
};
QOR_IMPLEMENT_CLASS(VynItfTest2DSide, TypeOfClass_DataExtension, QorBaseUnknown, "VynItfTestSheet")
QOR_OM_DEFINE_TIE(QorIVyn2DSideVisu, VynItfTest2DSide, TypeOfClass_LinkedTie)
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(VynItfTest2DSide::MetaObject(), QorIVyn2DSideVisu::MetaObject(),
                                                       &CreateTIEQorIVyn2DSideVisuVynItfTest2DSide, nullptr, 1))

namespace {

// ---- the table of the 56 interfaces ---------------------------------------------------------------
/// Casts the object to I through the handle; answers whether the handle came out null.
template <class I>
bool CastLeavesNull(QorBaseUnknown* iObject) {
  QorHandle<I> handle;
  handle.__CastTo(iObject);
  return handle.IsNull();
}

struct InterfaceRow {
  const char* name;
  const IID* iid;
  QorMetaClass* (*meta)();
  const char* (*className)();
  QorMetaClass* (*baseMeta)();
  bool (*castLeavesNull)(QorBaseUnknown*);
};

#define VYN_ITF_ROW(I, BASE) \
  { #I, &IID_##I, &I::MetaObject, &I::ClassName, &BASE::MetaObject, &CastLeavesNull < I> }

const InterfaceRow kInterfaces[] = {
    VYN_ITF_ROW(QorIVynActivateLook, QorBaseUnknown),
    VYN_ITF_ROW(QorIRYXResultViewFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVyn2DSideVisu, QorIVisu),
    VYN_ITF_ROW(QorIVyn3DVisu, QorIVisu),
    VYN_ITF_ROW(QorIVynAnnotationSetFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynAnnotationSetReroute, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynAppliStarter, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynAppliStarterAccess, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynAssocPlaneViewStarterFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynAuthViewFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynBackgroundEditor, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynBackgroundViewAccess, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynBackgroundViewInstance, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynCheckTemplateIntegrity, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynGridSettings, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynGroupCapture, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynGroupCaptureAccessor, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynGroupCaptureFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynGroupCaptureManager, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynGroupCapturePriv, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynLayersAndFiltersDefinitionAccess, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynLayoutFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynLinkedViewSet, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynNavigateProviderManager, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynNodeCapture, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynNodeCapturePositioning, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynPresentedComponentAccess, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynPrimaryViewSet, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynReroute, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSVGApplicativeOpeness, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSheetActivateBackground, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSheetEditorViewModeForPrint, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSheetFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSheetFormat, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSheetInstanceFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSheetsContainer, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynStreamAuthoringVisuToGenerate, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSupplementalGeometriesContainer, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSupplementalGeometryFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSupplementalGeometryInstanceFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynSymbolLibraryFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynBvkReviewStream, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewAssocPlane, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewAssocPlane3DBackgroundContext, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewAssocPlane3DBackgroundContextPriv, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewAssocPlaneListener, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewAssocPlaneObservable, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewInstanceFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewScaleStatus, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewSetAccessor, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewSetFeatFactory, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewVisuBackground, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynViewsContainer, QorBaseUnknown),
    VYN_ITF_ROW(QorIVynWorkingViewInstance, QorBaseUnknown),
    VYN_ITF_ROW(VYNIVisuAccess, QorBaseUnknown),
};

class InterfacesTest : public VynKitTest {
 protected:
  void SetUp() override { VynKitTest::SetUp(); }
  void TearDown() override { VynKitTest::TearDown(); }
};

TEST_F(InterfacesTest, EachInterfaceAnswersItsNameBaseAndIdentifier) {
  ASSERT_EQ(std::size(kInterfaces), 56u);
  for (const InterfaceRow& row : kInterfaces) {
    SCOPED_TRACE(row.name);
    QorMetaClass* meta = row.meta();
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(row.className(), row.name);
    EXPECT_STREQ(meta->GetName(), row.name);
    EXPECT_TRUE(meta->IsInterface());
    EXPECT_EQ(meta->GetClassId(), *row.iid);
    EXPECT_EQ(meta->GetBase(), row.baseMeta());
    EXPECT_STREQ(meta->GetLibraryName(), "VynModeler");
    EXPECT_EQ(row.meta(), meta) << "made once and cached";
  }
}

TEST_F(InterfacesTest, IdentifiersAreDistinctAndTheSixFixedOnesHoldTheirValues) {
  for (std::size_t i = 0; i < std::size(kInterfaces); ++i)
    for (std::size_t j = i + 1; j < std::size(kInterfaces); ++j)
      EXPECT_NE(*kInterfaces[i].iid, *kInterfaces[j].iid) << kInterfaces[i].name << " / " << kInterfaces[j].name;

  struct Fixed {
    const IID* iid;
    IID value;
  } fixed[] = {
      {&IID_QorIVynGroupCapture, {0xE8F3925E, 0xBD1E, 0x4B40, {0x9A, 0x13, 0xC1, 0xEA, 0x51, 0x24, 0x26, 0xC5}}},
      {&IID_QorIVynGroupCapturePriv, {0xF4B9ADC6, 0xEDDA, 0x4337, {0xB2, 0x43, 0xB6, 0xA5, 0xAD, 0x9D, 0x16, 0x13}}},
      {&IID_QorIVynGroupCaptureAccessor,
       {0x0555756F, 0xFEDF, 0x42BE, {0xBC, 0x15, 0x9A, 0x6D, 0x5D, 0xE7, 0xF3, 0x16}}},
      {&IID_QorIVynNodeCapture, {0xED00471B, 0xB4FA, 0x464F, {0x81, 0x11, 0xB2, 0xF6, 0x5A, 0xCB, 0xD8, 0x54}}},
      {&IID_QorIVynGroupCaptureFactory, {0x18328309, 0x8082, 0x41B4, {0xAB, 0xE7, 0x32, 0xB5, 0xE8, 0x77, 0x2A, 0x75}}},
      {&IID_QorIVynGroupCaptureManager, {0xD31738E0, 0x12A4, 0x41DA, {0x97, 0xA7, 0x08, 0x6B, 0xF3, 0xA6, 0x61, 0xF6}}},
  };
  for (const Fixed& f : fixed) EXPECT_EQ(*f.iid, f.value);
}

TEST_F(InterfacesTest, EachInterfaceIsRegisteredOnceInTheLibrarysTable) {
  const std::vector<const QorOMModule*> modules = QorOMRuntime::LoadedModules();
  auto found = std::find(modules.begin(), modules.end(), QorVynModule());
  ASSERT_NE(found, modules.end()) << "the library's module was not loaded";
  const int libraryModule = static_cast<int>(found - modules.begin());

  const std::vector<QorOMRegistration> registrations = QorOMRuntime::Registrations();
  int libraryInterfaces = 0;
  for (const QorOMRegistration& r : registrations)
    if (r.kind == QorOMRegistration::Interface && r.module == libraryModule) ++libraryInterfaces;
  EXPECT_EQ(libraryInterfaces, 56) << "the library registers exactly its own interfaces";

  for (const InterfaceRow& row : kInterfaces) {
    SCOPED_TRACE(row.name);
    int count = 0;
    for (const QorOMRegistration& r : registrations) {
      if (r.kind != QorOMRegistration::Interface || r.interfaceMeta != row.meta()) continue;
      ++count;
      EXPECT_STREQ(r.interfaceMeta->GetName(), row.name);
      EXPECT_EQ(r.module, libraryModule);
    }
    EXPECT_EQ(count, 1);
    EXPECT_EQ(QorOMMeta::FindInterface(*row.iid), row.meta());
  }
}

TEST_F(InterfacesTest, CastsOfNullAndOfObjectsThatDoNotAnswerLeaveTheHandleNull) {
  QorBaseUnknown_var nothing = MakeComponent("VynItfTestNothing");
  QorBaseUnknown_var holder = MakeComponent("VynItfTestHolder");
  for (const InterfaceRow& row : kInterfaces) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.castLeavesNull(nullptr));
    EXPECT_TRUE(row.castLeavesNull(nothing));
    // The holder answers the views container and nothing else of the library's.
    EXPECT_EQ(row.castLeavesNull(holder), row.iid != &IID_QorIVynViewsContainer);
  }
}

TEST_F(InterfacesTest, ATieOfTheViewsContainerForwardsBothOperations) {
  QorBaseUnknown_var holder = MakeComponent("VynItfTestHolder");
  QorIVynViewsContainer_var container(holder);
  ASSERT_TRUE(container);
  EXPECT_STREQ(container->IsA(), "TIEQorIVynViewsContainerVynItfTestViewsHolder");
  EXPECT_EQ(container->GetImpl(), holder.Get());

  auto* extension = static_cast<VynItfTestViewsHolder*>(Tie_Target(container.Get()));
  QorListValQorBaseUnknown_var instances = container->GetViewInstances();
  ASSERT_EQ(instances.Size(), 2);
  EXPECT_EQ(instances[1], extension->m_instance);
  EXPECT_TRUE(instances[2].IsNull());
  QorListValQorBaseUnknown_var views = container->GetViews();
  ASSERT_EQ(views.Size(), 1);
  EXPECT_EQ(views[1], extension->m_view);
  // A linked tie is shared while it lives.
  EXPECT_EQ(QorIVynViewsContainer_var(holder).Get(), container.Get());
}

TEST_F(InterfacesTest, ATieOfThe2DSideForwardsTheVisualisationOperations) {
  QorBaseUnknown_var sheet = MakeComponent("VynItfTestSheet");
  QorIVyn2DSideVisu_var side(sheet);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->IsRepUpToDate(), 1);
  side->SetRepNotUpToDate();
  EXPECT_EQ(side->IsRepUpToDate(), 0);
  EXPECT_EQ(side->SetVisuRep(nullptr), S_FALSE);
  EXPECT_EQ(side->GetRep(), nullptr);
  QorIVisu* asVisu = side.Get();  // the interface is a QorIVisu
  EXPECT_EQ(asVisu->BuildRep(), nullptr);
}

TEST(SheetFormatTypes, NestedTypesArePlain32BitValuesAndTheDescriptionKeepsItsFieldOrder) {
  static_assert(sizeof(QorIVynSheetFormat::FmtType) == 4);
  static_assert(sizeof(QorIVynSheetFormat::FmtOrientationType) == 4);
  static_assert(std::is_aggregate_v<QorIVynSheetFormat::VynFmtDescription>);
  EXPECT_EQ(QorIVynSheetFormat::FmtStandard, 0);
  EXPECT_EQ(QorIVynSheetFormat::FmtCustom, 1);
  EXPECT_EQ(QorIVynSheetFormat::FmtLandscape, 0);
  EXPECT_EQ(QorIVynSheetFormat::FmtPortrait, 1);
  EXPECT_EQ(QorIVynSheetFormat::FmtOrientationOpen, 2);

  const QorIVynSheetFormat::VynFmtDescription a4{"A4", 210.0, 297.0, QorIVynSheetFormat::FmtStandard,
                                                 QorIVynSheetFormat::FmtPortrait};
  EXPECT_EQ(a4.FormatName, "A4");
  EXPECT_EQ(a4.Width, 210.0);
  EXPECT_EQ(a4.Height, 297.0);
  EXPECT_EQ(a4.FormatType, QorIVynSheetFormat::FmtStandard);
  EXPECT_EQ(a4.Orientation, QorIVynSheetFormat::FmtPortrait);
  const QorIVynSheetFormat::VynFmtDescription empty{};
  EXPECT_TRUE(empty.FormatName.IsEmpty());
  EXPECT_EQ(empty.Width, 0.0);
  EXPECT_EQ(empty.FormatType, QorIVynSheetFormat::FmtStandard);
  EXPECT_EQ(empty.Orientation, QorIVynSheetFormat::FmtLandscape);
}

}  // namespace
