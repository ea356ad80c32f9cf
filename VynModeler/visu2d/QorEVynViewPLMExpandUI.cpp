/*
 * Answers both navigation hooks with a constant zero, reading neither the object nor the list.
 */
#include "visu2d/QorEVynViewPLMExpandUI.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynViewPLMExpandUI, TypeOfClass_StatelessExtension, QorIPLMNavExpandUI,
                    "VYNViewInstance_ExpandUI")
VYN_REGISTER_BOA(QorIPLMNavExpandUI, QorEVynViewPLMExpandUI)

QorEVynViewPLMExpandUI::QorEVynViewPLMExpandUI() = default;
QorEVynViewPLMExpandUI::~QorEVynViewPLMExpandUI() = default;

namespace {
// Shared by both hooks so that they cannot disagree: what is not expandable also reports zero
// entries.
int AddNothing() { return 0; }
}  // namespace

int QorEVynViewPLMExpandUI::CanExpand(QorBaseUnknown*) { return AddNothing(); }

int QorEVynViewPLMExpandUI::Expand(QorBaseUnknown*, QorListValQorBaseUnknown_var&) { return AddNothing(); }
