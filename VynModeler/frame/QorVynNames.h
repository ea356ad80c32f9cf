// Load-time name constants: attribute, link, feature and type names that several operations use.
// Built by static initialisers before any other code of the library runs; destroyed at unload.
#pragma once

#include "frame/QorVynExport.h"

#include "QorUnicodeString.h"

// Symbols and routes.
extern ExportedByVynModeler const QorUnicodeString
    VynName_SymbolRefManager;  // "`VynSymbolRefManager`#14@`VynSymb.feat`"
extern ExportedByVynModeler const QorUnicodeString VynName_VynRoute;
extern ExportedByVynModeler const QorUnicodeString VynName_VynSymbolInstance;
// View sets.
extern ExportedByVynModeler const QorUnicodeString VynName_VynModelerCoreFeat;
extern ExportedByVynModeler const QorUnicodeString VynName_VynGroupViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_GroupViewSetManager;
extern ExportedByVynModeler const QorUnicodeString VynName_VynGroupManagerViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_GroupsViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_VynLinkedViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_VynNodeViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_NodesViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_VynMainViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_MainViewSet;
extern ExportedByVynModeler const QorUnicodeString VynName_ApplicativeStarter;
extern ExportedByVynModeler const QorUnicodeString VynName_VYNViewSetNodeLink;
extern ExportedByVynModeler const QorUnicodeString VynName_FatherNode;
extern ExportedByVynModeler const QorUnicodeString VynName_PositioningType;
extern ExportedByVynModeler const QorUnicodeString VynName_X;
extern ExportedByVynModeler const QorUnicodeString VynName_Y;
extern ExportedByVynModeler const QorUnicodeString VynName_ViewBoxDim;
extern ExportedByVynModeler const QorUnicodeString VynName_ViewBoxOrientationMatrix;
extern ExportedByVynModeler const QorUnicodeString VynName_ViewBoxPosMode;
extern ExportedByVynModeler const QorUnicodeString VynName_ViewBoxPosition;
// View types of captures, in the order of their codes.
extern ExportedByVynModeler const QorUnicodeString VynName_FrontView;
extern ExportedByVynModeler const QorUnicodeString VynName_LeftView;
extern ExportedByVynModeler const QorUnicodeString VynName_RightView;
extern ExportedByVynModeler const QorUnicodeString VynName_TopView;
extern ExportedByVynModeler const QorUnicodeString VynName_BottomView;
extern ExportedByVynModeler const QorUnicodeString VynName_RearView;
extern ExportedByVynModeler const QorUnicodeString VynName_Auxiliary;
extern ExportedByVynModeler const QorUnicodeString VynName_IsometricView;
extern ExportedByVynModeler const QorUnicodeString VynName_SectionView;
extern ExportedByVynModeler const QorUnicodeString VynName_CutView;
extern ExportedByVynModeler const QorUnicodeString VynName_DetailView;
extern ExportedByVynModeler const QorUnicodeString VynName_UntypedView;
extern ExportedByVynModeler const QorUnicodeString VynName_AxonometricView;
extern ExportedByVynModeler const QorUnicodeString VynName_DimetricView;
extern ExportedByVynModeler const QorUnicodeString VynName_TrimetricView;
extern ExportedByVynModeler const QorUnicodeString VynName_FlattenView;
extern ExportedByVynModeler const QorUnicodeString VynName_NoteView;
// XML description of a view.
extern ExportedByVynModeler const QorUnicodeString VynName_BoundingInfos;
/// Dump path of the sheet print: empty at load, set once from "VYN_VIEW_PRINT_KSR".
extern ExportedByVynModeler QorUnicodeString VynName_PrintKsrDumpPath;

/// Every fixed name constant in declaration order (for the settings report and tests).
ExportedByVynModeler const QorUnicodeString* const* QorVynNameConstants(int& oCount);
