#include "QorHvlFunctions.h"

#include "QorITypeDictionary.h"
#include "QorMsgCatalog.h"

QOR_DEFINE_INTERFACE(QorIParmDictionary, QorBaseUnknown, "QorZeb",
                     {0x5a45e110, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x10}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIParmDictionary)
QOR_DEFINE_INTERFACE(QorIHvlArgument, QorBaseUnknown, "QorZeb",
                     {0x5a45e111, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x11}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlArgument)
QOR_DEFINE_INTERFACE(QorIHvlFunction, QorBaseUnknown, "QorZeb",
                     {0x5a45e112, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x12}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlFunction)
QOR_DEFINE_INTERFACE(QorIHvlFunctionFactory, QorBaseUnknown, "QorZeb",
                     {0x5a45e113, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x13}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlFunctionFactory)

QorFailureSwitch QorHvlTestSwitches::GetParmDictionary("QorHvlGlobalFunctions::GetParmDictionary");
QorFailureSwitch QorHvlTestSwitches::GetFunctionFactory("QorHvlGlobalFunctions::GetFunctionFactory");
QorFailureSwitch QorHvlTestSwitches::CreateFunction("QorIHvlFunctionFactory::CreateFunction");

void QorHvlEvalContext::SetError(const QorUnicodeString& iMessage, int iCode, const QorBaseUnknown_var& iObject) {
  m_reports.push_back({iMessage.str(), iCode, iObject});
}

namespace {

template <class Handle, class C>
Handle Adopt(C* object) {
  Handle handle(object);
  if (object) object->Release();
  return handle;
}

QorIType_var BasicType(const char* iName) {
  QorITypeDictionary_var dictionary = QorGlobalFunctions::GetTypeDictionary();
  QorIType_var type;
  if (dictionary) dictionary->FindType(iName, type);
  return type;
}

class QorHvlParmDictionaryObject : public QorIParmDictionary {
  QOR_DECLARE_CLASS(QorHvlParmDictionaryObject)
 public:
  QorIType_var BooleanType() override { return QorParmDictionary::BooleanType(); }
  QorIType_var RealType() override { return QorParmDictionary::RealType(); }
  QorIType_var ListType() override { return QorParmDictionary::ListType(); }
  QorIType_var StringType() override { return QorParmDictionary::StringType(); }
  QorIType_var IntegerType() override { return QorParmDictionary::IntegerType(); }
};

class QorHvlArgumentObject : public QorIHvlArgument {
  QOR_DECLARE_CLASS(QorHvlArgumentObject)
 public:
  QorUnicodeString GetName() override { return name; }
  QorIType_var GetType() override { return type; }
  int GetDirection() override { return direction; }
  QorUnicodeString name;
  QorIType_var type;
  int direction = 1;
};

class QorHvlFunctionObject : public QorIHvlFunction {
  QOR_DECLARE_CLASS(QorHvlFunctionObject)
 public:
  QorUnicodeString GetName() override { return name; }
  QorIType_var GetReturnType() override { return returnType; }
  HRESULT AddArgument(QorIHvlArgument* iArgument) override {
    if (!iArgument) return E_INVALIDARG;
    arguments.Append(QorBaseUnknown_var(iArgument));
    return S_OK;
  }
  QorListValQorBaseUnknown_var ListArguments() override { return arguments; }
  int GetMode() override { return mode; }
  void Evaluate(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                QorHvlEvalContext* iContext) override {
    if (evaluator) evaluator(iArguments, iResult, iContext);
  }
  QorUnicodeString name;
  QorIType_var returnType;
  QorHvlEvaluator evaluator = nullptr;
  int mode = 0;
  QorListValQorBaseUnknown_var arguments;
};

class QorHvlFunctionFactoryObject : public QorIHvlFunctionFactory {
  QOR_DECLARE_CLASS(QorHvlFunctionFactoryObject)
 public:
  QorIHvlFunction_var CreateFunction(const QorUnicodeString& iName, QorIType* iReturnType, QorHvlEvaluator iEvaluator,
                                     void*, int iMode) override {
    if (QorHvlTestSwitches::CreateFunction.ShouldFail()) return nullptr;
    auto* function = new QorHvlFunctionObject;
    if (!function) return nullptr;
    function->name = iName;
    function->returnType = iReturnType;
    function->evaluator = iEvaluator;
    function->mode = iMode;
    return Adopt<QorIHvlFunction_var>(function);
  }
  QorIHvlArgument_var CreateArgument(const QorUnicodeString& iName, QorIType* iType, int iDirection) override {
    auto* argument = new QorHvlArgumentObject;
    if (!argument) return nullptr;
    argument->name = iName;
    argument->type = iType;
    argument->direction = iDirection;
    return Adopt<QorIHvlArgument_var>(argument);
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(QorHvlParmDictionaryObject, TypeOfClass_Implementation, QorIParmDictionary, "QorNull")
QOR_IMPLEMENT_CLASS(QorHvlArgumentObject, TypeOfClass_Implementation, QorIHvlArgument, "QorNull")
QOR_IMPLEMENT_CLASS(QorHvlFunctionObject, TypeOfClass_Implementation, QorIHvlFunction, "QorNull")
QOR_IMPLEMENT_CLASS(QorHvlFunctionFactoryObject, TypeOfClass_Implementation, QorIHvlFunctionFactory, "QorNull")

QorIType_var QorParmDictionary::BooleanType() { return BasicType("Boolean"); }
QorIType_var QorParmDictionary::RealType() { return BasicType("Real"); }
QorIType_var QorParmDictionary::ListType() { return BasicType("List"); }
QorIType_var QorParmDictionary::StringType() { return BasicType("String"); }
QorIType_var QorParmDictionary::IntegerType() { return BasicType("Integer"); }

QorIParmDictionary_var QorHvlGlobalFunctions::GetParmDictionary() {
  if (QorHvlTestSwitches::GetParmDictionary.ShouldFail()) return nullptr;
  return Adopt<QorIParmDictionary_var>(new QorHvlParmDictionaryObject);
}

QorIHvlParmFactory_var QorHvlGlobalFunctions::GetVolatileFactory() { return QorParmDictionary::GetVolatileFactory(); }

QorIHvlFunctionFactory_var QorHvlGlobalFunctions::GetFunctionFactory() {
  if (QorHvlTestSwitches::GetFunctionFactory.ShouldFail()) return nullptr;
  return Adopt<QorIHvlFunctionFactory_var>(new QorHvlFunctionFactoryObject);
}

QorUnicodeString QorGetNlsString(const char* iCatalog, const char* iKey, const char* iDefault) {
  return QorMsgCatalog::BuildMessage(iCatalog, iKey, nullptr, 0, QorUnicodeString(iDefault ? iDefault : ""));
}
