#include "frame/QorVynViewConnectSetting.h"

#include "frame/QorVynSettings.h"

#include <cstdlib>

static QorVynSetting s_viewConnect("VYN_VIEW_CONNECT_QMV");

int GetViewConnectSetting() {
  // The text is read at each call, whatever way the settings table gives: a change of the variable
  // during the run takes effect at the next call.
  const char* text = s_viewConnect.Text();
  return text ? std::atoi(text) : 0;
}
