// The 2D background settings of views, view instances, location-plan views and instances, MBD views
// and instances, captures and capture instances: those of the core view feature of the view.
#pragma once

#include "QorIWxnBckgndVisuGet.h"

/// Every operation of QorIWxnBckgndVisuGet (answered itself) and of QorIWxnBckgndVisuSet (through a
/// tie) is passed to the same operation of the core view feature and answers its result unchanged;
/// without that target, a check ("NULL handler") and E_UNEXPECTED.
class QorEVynViewWxnBckgndVisuGetSet : public QorIWxnBckgndVisuGet {
  QOR_DECLARE_CLASS(QorEVynViewWxnBckgndVisuGetSet)
 public:
  QorEVynViewWxnBckgndVisuGetSet();
  ~QorEVynViewWxnBckgndVisuGetSet() override;

  // QorIWxnBckgndVisuGet
  HRESULT GetBackgroundColor(unsigned int& oRGBA) override;
  HRESULT GetBackgroundVisibility(unsigned char& oShown) override;
  HRESULT GetBackgroundPickability(unsigned char& oPickable) override;
  HRESULT GetBackgroundDisplayMode(int& oMode) override;
  HRESULT GetDefaultBackgroundDisplayMode(int& oMode) override;
  // QorIWxnBckgndVisuSet
  HRESULT SetBackgroundColor(const unsigned int& iRGBA);
  HRESULT SetBackgroundVisibility(unsigned char iShown);
  HRESULT SetBackgroundPickability(unsigned char iPickable);
  HRESULT SetBackgroundDisplayMode(int iMode);

 private:
  /// The core view feature as the interface of the handle; null after a check.
  template <class Handle>
  Handle Target();

  QorBaseUnknown_WR m_coreViewFeature;
};
