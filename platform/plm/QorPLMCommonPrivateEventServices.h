// The PLM layer's event service: a modeler reports what happened to its PLM objects, and the
// platform's event log receives it.
#pragma once

#include "QorFailureSwitch.h"
#include "QorString.h"

class QorBaseUnknown;

/// Made for one modeler (by its name) and used for one or more reports. Every report is recorded
/// (kind "plmevent"):
///   "LogPLMEvent(<modeler>, <object>, <action>)" for the short form and
///   "LogPLMEvent(<modeler>, <father>, <object>, <entity type>, <action>, <flag>)" for the long one,
/// objects named by their labels ("null" for a missing father).
///
/// Entity types (0 to 4) and action types are the platform's enumerations; the service keeps them as
/// given.
class QOR_OM_EXPORT QorPLMCommonPrivateEventServices {
 public:
  explicit QorPLMCommonPrivateEventServices(const QorString& iModelerName);
  ~QorPLMCommonPrivateEventServices();
  QorPLMCommonPrivateEventServices(const QorPLMCommonPrivateEventServices&) = delete;
  QorPLMCommonPrivateEventServices& operator=(const QorPLMCommonPrivateEventServices&) = delete;

  const QorString& ModelerName() const { return m_modelerName; }

  /// Reports an action on an object. E_INVALIDARG for a null object or an empty modeler name; E_FAIL
  /// while FailLogPLMEvent is set; nothing is recorded then.
  HRESULT LogPLMEvent(QorBaseUnknown* iObject, int iActionType);
  /// Reports an action on an object under a father (may be null), with the object's entity type and
  /// the platform's flag. Failures as above (the father may be null, the object may not).
  HRESULT LogPLMEvent(QorBaseUnknown* iFather, QorBaseUnknown* iObject, int iEntityType, int iActionType,
                      unsigned char iFlag);

  /// Fails both forms of LogPLMEvent (E_FAIL). Reset by QorFailureSwitch::ResetEverySwitch.
  static QorFailureSwitch FailLogPLMEvent;

 private:
  QorString m_modelerName;
};
