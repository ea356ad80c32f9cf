#include "visu2d/QorEVynViewVisProp.h"

#include "frame/QorVynRegistration.h"

namespace {
/// The meta object of the class is made without a base meta object.
struct QorEVynViewVisPropNoBase {
  static QorMetaClass* MetaObject() { return nullptr; }
};
}  // namespace

QOR_IMPLEMENT_CLASS(QorEVynViewVisProp, TypeOfClass_DataExtension, QorEVynViewVisPropNoBase, "PCCMemVYNViewInstance")
VYN_REGISTER_UNLINKED_TIE(QorIVisProperties, QorEVynViewVisProp)

QorEVynViewVisProp::QorEVynViewVisProp() = default;
QorEVynViewVisProp::~QorEVynViewVisProp() = default;
