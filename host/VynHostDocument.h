// The host's document: a layout with its sheets, sheet instances, views, captures, an MBD view, an
// annotation set and supplemental geometry, built in the current PLM session through the core
// library's factories; and its printing, walked only through the library's interfaces.
#pragma once

#include "QorOMHandle.h"

#include <ostream>

/// Builds the document in the current PLM session (the caller keeps the session alive while the
/// document is used) and answers its layout. The library must be loaded first: the walk and the
/// model events are its extensions. Building records nothing; the few changes made after it (a
/// frame change of the first sheet, a modification dispatched on the first view) leave their events
/// in the recorder.
QorBaseUnknown_var VynHostBuildDocument();

/// Prints the layout as a tree: its sheet instances with their numbers, their sheets, the views
/// containers with the view instances and the views they place, and each view's core view feature;
/// a view that is itself a views container (a capture) is walked in turn, with its supplemental
/// geometry.
void VynHostPrintDocumentTree(std::ostream& oStream, const QorBaseUnknown_var& iLayout);

/// Prints the recorder's events in order, one "<kind> <text>" per line.
void VynHostPrintRecordedEvents(std::ostream& oStream);

/// The document whose story the host tells over several sections (its tree, formats, 2D
/// visualisation, placements, print and thumbnails): built on first use in a PLM session of its
/// own, which stays until VynHostEndStory.
QorBaseUnknown_var VynHostStoryLayout();

/// Drops the story's document and its session.
void VynHostEndStory();
