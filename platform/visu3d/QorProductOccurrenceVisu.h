// The display of a product's root occurrence: the product shows by the context representation of
// the background embedded cell that shows it, so that a path through a picture holding that
// representation reaches the occurrence's own display.
#pragma once

#include "QorExtIVisu.h"

/// Answered by root occurrences ("QorPLMNavRootOccurrence") as QorIVisu. It builds nothing of its
/// own: it holds the context representation of the first background embedded cell over the
/// occurrence that made one, until that cell goes; then the next cell that makes its context
/// representation gives it.
class QOR_OM_EXPORT QorProductOccurrenceVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorProductOccurrenceVisu)
 public:
  QorProductOccurrenceVisu();
  ~QorProductOccurrenceVisu() override;

  /// The occurrence's display shows by the representation unless it shows by one already. Nothing
  /// happens for a null occurrence or representation, or an occurrence without display.
  static void ShowBy(QorBaseUnknown* iOccurrence, QorRep* iRep);
  /// The occurrence's display forgets the representation when it is the one it shows by.
  static void StopShowingBy(QorBaseUnknown* iOccurrence, const QorRep* iRep);
};
