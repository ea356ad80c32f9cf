/*
 * Finds the core view feature behind a view or an instance of one, and remembers it in a weak
 * reference that the caller owns.
 */
#include "placement/QorVynCoreViewFeatureLookup.h"

#include "frame/QorVynCheck.h"

#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"

QorBaseUnknown_var QorVynCoreViewFeatureLookup::Find(QorBaseUnknown* iObject, QorBaseUnknown_WR& ioCache) {
  // A hit returns before iObject is looked at, so one cache must serve one object only.
  if (QorBaseUnknown_var cached = ioCache.Get()) return cached;
  QorIVynView_var view;
  QorIVynViewInstance_var instance(iObject);
  if (instance)
    view = instance->GetView();
  else
    view = QorIVynView_var(iObject);
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  QorIVynCoreViewFeatAccess_var access(view);
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  ioCache = feature->GetImpl();
  return QorBaseUnknown_var(feature->GetImpl());
}
