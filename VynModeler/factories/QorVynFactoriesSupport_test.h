// The fixture of the factory tests: objects built through the library's own entry points (not the
// core's), over the kit's session fixture.
#pragma once

#include "VynTestKit.h"

/// VynSessionTest with builders that go through the modeler's factories, their parameters left at
/// their defaults.
class FactoriesTest : public VynSessionTest {
 protected:
  QorBaseUnknown_var NewLayout();
  QorBaseUnknown_var NewSheet();
  QorBaseUnknown_var NewView(const char* iCreationType = nullptr);
  QorBaseUnknown_var NewAnnotationSet();
  QorBaseUnknown_var NewSupplementalGeometry();
  QorBaseUnknown_var NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout);
  QorBaseUnknown_var NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent);

  /// Components of the session.
  int SessionCount() const { return m_session ? m_session->Count() : 0; }
};
