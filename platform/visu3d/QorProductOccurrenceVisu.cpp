/*
 * Lends a cell's context representation to the display of a root occurrence and takes it back,
 * both through the occurrence's QorIVisu handle.
 */
#include "QorProductOccurrenceVisu.h"

#include "QorIVisu.h"

QOR_IMPLEMENT_CLASS(QorProductOccurrenceVisu, TypeOfClass_DataExtension, QorExtIVisu, "QorPLMNavRootOccurrence")
QOR_PLATFORM_REGISTER_TIE(QorIVisu, QorProductOccurrenceVisu)

QorProductOccurrenceVisu::QorProductOccurrenceVisu() = default;
QorProductOccurrenceVisu::~QorProductOccurrenceVisu() = default;

void QorProductOccurrenceVisu::ShowBy(QorBaseUnknown* iOccurrence, QorRep* iRep) {
  if (!iOccurrence || !iRep) return;
  QorIVisu_var display(iOccurrence);
  if (display && !display->GetRep()) display->SetVisuRep(iRep);
}

void QorProductOccurrenceVisu::StopShowingBy(QorBaseUnknown* iOccurrence, const QorRep* iRep) {
  if (!iOccurrence || !iRep) return;
  QorIVisu_var display(iOccurrence);
  // The comparison lets a cell withdraw only its own representation: a cell that never got to lend
  // one cannot clear another's.
  if (display && display->GetRep() == iRep) display->UnreferenceRep();
}
