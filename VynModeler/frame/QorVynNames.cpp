// Load-time name constants of the library.
#include "frame/QorVynNames.h"

// The backquotes, the number sign and the at sign are part of the text, and a test compares the
// whole string. These constants are built when the library loads; a static object in another
// source must not read them in its own constructor, because the order of such initializations
// across sources is not fixed. A const at namespace scope is also local to its source unless
// declared extern first, so the header has to stay included above.
const QorUnicodeString VynName_SymbolRefManager("`VynSymbolRefManager`#14@`VynSymb.feat`");
const QorUnicodeString VynName_VynRoute("VynRoute");
const QorUnicodeString VynName_VynSymbolInstance("VynSymbolInstance");
const QorUnicodeString VynName_VynModelerCoreFeat("VynModelerCore.feat");
// The names from here to MainViewSet differ by little, such as VynGroupViewSet,
// GroupViewSetManager and VynGroupManagerViewSet, yet each is a separate text. All have the same
// type, so a mix-up compiles without a warning.
const QorUnicodeString VynName_VynGroupViewSet("VynGroupViewSet");
const QorUnicodeString VynName_GroupViewSetManager("GroupViewSetManager");
const QorUnicodeString VynName_VynGroupManagerViewSet("VynGroupManagerViewSet");
const QorUnicodeString VynName_GroupsViewSet("GroupsViewSet");
const QorUnicodeString VynName_VynLinkedViewSet("VynLinkedViewSet");
const QorUnicodeString VynName_VynNodeViewSet("VynNodeViewSet");
const QorUnicodeString VynName_NodesViewSet("NodesViewSet");
const QorUnicodeString VynName_VynMainViewSet("VynMainViewSet");
const QorUnicodeString VynName_MainViewSet("MainViewSet");
const QorUnicodeString VynName_ApplicativeStarter("ApplicativeStarter");
const QorUnicodeString VynName_VYNViewSetNodeLink("VYNViewSetNodeLink");
const QorUnicodeString VynName_FatherNode("FatherNode");
const QorUnicodeString VynName_PositioningType("PositioningType");
const QorUnicodeString VynName_X("X");
const QorUnicodeString VynName_Y("Y");
const QorUnicodeString VynName_ViewBoxDim("ViewBoxDim");
const QorUnicodeString VynName_ViewBoxOrientationMatrix("ViewBoxOrientationMatrix");
const QorUnicodeString VynName_ViewBoxPosMode("ViewBoxPosMode");
const QorUnicodeString VynName_ViewBoxPosition("ViewBoxPosition");
const QorUnicodeString VynName_FrontView("FrontView");
const QorUnicodeString VynName_LeftView("LeftView");
const QorUnicodeString VynName_RightView("RightView");
const QorUnicodeString VynName_TopView("TopView");
const QorUnicodeString VynName_BottomView("BottomView");
const QorUnicodeString VynName_RearView("RearView");
// Has no View ending, unlike the names around it. The text is the value that users of the constant
// get, so it must not be adapted to its neighbours.
const QorUnicodeString VynName_Auxiliary("Auxiliary");
const QorUnicodeString VynName_IsometricView("IsometricView");
const QorUnicodeString VynName_SectionView("SectionView");
const QorUnicodeString VynName_CutView("CutView");
const QorUnicodeString VynName_DetailView("DetailView");
const QorUnicodeString VynName_UntypedView("UntypedView");
const QorUnicodeString VynName_AxonometricView("AxonometricView");
const QorUnicodeString VynName_DimetricView("DimetricView");
const QorUnicodeString VynName_TrimetricView("TrimetricView");
const QorUnicodeString VynName_FlattenView("FlattenView");
const QorUnicodeString VynName_NoteView("NoteView");
const QorUnicodeString VynName_BoundingInfos("BoundingInfos");
// The only one here that is not const: it starts empty and can be assigned while the program runs.
// It is also left out of the table below.
QorUnicodeString VynName_PrintKsrDumpPath;

// Hands out a pointer to a static array, so the caller must not free it and may keep it. The count
// is returned through the parameter, as the array has no end mark.
const QorUnicodeString* const* QorVynNameConstants(int& oCount) {
  // Holds addresses and not copies, so asking for the table builds no strings. A constant defined
  // above does not appear here by itself; it needs its own entry.
  static const QorUnicodeString* const all[] = {
      &VynName_SymbolRefManager,
      &VynName_VynRoute,
      &VynName_VynSymbolInstance,
      &VynName_VynModelerCoreFeat,
      &VynName_VynGroupViewSet,
      &VynName_GroupViewSetManager,
      &VynName_VynGroupManagerViewSet,
      &VynName_GroupsViewSet,
      &VynName_VynLinkedViewSet,
      &VynName_VynNodeViewSet,
      &VynName_NodesViewSet,
      &VynName_VynMainViewSet,
      &VynName_MainViewSet,
      &VynName_ApplicativeStarter,
      &VynName_VYNViewSetNodeLink,
      &VynName_FatherNode,
      &VynName_PositioningType,
      &VynName_X,
      &VynName_Y,
      &VynName_ViewBoxDim,
      &VynName_ViewBoxOrientationMatrix,
      &VynName_ViewBoxPosMode,
      &VynName_ViewBoxPosition,
      &VynName_FrontView,
      &VynName_LeftView,
      &VynName_RightView,
      &VynName_TopView,
      &VynName_BottomView,
      &VynName_RearView,
      &VynName_Auxiliary,
      &VynName_IsometricView,
      &VynName_SectionView,
      &VynName_CutView,
      &VynName_DetailView,
      &VynName_UntypedView,
      &VynName_AxonometricView,
      &VynName_DimetricView,
      &VynName_TrimetricView,
      &VynName_FlattenView,
      &VynName_NoteView,
      &VynName_BoundingInfos,
  };
  // Taken from the array, so it follows each added or removed entry: with 8-byte pointers, 328 / 8
  // = 41.
  oCount = static_cast<int>(sizeof(all) / sizeof(all[0]));
  return all;
}
