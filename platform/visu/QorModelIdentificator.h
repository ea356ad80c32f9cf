// The identification of a model object for the visualisation manager: the object whose
// representation is asked for.
#pragma once

#include "QorOMHandle.h"

class QOR_OM_EXPORT QorModelIdentificator {
 public:
  explicit QorModelIdentificator(QorBaseUnknown* iObject) : m_object(iObject) {}
  QorBaseUnknown* GetObject() const { return m_object.Get(); }

 private:
  QorBaseUnknown_var m_object;
};
