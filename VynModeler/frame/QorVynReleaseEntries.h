// Giving back the references a navigation listing hands out, one per entry.
#pragma once

/// Releases every entry of a list of interface pointers (each holds a reference for the receiver)
/// and empties the list.
template <class List>
void VynReleaseEntries(List& ioList) {
  for (auto* entry : ioList)
    if (entry) entry->Release();
  ioList.RemoveAll();
}
