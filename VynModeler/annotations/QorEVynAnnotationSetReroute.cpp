/*
 * Moves an annotation set onto a new product and tells the visualisation. The toolbox does the
 * replace and reports through a flag whether it got that far; the flag, not the HRESULT, decides
 * whether anything is traced and sent. The toolbox's result is returned unchanged after the
 * notifications.
 */
#include "annotations/QorEVynAnnotationSetReroute.h"

#include "annotations/QorVynRerouteToolbox.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAnnotationSet.h"
#include "QorSysBftier.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynAnnotationSetReroute, TypeOfClass_StatelessExtension, QorIVynReroute,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynReroute, QorEVynAnnotationSetReroute)

namespace {
constexpr char kTraceText[] = "QorEVynAnnotationSetReroute::Reroute";
constexpr int kReplaceTraceCode = 777;
}  // namespace

QorEVynAnnotationSetReroute::QorEVynAnnotationSetReroute() = default;
QorEVynAnnotationSetReroute::~QorEVynAnnotationSetReroute() = default;

HRESULT QorEVynAnnotationSetReroute::Reroute(QorBaseUnknown* iNewProduct) {
  QorBaseUnknown* annotationSet = GetImpl();
  bool replaced = false;
  const HRESULT result = QorVynRerouteToolbox::ReplaceAnnotatedProduct(annotationSet, iNewProduct, replaced);
  // A replace that was tried and failed still gets past this test, so E_FAIL is returned only
  // after the notifications have gone out.
  if (!replaced) return result;
  QorSysBftier(kReplaceTraceCode, kTraceText);

  // The captures show the product: they are told, and the set itself only when it has none.
  QorListValQorBaseUnknown_var captures;
  QorIVynAnnotationSet_var set(annotationSet);
  if (!VYN_NULL(set, "NULL handler")) captures = set->GetCaptures();
  if (captures.Size() == 0) {
    QorDbiModifyReroute modification(annotationSet);
    QorZebVisuEventsToolbox::DispatchNotification(annotationSet, modification);
    return result;
  }
  // Positions count from 1. An entry without an implementation is sent nothing, but its position
  // is still traced.
  for (int position = 1; position <= captures.Size(); ++position) {
    QorBaseUnknown* capture = captures[position] ? captures[position]->GetImpl() : nullptr;
    if (capture) {
      QorDbiModifyReroute modification(capture);
      QorZebVisuEventsToolbox::DispatchNotification(capture, modification);
    }
    QorSysBftier(position, kTraceText);
  }
  return result;
}
