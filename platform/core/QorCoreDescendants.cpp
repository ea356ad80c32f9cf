// The features below a feature, as the feature modeler lists them.
#include "QorFeatObject.h"
#include "QorIDescendants.h"

#include <cstring>

namespace {
/// Appends the children of a feature, each followed by its own descendants (depth first, in the
/// order they were aggregated). A child is kept when the class name is "QorBaseUnknown" (every
/// feature) or the child's late type is that name.
void AppendDescendants(const QorFeatObject& iFeature, const char* iClassName, QorListValQorBaseUnknown_var& ioList) {
  const bool every = !iClassName || std::strcmp(iClassName, "QorBaseUnknown") == 0;
  for (const QorBaseUnknown_var& child : iFeature.ChildFeatures()) {
    const QorFeatObject* feature = QorFeatObject::Of(child);
    if (!feature) continue;
    if (every || feature->LateType() == iClassName) ioList.Append(child);
    AppendDescendants(*feature, iClassName, ioList);
  }
}
}  // namespace

class QorCoreDescendantsExt : public QorIDescendants {
  QOR_DECLARE_CLASS(QorCoreDescendantsExt)
 public:
  void GetAllChildren(const char* iClassName, QorListValQorBaseUnknown_var& oChildren) override {
    if (const QorFeatObject* feature = QorFeatObject::Of(GetImpl())) AppendDescendants(*feature, iClassName, oChildren);
  }
};
QOR_IMPLEMENT_CLASS(QorCoreDescendantsExt, TypeOfClass_StatelessExtension, QorIDescendants, "QorFeatFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIDescendants, QorCoreDescendantsExt)
