// Numbers as text, always with a decimal point: formatting never reads the process's locale.
#pragma once

#include <string>

namespace QorPrintNumbers {
/// Appends the shortest text that reads back as the same double.
void AppendExact(std::string& ioText, double iValue);
/// Appends the value as printf's "%g" writes it in the "C" locale.
void AppendG(std::string& ioText, double iValue);
/// The value as "%g" writes it in the "C" locale.
std::string FormatG(double iValue);
}  // namespace QorPrintNumbers
