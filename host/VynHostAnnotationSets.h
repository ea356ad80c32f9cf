// The session of an annotation set, played as the platform's commands and visualisation use it: the
// layout that presents the set makes it current, then the set's current capture, its visualisation
// mode, its update, its reroute onto another product and its version.
#pragma once

#include <ostream>

/// Runs in a PLM session of its own (dropped at the end): builds the host's document, makes its layout
/// present the document's annotation set, then
///   1. makes the set the layout's current annotation set, and the layout the set's current layout;
///   2. makes the set's capture its current capture (notified when "VYN_VIEW_CONNECT_QMV" is on);
///   3. switches the set's visualisation mode;
///   4. marks the capture's view stream as stale and updates the annotation set;
///   5. reroutes the set from the product it annotates onto a second product;
///   6. prints the set's version, upgrades it and prints it again.
/// For each step it prints the result and the recorder's events. While it runs, annotation sets and
/// captures answer the layout context's visu access through the host when the library has none.
/// The library must be loaded. Answers 0 when every step went as expected, else the number of steps
/// that did not.
int VynHostRunAnnotationSets(std::ostream& oStream);
