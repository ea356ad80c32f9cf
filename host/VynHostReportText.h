// The texts of the host's report that every scenario writes the same way: an object's label, a
// number, the name of a result code, and the check lines the modeler logged.
#pragma once

#include "QorOMTypes.h"

#include <ostream>
#include <string>
#include <vector>

class QorBaseUnknown;

/// The recorder's label of a component ("Sheet.1"), or its own text for a null one.
std::string VynHostLabel(QorBaseUnknown* iObject);

/// A number as the report writes it, without a negative zero: up to six significant digits, or
/// with the given number of decimals.
std::string VynHostNumber(double iValue, int iDecimals = -1);

/// The name of a result code ("S_OK", "E_FAIL", ...; the code in hexadecimal for another).
std::string VynHostResult(HRESULT iResult);

/// Prints each check line logged since the last print, after the indent and the word "check", then
/// forgets them: a line the host did not expect is shown, never dropped.
void VynHostPrintChecks(std::ostream& oStream, const std::string& iIndent = "  ");

/// Prints the check lines logged since the last print as the expected ones of a refusal the
/// scenario means to show ("    expected check line: ..."), then forgets them; answers their number.
int VynHostPrintExpectedChecks(std::ostream& oStream, const std::string& iIndent = "    ");

/// The display properties kept with a path of a visualisation filter, each told what it is:
/// " (options 0 0 0 0 0, sub-elements none)" for a path's five options and six sub-element indexes,
/// " (flags ..., uncut ..., option ..., triple ..., value ...)" for a view filter's path; empty for none.
std::string VynHostFilterProperties(const std::vector<int>& iProperties);

/// A line of a representation tree with the properties of each filter path ("{0 0 ... -1}") told
/// what they are, as VynHostFilterProperties does.
std::string VynHostFilterText(const std::string& iLine);

/// The longest line of the host's report.
constexpr std::size_t kVynHostLineWidth = 160;

/// Writes the text with each line kept within the report's width: a longer line is broken at its
/// last ", " or space that fits, and goes on in the next line, indented four more. A check line of
/// the modeler (its own fixed format) is written whole.
void VynHostWriteWrapped(std::ostream& oStream, const std::string& iText);
