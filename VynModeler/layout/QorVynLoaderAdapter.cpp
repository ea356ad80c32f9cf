#include "layout/QorVynLoaderAdapter.h"

#include "frame/QorVynCheck.h"
#include "layout/QorVynPLMOpening.h"

QorVynLoaderAdapter::QorVynLoaderAdapter() = default;

QorVynLoaderAdapter::QorVynLoaderAdapter(QorBaseUnknown* iKnownObject) : m_object(iKnownObject) {}

QorVynLoaderAdapter::QorVynLoaderAdapter(const QorVynLoaderAdapter& iOther) : QorBaseUnknown(iOther) {
  CopyFields(iOther);
}

QorVynLoaderAdapter& QorVynLoaderAdapter::operator=(const QorVynLoaderAdapter& iOther) {
  if (this != &iOther) CopyFields(iOther);
  return *this;
}

void QorVynLoaderAdapter::CopyFields(const QorVynLoaderAdapter& iOther) {
  m_ownBag.RemoveAll();
  for (const QorBaseUnknown_var& root : iOther.m_ownBag.Roots()) m_ownBag.InsertRoot(root);
  m_objectRules = iOther.m_objectRules;
  m_annotatedRules = iOther.m_annotatedRules;
  m_objectParameters = iOther.m_objectParameters;
  m_annotatedParameters = iOther.m_annotatedParameters;
  m_object = iOther.m_object;
}

QorVynLoaderAdapter::~QorVynLoaderAdapter() { m_ownBag.RemoveAll(); }

QorBaseUnknown_var QorVynLoaderAdapter::LoadObject(const QorIAdpPLMIdentificator_var& iIdentifier,
                                                   QorOmbLifeCycleRootsBag* ioBag) {
  if (QorBaseUnknown_var known = m_object.Get()) return known;
  if (VYN_NULL(iIdentifier, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var object =
      QorVynPLMOpening::OpenOrFindInSession(iIdentifier, m_objectParameters, m_objectRules, BagOf(ioBag));
  m_object = object;
  return object;
}
