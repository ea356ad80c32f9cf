// The representation that carries the standard links of views, sheets, diagrams, MBD views,
// location plans and captures: their stream representation.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStdLinkManagerOwner.h"

class ExportedByVynModeler QorVynRefExtIVynStdLinkManagerOwner : public QorIVynStdLinkManagerOwner {
  QOR_DECLARE_CLASS(QorVynRefExtIVynStdLinkManagerOwner)
 public:
  QorBaseUnknown_var GetRepWithVynStd() override;
};

/// Shape representations carry their standard links themselves.
class ExportedByVynModeler QorVynRepRefExtIVynStdLinkManagerOwner : public QorIVynStdLinkManagerOwner {
  QOR_DECLARE_CLASS(QorVynRepRefExtIVynStdLinkManagerOwner)
 public:
  QorBaseUnknown_var GetRepWithVynStd() override;
};
