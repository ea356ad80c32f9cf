/*
 * Decides whether a layout passes as a template by asking its sheets one after another through the
 * same interface that the layout itself answers.
 */
#include "layout/QorEVynLayoutCheckTemplateIntegrity.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "interfaces/QorIVynSheetsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutCheckTemplateIntegrity, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIVynCheckTemplateIntegrity, QorEVynLayoutCheckTemplateIntegrity)

QorEVynLayoutCheckTemplateIntegrity::QorEVynLayoutCheckTemplateIntegrity() = default;
QorEVynLayoutCheckTemplateIntegrity::~QorEVynLayoutCheckTemplateIntegrity() = default;

unsigned char QorEVynLayoutCheckTemplateIntegrity::CheckTemplateIntegrity() {
  QorIVynSheetsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return 0;
  // One entry per sheet instance: a sheet instanced twice is asked twice.
  const QorListValQorBaseUnknown_var sheets = container->GetSheets();
  for (const QorBaseUnknown_var& sheet : sheets) {
    QorIVynCheckTemplateIntegrity_var check(sheet);
    // Skipping does not count against the layout: with sheets that pass, cannot be checked and
    // fail, the third gives 0; without that third sheet the result is 1.
    if (VYN_NULL(check, "NULL handler")) continue;
    if (!check->CheckTemplateIntegrity()) return 0;
  }
  return 1;
}
