/*
 * Sorts the content of an annotation set's views container by interface. The getters share one
 * filter and differ in the interface they ask for and in the list they read: captures and MBD
 * views come from the views, their instances from the view instances. Nothing is kept between
 * calls, so a getter reads the container again and builds a new list.
 */
#include "layout/QorVynAnnotationSetExtIVynAnnotationSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "interfaces/QorIVynViewsContainer.h"

QOR_IMPLEMENT_CLASS(QorVynAnnotationSetExtIVynAnnotationSet, TypeOfClass_DataExtension, QorIVynAnnotationSet,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynAnnotationSet, QorVynAnnotationSetExtIVynAnnotationSet)

namespace {
enum class Source { Views, ViewInstances };

// The elements of one list of the set's views container that answer I, as handles of I.
template <class I>
QorListValQorBaseUnknown_var Filter(QorBaseUnknown* iSet, Source iSource) {
  // Returned as it stands when the set has no views container: the caller gets an empty list after
  // the check.
  QorListValQorBaseUnknown_var kept;
  QorIVynViewsContainer_var container(iSet);
  if (VYN_NULL(container, "NULL handler")) return kept;
  QorListValQorBaseUnknown_var all = iSource == Source::Views ? container->GetViews() : container->GetViewInstances();
  for (const QorBaseUnknown_var& element : all) {
    QorHandle<I> typed(element);
    if (typed) kept.Append(typed);
  }
  return kept;
}
}  // namespace

QorVynAnnotationSetExtIVynAnnotationSet::QorVynAnnotationSetExtIVynAnnotationSet() = default;
QorVynAnnotationSetExtIVynAnnotationSet::~QorVynAnnotationSetExtIVynAnnotationSet() = default;

QorListValQorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotationSet::GetCaptures() {
  return Filter<QorIVynCapture>(GetImpl(), Source::Views);
}

QorListValQorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotationSet::GetMBDViews() {
  return Filter<QorIMBDView>(GetImpl(), Source::Views);
}

QorListValQorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotationSet::GetCaptureInstances() {
  return Filter<QorIVynCaptureInstance>(GetImpl(), Source::ViewInstances);
}

QorListValQorBaseUnknown_var QorVynAnnotationSetExtIVynAnnotationSet::GetMBDViewInstances() {
  return Filter<QorIMBDViewInstance>(GetImpl(), Source::ViewInstances);
}
