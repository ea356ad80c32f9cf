// Test doubles for one (late type, interface) pair, through the dictionary's scoped doubles: the
// double answers in place of any registered extension while it lives. A double stands for a
// platform object or drives a failure path, never for a class the library registers; a component
// keeps the extension it was first given, so a double applies to components not asked before.
//
//   auto noAccess = VynKit::Refusal("PCCMemVYNCapture", IID_QorIVynCoreViewFeatAccess);
//   auto failing = VynKit::Double<QorIVynView3DPosition, UnreadablePosition>("PCCMemVYNViewInstance");
//   VynKit::Doubles set;                          // many pairs, dropped together
//   set.Add<QorIPLMNavReference, ForeignNavReference>("QorVynTestForeignReference");
//   set.AddTie<QorIVisu, &CreateTIEQorIVisuOccurrenceVisu>(occurrenceLateType);
#pragma once

#include "QorOMClassKit.h"
#include "QorOMDictionary.h"
#include "QorWithholdingComponent.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace VynKit {

/// A creator that answers nothing: the late type stops answering the interface.
QorBaseUnknown* AnswerNothing(QorBaseUnknown* iObject, QorBaseUnknown* iOuter);

/// The creator of a double class C that is its own object for the interface I (C derives from I);
/// a component that withholds I does not get it.
template <class I, class C>
QorBaseUnknown* CreateDouble(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  static_assert(std::is_base_of_v<I, C>, "a double answers an interface it derives from");
  if (!QorWithholdingComponent::ObjectAnswers(iObject, I::ClassId())) return nullptr;
  return ToCreateBOA(iObject, iOuter, C::MetaObject(), I::ClassId(), &C::CreateItself);
}

/// The creator of a tie double (made by QOR_OM_DEFINE_TIE), honouring the interfaces withheld.
template <class I, QorOMCreator Tie>
QorBaseUnknown* CreateTieDouble(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (!QorWithholdingComponent::ObjectAnswers(iObject, I::ClassId())) return nullptr;
  return Tie(iObject, iOuter);
}

/// The double C answers I on the late type while the result lives.
template <class I, class C>
[[nodiscard]] QorOMScopedDouble Double(const char* iLateType) {
  return QorOMScopedDouble(iLateType, I::ClassId(), &CreateDouble<I, C>);
}

/// The late type answers nothing for the interface while the result lives.
[[nodiscard]] QorOMScopedDouble Refusal(const char* iLateType, const IID& iIID);

/// A set of doubles, dropped together (or at `Clear`).
class Doubles {
 public:
  Doubles() = default;
  Doubles(const Doubles&) = delete;
  Doubles& operator=(const Doubles&) = delete;

  void Add(const char* iLateType, const IID& iIID, QorOMCreator iCreator) {
    m_doubles.push_back(std::make_unique<QorOMScopedDouble>(iLateType, iIID, iCreator));
  }
  template <class I, class C>
  void Add(const char* iLateType) {
    Add(iLateType, I::ClassId(), &CreateDouble<I, C>);
  }
  template <class I, QorOMCreator Tie>
  void AddTie(const char* iLateType) {
    Add(iLateType, I::ClassId(), &CreateTieDouble<I, Tie>);
  }
  void Refuse(const char* iLateType, const IID& iIID) { Add(iLateType, iIID, &AnswerNothing); }
  void Clear() { m_doubles.clear(); }
  bool Empty() const { return m_doubles.empty(); }

 private:
  std::vector<std::unique_ptr<QorOMScopedDouble>> m_doubles;
};

}  // namespace VynKit

/// A double of the interface I, of class C (which gives `static S*& Script()`), following the
/// script while the set lives: it answers on the late types given, and the doubles follow the
/// script of the set made last.
template <class I, class C, class S>
class VynScripted {
 public:
  explicit VynScripted(std::initializer_list<const char*> iLateTypes = {}) : m_previous(C::Script()) {
    C::Script() = &script;
    for (const char* lateType : iLateTypes) AnswerOn(lateType);
  }
  ~VynScripted() {
    m_doubles.Clear();
    C::Script() = m_previous;
  }
  VynScripted(const VynScripted&) = delete;
  VynScripted& operator=(const VynScripted&) = delete;

  /// The late type answers the double too.
  void AnswerOn(const char* iLateType) { m_doubles.Add<I, C>(iLateType); }

  S script;

 private:
  VynKit::Doubles m_doubles;
  S* m_previous;
};
