// The knowledge engine's functions: the function factory that makes functions and their arguments,
// the evaluation context that receives an evaluator's error report, and the global entry points of
// the parameter dictionary, the volatile factory and the function factory.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIHvlParmFactory.h"
#include "QorIType.h"

#include <string>
#include <vector>

/// What an evaluator reports when the platform operation it called fails.
class QOR_OM_EXPORT QorHvlEvalContext {
 public:
  struct Report {
    std::string message;
    int code = 0;
    QorBaseUnknown_var object;
  };
  /// Records one error report.
  void SetError(const QorUnicodeString& iMessage, int iCode, const QorBaseUnknown_var& iObject);
  const std::vector<Report>& Reports() const { return m_reports; }

 private:
  std::vector<Report> m_reports;
};

/// An evaluator: the arguments (1-based, in declaration order), the result parameter and the
/// evaluation context (may be null).
using QorHvlEvaluator = void (*)(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                                 QorHvlEvalContext* iContext);

#define QorIHvlArgument_OPS(X)         \
  X(QorUnicodeString, GetName, (), ()) \
  X(QorIType_var, GetType, (), ())     \
  /** 1 in, 2 out. */                  \
  X(int, GetDirection, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlArgument, QorBaseUnknown, QorIHvlArgument_OPS)

#define QorIHvlFunction_OPS(X)                                                                                     \
  X(QorUnicodeString, GetName, (), ())                                                                             \
  X(QorIType_var, GetReturnType, (), ())                                                                           \
  X(HRESULT, AddArgument, (QorIHvlArgument * iArgument), (iArgument))                                              \
  /** The arguments in the order they were added. */                                                               \
  X(QorListValQorBaseUnknown_var, ListArguments, (), ())                                                           \
  /** The number the function was made with. */                                                                    \
  X(int, GetMode, (), ())                                                                                          \
  /** Runs the evaluator. */                                                                                       \
  X(void, Evaluate,                                                                                                \
    (const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult, QorHvlEvalContext* iContext), \
    (iArguments, iResult, iContext))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlFunction, QorBaseUnknown, QorIHvlFunction_OPS)

#define QorIHvlFunctionFactory_OPS(X)                                                                           \
  /** A new function; null when it cannot be made (failure switch                                               \
      QorHvlTestSwitches::CreateFunction). */                                                                   \
  X(QorIHvlFunction_var, CreateFunction,                                                                        \
    (const QorUnicodeString& iName, QorIType* iReturnType, QorHvlEvaluator iEvaluator, void* iData, int iMode), \
    (iName, iReturnType, iEvaluator, iData, iMode))                                                             \
  /** A new argument; null when it cannot be made. */                                                           \
  X(QorIHvlArgument_var, CreateArgument, (const QorUnicodeString& iName, QorIType* iType, int iDirection),      \
    (iName, iType, iDirection))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlFunctionFactory, QorBaseUnknown, QorIHvlFunctionFactory_OPS)

class QOR_OM_EXPORT QorHvlGlobalFunctions {
 public:
  /// The parameter dictionary; null under QorHvlTestSwitches::GetParmDictionary.
  static QorIParmDictionary_var GetParmDictionary();
  /// The factory of volatile parameters (QorParmDictionary::GetVolatileFactory).
  static QorIHvlParmFactory_var GetVolatileFactory();
  /// The function factory; null under QorHvlTestSwitches::GetFunctionFactory.
  static QorIHvlFunctionFactory_var GetFunctionFactory();
};

class QOR_OM_EXPORT QorHvlTestSwitches {
 public:
  static QorFailureSwitch GetParmDictionary;
  static QorFailureSwitch GetFunctionFactory;
  static QorFailureSwitch CreateFunction;
};

/// The text of a key of an NLS catalog; the default text when the catalog or key is unknown.
QOR_OM_EXPORT QorUnicodeString QorGetNlsString(const char* iCatalog, const char* iKey, const char* iDefault = nullptr);
