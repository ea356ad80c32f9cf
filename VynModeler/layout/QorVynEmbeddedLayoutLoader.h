// The loader a layout's extensions keep to open the layout and its sheets: the layout opened with its
// structure and each sheet with its content, both completed for authoring.
#pragma once

#include "QorBaseUnknown.h"

class QorVynLayoutLoader;

namespace QorVynEmbeddedLayoutLoader {

/// Makes the loader the embedded loader of the layout.
void Configure(QorVynLayoutLoader& ioLoader, QorBaseUnknown* iLayout);

}  // namespace QorVynEmbeddedLayoutLoader
