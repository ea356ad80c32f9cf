// The platform's adapter bases of the PLM navigation interfaces. The library derives its navigation
// extensions from them and answers the operations each adapter leaves open.
#pragma once

#include "QorIPLMNavEntity.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"

/// Answers position 3, `GetPLMType`: the late type of the extended component.
class QOR_OM_EXPORT QorPLMNavEntityAdapter : public QorIPLMNavEntity {
  QOR_DECLARE_CLASS(QorPLMNavEntityAdapter)
 public:
  QorPLMNavEntityAdapter();
  ~QorPLMNavEntityAdapter() override;
  HRESULT GetPLMType(QorUnicodeString& oType) override;
};

/// No operation of its own.
class QOR_OM_EXPORT QorPLMNavInstanceAdapter : public QorIPLMNavInstance {
  QOR_DECLARE_CLASS(QorPLMNavInstanceAdapter)
 public:
  QorPLMNavInstanceAdapter();
  ~QorPLMNavInstanceAdapter() override;
};

/// No operation of its own.
class QOR_OM_EXPORT QorPLMNavReferenceAdapter : public QorIPLMNavReference {
  QOR_DECLARE_CLASS(QorPLMNavReferenceAdapter)
 public:
  QorPLMNavReferenceAdapter();
  ~QorPLMNavReferenceAdapter() override;
};

/// Answers position 3, `ListRelatedRepOccurrences`: empties the list (nothing related), S_OK.
class QOR_OM_EXPORT QorPLMNavRepInstanceAdapter : public QorIPLMNavRepInstance {
  QOR_DECLARE_CLASS(QorPLMNavRepInstanceAdapter)
 public:
  QorPLMNavRepInstanceAdapter();
  ~QorPLMNavRepInstanceAdapter() override;
  HRESULT ListRelatedRepOccurrences(QorListPtrQorIPLMNavEntity& oOccurrences) override;
};

/// Constructor and destructor only; every operation is the deriving class's.
class QOR_OM_EXPORT QorPLMNavRepReferenceAdapter : public QorIPLMNavRepReference {
  QOR_DECLARE_CLASS(QorPLMNavRepReferenceAdapter)
 public:
  QorPLMNavRepReferenceAdapter();
  ~QorPLMNavRepReferenceAdapter() override;
};
