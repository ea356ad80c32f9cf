// Components of the stand-ins that can be made to stop answering an interface, and the registration
// of the stand-ins' extensions that honours it.
#pragma once

#include "QorOMClassKit.h"

#include <memory>
#include <vector>

/// Mixed into the implementation objects of the stand-ins (PLM components, features). A test makes a
/// component lack one interface of the stand-ins with `Withhold` before that interface is first asked
/// for (the runtime keeps answers once made).
/// A base of the components that can withhold; it adds no virtual table of its own (components
/// are destroyed through their object-model base), only a pointer.
class QOR_OM_EXPORT QorWithholdingComponent {
 public:
  void Withhold(const IID& iIID);
  void Restore(const IID& iIID);
  bool Answers(const IID& iIID) const;
  /// False when the object's component withholds the interface.
  static bool ObjectAnswers(QorBaseUnknown* iObject, const IID& iIID);

 protected:
  QorWithholdingComponent() = default;
  ~QorWithholdingComponent();

 private:
  // Made on the first withholding: most components never withhold anything.
  std::unique_ptr<std::vector<IID>> m_withheld;
};

/// Registers a stand-in extension class as the answer of an interface (the class is its own object),
/// unless the component withholds the interface.
#define QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(I, C)                                                          \
  extern "C" QOR_OM_EXPORT QorBaseUnknown* CreateBOA##I##C(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) { \
    static_assert(std::is_base_of_v<I, C>, #C " must derive from " #I " to answer it itself");                \
    if (!QorWithholdingComponent::ObjectAnswers(iObject, IID_##I)) return nullptr;                            \
    return ToCreateBOA(iObject, iOuter, C::MetaObject(), IID_##I, &C::CreateItself);                          \
  }                                                                                                           \
  QOR_OM_STATIC_REGISTRATION(                                                                                 \
      QorFillDictionary::Register(C::MetaObject(), I::MetaObject(), &CreateBOA##I##C, nullptr, 1))

/// The same through a linked tie: the class has member functions of the interface's operations.
#define QOR_PLATFORM_REGISTER_WITHHOLDABLE_TIE(I, C)                                             \
  QOR_OM_DEFINE_TIE(I, C, TypeOfClass_LinkedTie)                                                 \
  extern "C" QOR_OM_EXPORT QorBaseUnknown* CreateWithholdableTIE##I##C(QorBaseUnknown* iObject,  \
                                                                       QorBaseUnknown* iOuter) { \
    if (!QorWithholdingComponent::ObjectAnswers(iObject, IID_##I)) return nullptr;               \
    return CreateTIE##I##C(iObject, iOuter);                                                     \
  }                                                                                              \
  QOR_OM_STATIC_REGISTRATION(                                                                    \
      QorFillDictionary::Register(C::MetaObject(), I::MetaObject(), &CreateWithholdableTIE##I##C, nullptr, 1))
