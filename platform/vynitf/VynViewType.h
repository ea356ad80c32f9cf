// View-type codes of captures.
#pragma once

/// Codes 1-12 and 16-20; 13, 14 and 15 are no valid codes.
enum VynViewType : int {
  VynFrontView = 1,
  VynLeftView = 2,
  VynRightView = 3,
  VynTopView = 4,
  VynBottomView = 5,
  VynRearView = 6,
  VynAuxiliary = 7,
  VynIsometricView = 8,
  VynSectionView = 9,
  VynCutView = 10,
  VynDetailView = 11,
  VynUntypedView = 12,
  VynAxonometricView = 16,
  VynDimetricView = 17,
  VynTrimetricView = 18,
  VynFlattenView = 19,
  VynNoteView = 20,
};
