// The capture's filter access as listener of its view's 2D-layout filter: each change resets the
// product filters where it calls for it and is told again to the context annotation set, then to
// the capture.
#include "layoutcontext/VYNEFilterAccessForCapture.h"

#include "frame/QorVynCheck.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorFilterModifications.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynLayoutSession.h"
#include "QorZebVisuEventsToolbox.h"

// ---- listeners -------------------------------------------------------------------------------------

QorBaseUnknown_var VYNEFilterAccessForCapture::ContextAnnotationSet() {
  // An empty result is a normal outcome here, reached without a visu access or when no annotation
  // set comes out of the context; Notify then addresses the capture alone.
  VYNIVisuAccess_var access(GetImpl());
  if (!access) return QorBaseUnknown_var();
  QorBaseUnknown_var context = access->GetAnnotationSet();
  // A context that is neither an annotation set nor an annotation set session is tried as a layout
  // session, whose current annotation set takes its place. Any other context stays as it is and
  // has to pass the cast below.
  if (!QorIVynAnnotationSet_var(context) && !QorIVynAnnotationSetSession_var(context)) {
    if (QorIVynLayoutSession_var layout{context}) context = QorBaseUnknown_var(layout->GetCurrentAnnotationSet());
  }
  QorIVynAnnotationSet_var set(context);
  return set ? QorBaseUnknown_var(set->GetImpl()) : QorBaseUnknown_var();
}

// The annotation set is looked up again at each call, so a change of context between two events is
// followed. The callable runs once or twice and builds a fresh notification each time, because
// each notification carries the object it is dispatched on.
template <class Build>
void VYNEFilterAccessForCapture::Notify(Build iBuild) {
  if (QorBaseUnknown_var set = ContextAnnotationSet()) iBuild(set.Get());
  iBuild(GetImpl());
}

void VYNEFilterAccessForCapture::OnVisuFilterChanging(QorBaseUnknown*, QorBaseUnknown*) {}

// The subscription made here is what brings the object-level events of the filter to this access;
// OnVisuFilterDetached ends it.
void VYNEFilterAccessForCapture::OnVisuFilterAttached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  filter->AddListener(GetImpl());
  // Both resets come before the notification, so that a receiver asking for these filters while it
  // handles the event does not get those built from the previous view filter.
  ResetProductFilter();
  ResetProductOccurrenceFilter();
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterChanged notification(iOn, filter);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnVisuFilterDetached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  filter->RemoveListener(GetImpl());
}

// No filter is left to name after a clear, so the notification carries an empty handler and
// iFilter is not read, unlike in the other handlers, which give up on a null filter.
void VYNEFilterAccessForCapture::OnVisuFilterCleared(QorBaseUnknown*, QorBaseUnknown*) {
  ResetProductFilter();
  ResetProductOccurrenceFilter();
  Notify([](QorBaseUnknown* iOn) {
    QorModifyFilterChanged notification(iOn, QorIWxnVisuFilterAccess_var());
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

// A modification reported by the view is handled as a change reported by the filter itself, so
// both routes send the same notification.
void VYNEFilterAccessForCapture::OnVisuFilterModified(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  OnFilterChanged(iFilter);
}

void VYNEFilterAccessForCapture::OnFilterChanged(QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterChanged notification(iOn, filter);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnFilterObjectAdded(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  // Reached only with both the filter and the object present, since the notification names both;
  // if either is missing, nobody is told.
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterObjectAdded notification(iOn, filter, object);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnFilterObjectRemoved(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterObjectRemoved notification(iOn, filter, object);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}

void VYNEFilterAccessForCapture::OnFilterObjectPropertiesChanged(QorBaseUnknown* iFilter, QorBaseUnknown* iObject,
                                                                 int iFilterType, unsigned char iFlag) {
  QorIWxnVisuFilterAccess_var filter(iFilter);
  if (VYN_NULL(filter, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  // The filter type and the flag are passed on unread, so their meaning is a matter between the
  // sender and the receivers.
  Notify([&](QorBaseUnknown* iOn) {
    QorModifyFilterObjectPropertiesChanged notification(iOn, filter, object, iFilterType, iFlag);
    QorZebVisuEventsToolbox::DispatchNotification(iOn, notification);
  });
}
