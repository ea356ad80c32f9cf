/*
 * Each feature gets its own extension object holding four background settings, read through one
 * interface and changed through another. Getters pass through Read and setters through Write, and
 * both first look the operation's name up in a set of operations told to fail. That set is shared
 * by the whole process under one mutex, so a failure flag hits every feature at once while the
 * settings stay apart.
 */
#include "QorWxnFeatureBckgndVisu.h"

#include "QorIWxnBckgndVisuGet.h"
#include "QorIWxnBckgndVisuSet.h"

#include <mutex>
#include <set>

namespace {
std::mutex s_lock;
// Takes no lock itself: each caller holds s_lock for as long as it uses the returned reference.
std::set<std::string>& Failing() {
  static auto* failing = new std::set<std::string>;  // lives to the end of the process
  return *failing;
}
bool Fails(const char* iOperation) {
  std::lock_guard guard(s_lock);
  return Failing().count(iOperation) != 0;
}
}  // namespace

/// The settings of one feature.
class QorWxnFeatureBckgndVisuExt : public QorIWxnBckgndVisuGet {
  QOR_DECLARE_CLASS(QorWxnFeatureBckgndVisuExt)
 public:
  HRESULT GetBackgroundColor(unsigned int& oRGBA) override { return Read("GetBackgroundColor", oRGBA, m_color); }
  HRESULT GetBackgroundVisibility(unsigned char& oShown) override {
    return Read("GetBackgroundVisibility", oShown, m_shown);
  }
  HRESULT GetBackgroundPickability(unsigned char& oPickable) override {
    return Read("GetBackgroundPickability", oPickable, m_pickable);
  }
  HRESULT GetBackgroundDisplayMode(int& oMode) override { return Read("GetBackgroundDisplayMode", oMode, m_mode); }
  HRESULT GetDefaultBackgroundDisplayMode(int& oMode) override {
    return Read("GetDefaultBackgroundDisplayMode", oMode, kDefaultMode);
  }

  // The class derives from the Get interface only, so the setters carry no override; the Set
  // interface reaches them through the TIE registration below.
  HRESULT SetBackgroundColor(const unsigned int& iRGBA) { return Write("SetBackgroundColor", m_color, iRGBA); }
  HRESULT SetBackgroundVisibility(unsigned char iShown) {
    // Any nonzero value is stored as 1, so 5 on a shown background compares equal to 1 and Write
    // answers S_FALSE.
    return Write("SetBackgroundVisibility", m_shown, static_cast<unsigned char>(iShown ? 1 : 0));
  }
  HRESULT SetBackgroundPickability(unsigned char iPickable) {
    return Write("SetBackgroundPickability", m_pickable, static_cast<unsigned char>(iPickable ? 1 : 0));
  }
  HRESULT SetBackgroundDisplayMode(int iMode) {
    // Tested before the range, so that a flagged operation answers E_FAIL even for a mode outside
    // 0 to 4.
    if (Fails("SetBackgroundDisplayMode")) return E_FAIL;
    if (iMode < 0 || iMode > 4) return E_INVALIDARG;
    return Write("SetBackgroundDisplayMode", m_mode, iMode);
  }

 private:
  static constexpr int kDefaultMode = 2;
  template <class T>
  static HRESULT Read(const char* iOperation, T& oValue, const T& iStored) {
    if (Fails(iOperation)) return E_FAIL;
    oValue = iStored;
    return S_OK;
  }
  template <class T>
  static HRESULT Write(const char* iOperation, T& ioStored, const T& iValue) {
    if (Fails(iOperation)) return E_FAIL;
    // S_FALSE is still a success code; it tells the caller that the value was already there.
    if (ioStored == iValue) return S_FALSE;
    ioStored = iValue;
    return S_OK;
  }

  unsigned int m_color = 0xFFFFFFFFu;
  unsigned char m_shown = 1;
  unsigned char m_pickable = 1;
  int m_mode = kDefaultMode;
};
QOR_IMPLEMENT_CLASS(QorWxnFeatureBckgndVisuExt, TypeOfClass_DataExtension, QorIWxnBckgndVisuGet,
                    "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature")
QOR_PLATFORM_REGISTER_BOA(QorIWxnBckgndVisuGet, QorWxnFeatureBckgndVisuExt)
QOR_PLATFORM_REGISTER_TIE(QorIWxnBckgndVisuSet, QorWxnFeatureBckgndVisuExt)

void QorWxnFeatureBckgndVisu::SetFailOperation(const std::string& iOperation, bool iFail) {
  std::lock_guard guard(s_lock);
  if (iFail)
    Failing().insert(iOperation);
  else
    Failing().erase(iOperation);
}

void QorWxnFeatureBckgndVisu::ResetAll() {
  std::lock_guard guard(s_lock);
  Failing().clear();
}
