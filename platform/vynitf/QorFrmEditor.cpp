/*
 * Keeps one process-wide handle, empty until set; the getter returns its own handle by value.
 */
#include "QorFrmEditor.h"

namespace {
QorBaseUnknown_var& Current() {
  static QorBaseUnknown_var current;
  return current;
}
}  // namespace

QorBaseUnknown_var QorFrmEditor::GetCurrentEditor() { return Current(); }

void QorFrmEditor::SetCurrentEditor(const QorBaseUnknown_var& iEditor) { Current() = iEditor; }
