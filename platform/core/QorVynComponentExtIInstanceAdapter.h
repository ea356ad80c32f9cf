// The modeler core library's knowledge-instance adapter: the base of the extensions through which
// the knowledge language sees a modeler component as a knowledge instance, reads and writes its
// attributes and walks its children.
//
// The stand-in publishes the component's PLM attributes as text values; an instance's logical name
// is its "V_Name", its type the dictionary's type named after its PLM type (none when the dictionary
// has none). VisitChildren of the base visits nothing.
#pragma once

#include "QorIParmPublisher.h"

class QOR_OM_EXPORT QorVynComponentExtIInstanceAdapter : public QorIParmPublisher {
  QOR_DECLARE_CLASS(QorVynComponentExtIInstanceAdapter)
 public:
  QorVynComponentExtIInstanceAdapter();
  ~QorVynComponentExtIInstanceAdapter() override;

  // QorIParmPublisher
  HRESULT AppendElement(QorBaseUnknown* iElement) override;
  HRESULT RemoveElement(QorBaseUnknown* iElement) override;
  int AllowUserAppend() override { return 0; }
  QorBaseUnknown_var GetFactory() override { return nullptr; }
  void VisitChildren(QorIVisitor* iVisitor, int iRecursive) override;
  int AllowAppend() override { return 0; }
  void VisitComponents(QorIVisitor* iVisitor, int iRecursive) override;
  HRESULT AddComponent(QorBaseUnknown* iComponent) override;
  HRESULT RemoveComponent(QorBaseUnknown* iComponent) override;
  HRESULT RetrieveDirectChildren(QorListValQorBaseUnknown_var& oChildren) override;

  // QorIInstance (through ties)
  QorUnicodeString GetLogicalName();
  HRESULT SetLogicalName(const QorUnicodeString& iName);
  int IsPublic() { return 1; }
  QorIType_var Type();
  // QorIInstanceAttributes
  HRESULT SetValue(const QorUnicodeString& iName, QorIValue* iValue);
  QorIValue_var GetValue(const QorUnicodeString& iName);
  QorBaseUnknown_var GetOwner();
  // QorIAttributesDescription
  HRESULT List(QorListVal<QorUnicodeString>& oNames);
  int FindByName(const QorUnicodeString& iName);
  int FindByNLSName(const QorUnicodeString& iNLSName);
};
