/*
 * Turns a report into one line of text and hands it to the recorder under the kind "plmevent".
 * Both forms of LogPLMEvent check their arguments first, then ask the shared failure switch, and
 * record last, so a failed call leaves no line.
 */
#include "QorPLMCommonPrivateEventServices.h"

#include "QorBaseUnknown.h"
#include "QorOMRecorder.h"

#include <string>

QorFailureSwitch QorPLMCommonPrivateEventServices::FailLogPLMEvent("QorPLMCommonPrivateEventServices::LogPLMEvent");

QorPLMCommonPrivateEventServices::QorPLMCommonPrivateEventServices(const QorString& iModelerName)
    : m_modelerName(iModelerName) {}

QorPLMCommonPrivateEventServices::~QorPLMCommonPrivateEventServices() = default;

HRESULT QorPLMCommonPrivateEventServices::LogPLMEvent(QorBaseUnknown* iObject, int iActionType) {
  // The constructor accepts an empty modeler name; it is refused here, at the report.
  if (!iObject || m_modelerName.IsEmpty()) return E_INVALIDARG;
  if (FailLogPLMEvent.ShouldFail()) return E_FAIL;
  QorOMRecorder::Record("plmevent", "LogPLMEvent(" + m_modelerName.str() + ", " + QorOMRecorder::Label(iObject) + ", " +
                                        std::to_string(iActionType) + ")");
  return S_OK;
}

HRESULT QorPLMCommonPrivateEventServices::LogPLMEvent(QorBaseUnknown* iFather, QorBaseUnknown* iObject, int iEntityType,
                                                      int iActionType, unsigned char iFlag) {
  if (!iObject || m_modelerName.IsEmpty()) return E_INVALIDARG;
  if (FailLogPLMEvent.ShouldFail()) return E_FAIL;
  // The flag is promoted to int by std::to_string, so 65 is written as "65" and not as the
  // character "A".
  QorOMRecorder::Record("plmevent", "LogPLMEvent(" + m_modelerName.str() + ", " + QorOMRecorder::Label(iFather) + ", " +
                                        QorOMRecorder::Label(iObject) + ", " + std::to_string(iEntityType) + ", " +
                                        std::to_string(iActionType) + ", " + std::to_string(iFlag) + ")");
  return S_OK;
}
