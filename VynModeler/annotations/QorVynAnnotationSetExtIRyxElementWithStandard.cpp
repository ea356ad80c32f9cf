/*
 * Works out the standard of an annotation set in one of two ways. A set with exactly one
 * representation instance takes the standard of that instance's reference, whatever the setting
 * says. With none or several, the setting decides whether the root behind the core view feature is
 * asked instead. A failed listing ends in null without trying the second way.
 */
#include "annotations/QorVynAnnotationSetExtIRyxElementWithStandard.h"

#include "QorIVynAnnotationSetRootAccess.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "annotations/QorVynAnnotationSetRepresentation.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"

QOR_IMPLEMENT_CLASS(QorVynAnnotationSetExtIRyxElementWithStandard, TypeOfClass_StatelessExtension,
                    QorVynRyxElementWithStandardAdapter, "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIRyxElementWithStandard, QorVynAnnotationSetExtIRyxElementWithStandard)

static QorVynSetting s_streamOnAnnotationSet("ActivateStreamOnLayoutAndOnAS");

QorIRyxStandard_var QorVynAnnotationSetExtIRyxElementWithStandard::ComputeStandard() {
  QorVynAnnotationSetRepresentations representations;
  if (FAILED(representations.List(this))) return nullptr;
  const bool streamOnAnnotationSet = s_streamOnAnnotationSet.IsOn();
  if (representations.Size() == 1) {
    QorIPLMNavRepInstance_var instance;
    QorIPLMNavRepReference_var reference;
    // A failure here is final too: the search does not fall back to the root.
    if (FAILED(representations.Single(instance, reference))) return nullptr;
    return QorIRyxStandard_var(reference);
  }
  if (!streamOnAnnotationSet) return nullptr;
  QorIVynCoreViewFeatAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorIVynAnnotationSetRootAccess_var root(access->GetCoreViewFeature());
  if (!root) return nullptr;
  QorBaseUnknown* raw = nullptr;
  root->GetRootStandard(raw);
  QorIRyxStandard_var standard(raw);
  // The handle holds its own reference by now, so the one handed out by GetRootStandard is given
  // back; otherwise the standard would leak.
  if (raw) raw->Release();
  return standard;
}
