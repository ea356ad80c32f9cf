/*
 * Gives the two interfaces their identifiers and implements a component for each. A format reaches
 * a parameter through SetFormat, which keeps a counted handle on it, while the format refers to
 * its element only weakly. A parameter therefore keeps its format alive, but not the element that
 * the format was made on.
 */
#include "QorHvlParameters.h"

QOR_DEFINE_INTERFACE(QorIParmFormat, QorBaseUnknown, "QorKBE",
                     {0x6B3A0301, 0x0E03, 0x4733, {0x9E, 0x03, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIParmFormat)
QOR_DEFINE_INTERFACE(QorIHvlParmFormatAccess, QorBaseUnknown, "QorKBE",
                     {0x6B3A0302, 0x0E03, 0x4733, {0x9E, 0x03, 0x03, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlParmFormatAccess)

QOR_IMPLEMENT_CLASS(QorHvlLiteralParameter, TypeOfClass_Implementation, QorIHvlParmFormatAccess, "QorNull")
QOR_IMPLEMENT_CLASS(QorHvlNewScaleFormat, TypeOfClass_Implementation, QorIParmFormat, "QorNull")

QorIHvlParmFormatAccess_var QorHvlLiteralParameter::Make(const QorUnicodeString& iName, double iValue) {
  auto* parameter = new QorHvlLiteralParameter;
  if (!parameter) return nullptr;
  parameter->m_name = iName;
  parameter->m_value = iValue;
  // The handle must take its reference before the creation reference is released; in the other
  // order the count would reach zero and the parameter would be gone before it is returned.
  QorIHvlParmFormatAccess_var handle(parameter);
  parameter->Release();
  return handle;
}

HRESULT QorHvlLiteralParameter::SetFormat(QorIParmFormat* iFormat) {
  // Null clears the format set earlier.
  m_format = iFormat;
  return S_OK;
}

QorHvlNewScaleFormat::QorHvlNewScaleFormat() = default;
QorHvlNewScaleFormat::QorHvlNewScaleFormat(QorBaseUnknown* iElementWithStandard) : m_element(iElementWithStandard) {}
QorHvlNewScaleFormat::~QorHvlNewScaleFormat() = default;

QorUnicodeString QorHvlNewScaleFormat::GetFormatName() { return "Scale"; }
