/*
 * Replaces the box-clipping filter on a bag with one describing the current box, and builds that
 * filter's description from the object's label and the two modes.
 */
#include "QorZeb3DClippingPrivateToolbox.h"

#include "QorIZeb3DBoxClipping.h"
#include "QorOMRecorder.h"
#include "QorVyn3DBagReps.h"

std::string QorZeb3DBoxClippingFilter::Describe() const {
  return "box clipping of " + m_object + " mode " + std::to_string(m_mode1) + "/" + std::to_string(m_mode2);
}

QorVisFilter* QorZeb3DClippingPrivateToolbox::Create3DBoxClipping(
    Qor3DFilterBagRep* iBag, const QorBaseUnknown_var& iBoxClipping, QorVisFilter* iPrevious, QorVisFilter*,
    const QorMathTransformation&, const QorBaseUnknown_var& iObject, int iMode1, int iMode2) {
  if (!iBag) return nullptr;
  // Done before the box is examined, so an undefined or inactive box still takes the previous
  // filter off the bag, and the caller gets null.
  if (iPrevious) iBag->RemoveFilter(iPrevious);
  QorIZeb3DBoxClipping_var box(iBoxClipping);
  if (!box || !box->HasBoxObject() || !box->GetBoxActivation()) return nullptr;
  auto* filter = new QorZeb3DBoxClippingFilter;
  filter->m_object = QorOMRecorder::Label(iObject);
  filter->m_mode1 = iMode1;
  filter->m_mode2 = iMode2;
  iBag->AddFilter(filter);
  return filter;
}
