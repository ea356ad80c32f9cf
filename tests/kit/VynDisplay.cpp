/*
 * Adds the sheets' 2D side interface to the visualisation manager on construction and removes it
 * on destruction, if there is a manager.
 */
#include "VynDisplay.h"

#include "interfaces/QorIVyn2DSideVisu.h"

#include "QorVisManager.h"

namespace VynKit {

SheetsIn3D::SheetsIn3D() {
  if (QorVisManager* manager = QorVisManager::GetVisManager())
    manager->AddVisuInterface(3, QorIVyn2DSideVisu::ClassId());
}
SheetsIn3D::~SheetsIn3D() {
  if (QorVisManager* manager = QorVisManager::GetVisManager())
    manager->RemoveVisuInterface(3, QorIVyn2DSideVisu::ClassId());
}

}  // namespace VynKit
