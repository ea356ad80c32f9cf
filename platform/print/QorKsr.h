// KSR: the platform's text format of representation trees, written to a file or to memory and read
// back into the same tree.
//
// A KSR text is deterministic (the same tree gives the same bytes) and made of tokens separated by
// white space:
//   KSR 1 <setting>
//   <representation>
//   end
// where a representation is one of
//   bag2 <attributes> matrix <6 numbers> children <n> <n representations>
//   bag3 <attributes> matrix <12 numbers> children <n> <n representations>
//   to3d <attributes> matrix <12 numbers> priorities <as z> <advanced> children <n> <n 2D representations>
//        (2D drawings carried into space, Qor2DTo3DRep)
//   poly2 <attributes> <closed> <filled> points <n> <2n numbers>
//   poly3 <attributes> <closed> points <n> <3n numbers>
//   custom2 <attributes> <rgb> gps <n> then n times: line <type> <closed> <word1> <word2> points <k> <2k numbers>
//   point2 <attributes> <x> <y> <symbol>
//   text2 <attributes> <x> <y> <height> "<font>" "<text>"
//   other<dimension> <class name>   (a representation of another class: read back as an empty bag)
// and <attributes> are: red green blue thickness shown colourIndex pickMode priority. Numbers are
// the shortest decimal texts that read back as the same double; texts are quoted with \" \\ \n
// escapes.
#pragma once

#include "QorOMHandle.h"

#include <cstddef>
#include <string>

class QorRep;

/// The setting of a KSR write, kept in the file's head.
class QOR_OM_EXPORT QorKSRSetting {
 public:
  explicit QorKSRSetting(int iValue) : m_value(iValue) {}
  int GetValue() const { return m_value; }

 private:
  int m_value;
};

/// Access modes of a file write: 32 creates the file or replaces it whole.
enum QorVizKSRAccessMode { QorVizKSRCreateOrReplace = 32 };

/// The KSR text of a representation tree; empty for a null representation.
QOR_OM_EXPORT std::string QorKsrText(QorRep* iRep, int iSetting);

/// Writes the tree to the file (replaced whole or left as it was). 0 when written; 1 for a null
/// representation or an access mode other than 32; 2 when the target is refused or the write fails;
/// 3 under the failure switch QorPrintTestSwitches::WriteKsr. The colour map is not used.
QOR_OM_EXPORT int QorWriteKsr(QorRep* iRep, const char* iPath, const QorKSRSetting& iSetting, void* iColorMap,
                              int iAccessMode);
/// Writes the tree into a new buffer (free it with QorFreeKsrBuffer). 0 when written (oBuffer and
/// oSize set); 1 for a null representation; 3 under the failure switch. The colour map and the flag
/// are not used.
QOR_OM_EXPORT int QorWriteKsr(QorRep* iRep, char*& oBuffer, int& oSize, int iSetting, void* iColorMap, int iFlag);
QOR_OM_EXPORT void QorFreeKsrBuffer(char* iBuffer);

/// Reads a KSR text into a new tree (one reference for the caller). 0 when read; 1 when the text is
/// not KSR or is cut short or malformed (nothing is made).
QOR_OM_EXPORT int QorReadKsr(const char* iBytes, std::size_t iSize, QorRep*& oRep, int* oSetting = nullptr);
/// Reads a KSR file; 2 when it cannot be read.
QOR_OM_EXPORT int QorReadKsrFile(const char* iPath, QorRep*& oRep, int* oSetting = nullptr);
