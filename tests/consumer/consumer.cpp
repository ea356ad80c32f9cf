// A consumer of the installed library: it links the library and the platform stand-in and asks
// for one of the library's own interfaces.
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <cstdio>
#include <cstring>

int main() {
  if (QorVynModelerFrameworkMarker() != 1) return 1;
  const char* name = QorIVynViewsContainer::ClassName();
  std::printf("%s\n", name);
  return std::strcmp(name, "QorIVynViewsContainer") == 0 ? 0 : 1;
}
