/*
 * Translates between view-type codes and their texts: a switch goes from code to text, and a table
 * searched from top to bottom goes back. Both hold the same 17 pairs, so a new view type needs an
 * entry in each, or a text written for a code could not be read back. Input that matches nothing
 * is reported through VYN_FAILED and still gets a fallback value.
 */
#include "views/VynCaptureProperties.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"

QorUnicodeString VynCaptureProperties::GetViewTypeName(const VynViewType& iCode) {
  switch (iCode) {
    case VynFrontView:
      return VynName_FrontView;
    case VynLeftView:
      return VynName_LeftView;
    case VynRightView:
      return VynName_RightView;
    case VynTopView:
      return VynName_TopView;
    case VynBottomView:
      return VynName_BottomView;
    case VynRearView:
      return VynName_RearView;
    case VynAuxiliary:
      return VynName_Auxiliary;
    case VynIsometricView:
      return VynName_IsometricView;
    case VynSectionView:
      return VynName_SectionView;
    case VynCutView:
      return VynName_CutView;
    case VynDetailView:
      return VynName_DetailView;
    case VynUntypedView:
      return VynName_UntypedView;
    case VynAxonometricView:
      return VynName_AxonometricView;
    case VynDimetricView:
      return VynName_DimetricView;
    case VynTrimetricView:
      return VynName_TrimetricView;
    case VynFlattenView:
      return VynName_FlattenView;
    case VynNoteView:
      return VynName_NoteView;
  }
  // Each case returns, so this is reached for a value with no case of its own.
  VYN_FAILED("Invalid args");
  return QorUnicodeString();
}

VynViewType VynCaptureProperties::GetViewTypeFromName(const QorUnicodeString& iName) {
  // The order of the comparisons is the table's own, not the order of the codes.
  struct Row {
    const QorUnicodeString& text;
    VynViewType code;
  };
  const Row rows[] = {
      {VynName_UntypedView, VynUntypedView},
      {VynName_FrontView, VynFrontView},
      {VynName_RightView, VynRightView},
      {VynName_LeftView, VynLeftView},
      {VynName_TopView, VynTopView},
      {VynName_BottomView, VynBottomView},
      {VynName_RearView, VynRearView},
      {VynName_Auxiliary, VynAuxiliary},
      {VynName_CutView, VynCutView},
      {VynName_SectionView, VynSectionView},
      {VynName_DetailView, VynDetailView},
      {VynName_IsometricView, VynIsometricView},
      {VynName_AxonometricView, VynAxonometricView},
      {VynName_TrimetricView, VynTrimetricView},
      {VynName_DimetricView, VynDimetricView},
      {VynName_NoteView, VynNoteView},
      {VynName_FlattenView, VynFlattenView},
  };
  for (const Row& row : rows)
    if (iName == row.text) return row.code;
  VYN_FAILED("Internal error");
  // This is also the regular answer for VynName_UntypedView, so the returned code alone does not
  // tell a caller that the text was unknown.
  return VynUntypedView;
}
