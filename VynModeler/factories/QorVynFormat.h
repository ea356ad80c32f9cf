// The sheet-format value: a paper format (name, width, height, standard or custom, orientation)
// handed around as a small object of its own.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynSheetFormat.h"

/// A format object. It answers QorIVynSheetFormat; a custom format also answers QorIZebCustomFormat
/// (renaming and resizing), a standard one does not. Its extension presents the same values
/// through QorIZebFormat and QorIRyxFormat, with the orientation as the platform's code.
class ExportedByVynModeler QorVynFormat : public QorIVynSheetFormat {
  QOR_DECLARE_CLASS(QorVynFormat)
 public:
  /// A new format with the five values (the caller holds its one reference), or null after one
  /// failed check when the width, or else the height, is not greater than 0.
  static QorVynFormat* CreateVynFormat(const QorUnicodeString& iName, double iWidth, double iHeight, FmtType iType,
                                       FmtOrientationType iOrientation);
  ~QorVynFormat() override;

  VynFmtDescription GetVynFormatProperties() override;
  /// A custom format takes the new name (S_OK); a standard one stays as it is (S_FALSE).
  virtual HRESULT SetFormatName(const QorUnicodeString& iName);
  /// A custom format takes the new size unchanged, negative sizes included (S_OK); a standard one
  /// stays as it is (S_FALSE).
  virtual HRESULT SetFormatSize(double iWidth, double iHeight);
  /// True when the format type is custom.
  virtual unsigned char IsCustom();

  /// The platform's orientation code and the format orientation: code 3 is landscape, code 2
  /// portrait, any other code the open orientation; back, the open orientation gives code 0.
  static FmtOrientationType OrientationFromCode(int iOrientationCode);
  static int CodeFromOrientation(FmtOrientationType iOrientation);

 private:
  QorVynFormat(const QorUnicodeString& iName, double iWidth, double iHeight, FmtType iType,
               FmtOrientationType iOrientation);

  QorUnicodeString m_name;
  double m_width;
  double m_height;
  FmtType m_type;
  FmtOrientationType m_orientation;
};

/// 1 when the format is not null and custom, else 0.
ExportedByVynModeler int QorIsAZebCustomFormat(QorVynFormat* iFormat);
