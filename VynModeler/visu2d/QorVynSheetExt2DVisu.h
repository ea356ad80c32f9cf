// The 2D visualisation of a sheet (its own content) and of a sheet instance placed in a layout
// (the sheet's representation inside the instance's bag).
#pragma once

#include "visu2d/QorVynSheetVisuAdapt.h"

#include "QorZebVisuAdapt.h"

class QorVynSheetExt2DVisu : public QorVynSheetVisuAdapt {
  QOR_DECLARE_CLASS(QorVynSheetExt2DVisu)
 public:
  QorVynSheetExt2DVisu();
  ~QorVynSheetExt2DVisu() override;
  /// The extended sheet.
  QorBaseUnknown_var GetSheet() override;
};

class QorVynSheetInstanceExt2DVisu : public QorZebVisuAdapt {
  QOR_DECLARE_CLASS(QorVynSheetInstanceExt2DVisu)
 public:
  QorVynSheetInstanceExt2DVisu();
  ~QorVynSheetInstanceExt2DVisu() override;

  /// With "QOR_VYN_ADD_LAYOUT_IN_DECODE_SHEET_INSTANCE" set, the layout of the instance is put at
  /// the head of the path first (E_UNEXPECTED, path untouched, when there is none).
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;

  void SetStateFlag(unsigned char iFlag) { m_stateFlag = iFlag != 0; }
  unsigned char QueryStateFlag() { return GetStateFlag(); }
  unsigned char GetStateFlag() const { return m_stateFlag ? 1 : 0; }

 protected:
  /// The sheet of the instance.
  void GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) override;

 private:
  bool m_stateFlag = false;
};
