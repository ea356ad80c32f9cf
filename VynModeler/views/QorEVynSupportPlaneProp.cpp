#include "views/QorEVynSupportPlaneProp.h"

#include "frame/QorVynRegistration.h"

namespace {
/// The meta object of the class is made without a base meta object.
struct QorEVynSupportPlanePropNoBase {
  static QorMetaClass* MetaObject() { return nullptr; }
};
}  // namespace

QOR_IMPLEMENT_CLASS(QorEVynSupportPlaneProp, TypeOfClass_DataExtension, QorEVynSupportPlanePropNoBase,
                    "VynSupportPlane")
VYN_REGISTER_UNLINKED_TIE(QorIVisProperties, QorEVynSupportPlaneProp)

QorEVynSupportPlaneProp::QorEVynSupportPlaneProp() = default;
QorEVynSupportPlaneProp::~QorEVynSupportPlaneProp() = default;
