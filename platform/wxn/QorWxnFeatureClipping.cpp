/*
 * Settings calls on a feature's clipping are turned into text and recorded as events without being
 * stored; only the list of observers is real state. Observers are held as weak references, matched
 * by implementation object, and entries whose object is gone are dropped when an observer is added
 * or the list is read. Two process-wide flags make adding or removing fail for all features. The
 * static functions at the end set those flags and reach the list by casting the interface back to
 * the extension class.
 */
#include "QorWxnFeatureClipping.h"

#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"

#include "QorOMRecorder.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Shared by the clippings of all features; atomic, so they can be switched and read from different
// threads without a lock.
std::atomic<bool> s_failAdd{false};
std::atomic<bool> s_failRemove{false};
}  // namespace

/// The clipping of one feature: its observers, held weakly (an observer is often the feature itself).
class QorWxnFeatureClippingExt : public QorIWxnClipping {
  QOR_DECLARE_CLASS(QorWxnFeatureClippingExt)
 public:
  HRESULT SetClippingMode(int iMode) override { return Called("SetClippingMode", N(iMode)); }
  // Here and in the other settings calls a pointer is only printed, never dereferenced, so null is
  // accepted as well.
  HRESULT SetClippingProfile(void* iProfile) override { return Called("SetClippingProfile", P(iProfile)); }
  HRESULT SetClippingProfileOffset(void* iProfile, double iOffset) override {
    return Called("SetClippingProfileOffset", P(iProfile) + ", " + D(iOffset));
  }
  // The output is not filled in: despite S_OK the caller's variable keeps its earlier content. The
  // other getters that end in Called behave the same way.
  HRESULT GetClippingProfile(void* oProfile) override { return Called("GetClippingProfile", P(oProfile)); }
  HRESULT SetClippingFrame(void* iFirstCorner, void* iSecondCorner) override {
    return Called("SetClippingFrame", P(iFirstCorner) + ", " + P(iSecondCorner));
  }
  HRESULT GetClippingFrame(void* oFrame) override { return Called("GetClippingFrame", P(oFrame)); }
  HRESULT SetClippingContext(void* iContext) override { return Called("SetClippingContext", P(iContext)); }
  HRESULT RemoveClippingProfile(void* iProfile) override { return Called("RemoveClippingProfile", P(iProfile)); }
  HRESULT SetClippingDirection(double iX, double iY, double iZ, void* iContext) override {
    return Called("SetClippingDirection", D(iX) + ", " + D(iY) + ", " + D(iZ) + ", " + P(iContext));
  }
  HRESULT GetClippingDirection(void* oDirection) override { return Called("GetClippingDirection", P(oDirection)); }
  HRESULT GetClippingBounds(void* oXMin, void* oYMin, void* oXMax, void* oYMax) override {
    return Called("GetClippingBounds", P(oXMin) + ", " + P(oYMin) + ", " + P(oXMax) + ", " + P(oYMax));
  }
  HRESULT SetClippingLineStyle(void* iStyle) override { return Called("SetClippingLineStyle", P(iStyle)); }
  HRESULT SetClippingLineThickness(double iThickness) override {
    return Called("SetClippingLineThickness", D(iThickness));
  }
  HRESULT GetClippingLineStyle(void* oStyle) override { return Called("GetClippingLineStyle", P(oStyle)); }
  HRESULT SetCappingHatching(void* iHatching) override { return Called("SetCappingHatching", P(iHatching)); }
  // The flag widens to int in N, so 1 is recorded as "1" and not as a control character.
  HRESULT SetCappingActive(unsigned char iActive) override { return Called("SetCappingActive", N(iActive)); }
  HRESULT GetCappingHatching(void* oHatching) override { return Called("GetCappingHatching", P(oHatching)); }
  HRESULT SetCappingHatchingScale(double iScale) override { return Called("SetCappingHatchingScale", D(iScale)); }
  HRESULT GetCappingHatchingScale(void* oScale) override { return Called("GetCappingHatchingScale", P(oScale)); }
  HRESULT SetCappingColor(void* iColor) override { return Called("SetCappingColor", P(iColor)); }
  HRESULT SetClippingActive(unsigned char iActive) override { return Called("SetClippingActive", N(iActive)); }
  HRESULT GetCappingColor(void* oColor) override { return Called("GetCappingColor", P(oColor)); }
  HRESULT IsClippingActive(unsigned char* oActive) override {
    // Recorded before the null check, so a call refused with E_INVALIDARG leaves an event too.
    // Unlike the other recorded getters, this one does write its output.
    Called("IsClippingActive", P(oActive));
    if (!oActive) return E_INVALIDARG;
    *oActive = 0;
    return S_OK;
  }

  HRESULT AddClippingObserver(QorIWxnClippingObserver* iObserver) override {
    // Null is tested before the flag and so answers E_INVALIDARG even while adding is made to
    // fail.
    if (!iObserver) return E_INVALIDARG;
    if (s_failAdd) return E_FAIL;
    // Observers are identified by what GetImpl returns, not by the interface pointer passed in;
    // RemoveClippingObserver must use the same identity to find them again.
    QorBaseUnknown* impl = iObserver->GetImpl();
    // Dropping gone observers here keeps the list from growing as observers come and go without
    // being removed.
    Prune();
    for (const QorBaseUnknown_WR& known : m_observers)
      if (known.Get().Get() == impl) return S_FALSE;
    // A strong reference would form a cycle when the feature observes its own clipping, and
    // neither would ever be released.
    m_observers.emplace_back(impl);
    return S_OK;
  }
  HRESULT RemoveClippingObserver(QorIWxnClippingObserver* iObserver) override {
    if (!iObserver) return E_INVALIDARG;
    if (s_failRemove) return E_FAIL;
    QorBaseUnknown* impl = iObserver->GetImpl();
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
      if (it->Get().Get() == impl) {
        // erase invalidates the iterator, so the loop ends here; one match is enough because
        // adding refuses duplicates.
        m_observers.erase(it);
        return S_OK;
      }
    }
    return S_FALSE;
  }
  HRESULT IsClippingAvailable(unsigned char& oAvailable) override {
    oAvailable = 1;
    return S_OK;
  }
  HRESULT IsCappingAvailable(unsigned char& oAvailable) override {
    oAvailable = 0;
    return S_OK;
  }

  QorListValQorBaseUnknown_var Observers() {
    // Without this step, observers that are gone would show up in the result as null handles.
    Prune();
    QorListValQorBaseUnknown_var result;
    for (const QorBaseUnknown_WR& known : m_observers) result.Append(known.Get());
    return result;
  }

 private:
  /// Records a settings call of the feature with its arguments ("wxn" events); S_OK.
  HRESULT Called(const char* iOperation, const std::string& iArguments) {
    // For example, SetClippingLineThickness(0.5) is recorded as "SetClippingLineThickness(<label>,
    // 0.5)", the label being that of the implementation object.
    QorOMRecorder::Record("wxn",
                          std::string(iOperation) + "(" + QorOMRecorder::Label(GetImpl()) + ", " + iArguments + ")");
    return S_OK;
  }
  static std::string N(int iValue) { return std::to_string(iValue); }
  // %g keeps six significant digits and drops trailing zeros: 2.0 becomes "2" and 0.1234567
  // becomes "0.123457". The longest results, such as "-1.23457e-308", fit the buffer easily.
  static std::string D(double iValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", iValue);
    return text;
  }
  // The text of %p depends on the C library, so recorded pointers are not portable between
  // platforms.
  static std::string P(const void* iPointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", iPointer);
    return text;
  }
  // Copies the survivors in their old order and swaps them in, which keeps the registration order
  // that ObserversOf promises.
  void Prune() {
    std::vector<QorBaseUnknown_WR> alive;
    for (const QorBaseUnknown_WR& known : m_observers)
      if (!known.IsNull()) alive.push_back(known);
    m_observers.swap(alive);
  }
  std::vector<QorBaseUnknown_WR> m_observers;
};
QOR_IMPLEMENT_CLASS(QorWxnFeatureClippingExt, TypeOfClass_DataExtension, QorIWxnClipping, "VynViewRoot",
                    "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature")
QOR_PLATFORM_REGISTER_BOA(QorIWxnClipping, QorWxnFeatureClippingExt)

QorListValQorBaseUnknown_var QorWxnFeatureClipping::ObserversOf(QorBaseUnknown* iObject) {
  // The handle must stay in scope while ext is used, since ext is a plain pointer into the same
  // object.
  QorIWxnClipping_var clipping(iObject);
  // The cast gives null both when the object has no clipping and when another class implements it;
  // either way the result is an empty list.
  if (auto* ext = dynamic_cast<QorWxnFeatureClippingExt*>(clipping.Get())) return ext->Observers();
  return QorListValQorBaseUnknown_var();
}

void QorWxnFeatureClipping::SetFailAddClippingObserver(bool iFail) { s_failAdd = iFail; }
void QorWxnFeatureClipping::SetFailRemoveClippingObserver(bool iFail) { s_failRemove = iFail; }
// Clears the two flags only; observers already registered stay registered.
void QorWxnFeatureClipping::ResetAll() {
  s_failAdd = false;
  s_failRemove = false;
}
