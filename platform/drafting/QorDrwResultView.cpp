// Result views of the drafting libraries: the components of late type "PCCMemRYXResultView" answer
// the marker of result views.
#include "QorIRYXResultView.h"

class QorDrwResultViewMarker : public QorIRYXResultView {
  QOR_DECLARE_CLASS(QorDrwResultViewMarker)
};
QOR_IMPLEMENT_CLASS(QorDrwResultViewMarker, TypeOfClass_StatelessExtension, QorIRYXResultView, "PCCMemRYXResultView")
QOR_PLATFORM_REGISTER_BOA(QorIRYXResultView, QorDrwResultViewMarker)
