// The visualisation manager: attaches displayed objects to viewpoints (their representations built
// through the visualisation interfaces asked for), knows which visualisation extension holds which
// representation, continues rep paths from one object's representation to the next one's, and
// delivers the drawing infrastructure's modifications to the visualisation extensions of a
// component.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"

class QorExtIVisu;
class QorNotification;
class QorPathElement;
class QorPickPath;
class QorRep;
class QorRepPath;
class QorViewpoint;

/// A list of interface identifiers (1-based).
class QOR_OM_EXPORT QorListOfIID : public QorListVal<IID> {
 public:
  QorListOfIID() = default;
};

/// A model object as the manager identifies it: the component and the visualisation interface
/// through which it is shown.
class QOR_OM_EXPORT QorModelIdentificator {
 public:
  QorModelIdentificator(QorBaseUnknown* iComponent, const IID& iVisuInterface)
      : m_component(iComponent), m_visuInterface(iVisuInterface) {}
  QorBaseUnknown* GetComponent() const { return m_component; }
  const IID& GetVisuInterface() const { return m_visuInterface; }

 private:
  QorBaseUnknown* m_component;
  IID m_visuInterface;
};

class QOR_OM_EXPORT QorVisManager {
 public:
  /// The process's manager; null under the failure switch QorVisuTestSwitches::GetVisManager.
  static QorVisManager* GetVisManager();

  /// Attaches the path's leaf to the viewpoint: the first interface of the list that the leaf
  /// answers as a visualisation interface (a kind of QorIVisu) and that gives a representation
  /// (GiveRep) makes the viewpoint show it. The command and the five options are not used.
  /// E_INVALIDARG for a null or empty path or a null viewpoint; E_FAIL when no interface gives a
  /// representation (nothing attached); failure switch QorVisuTestSwitches::AttachTo.
  HRESULT AttachTo(QorPathElement* iPath, QorViewpoint* iViewpoint, const QorListOfIID& iInterfaces, void* iCommand,
                   int iOption1, int iOption2, int iOption3, int iOption4, int iOption5);
  /// The representation of the identified object, built when needed (GiveRep of its visualisation
  /// interface) and held by that visualisation (lent); null when the object does not answer the
  /// interface or gives none.
  QorRep* BuildRep(const QorModelIdentificator& iObject);
  /// Detaches what was attached to the viewpoint: the representations leave the viewpoint; with
  /// bit 0 of the flag set, each object's visualisation also forgets its representation
  /// (UnreferenceRep). E_FAIL when nothing was attached; failure switch QorVisuTestSwitches::DetachFrom.
  HRESULT DetachFrom(QorViewpoint* iViewpoint, int iFlag);
  /// Number of objects attached to the viewpoint.
  int GetAttachmentCount(const QorViewpoint* iViewpoint) const;

  /// The representation of the path's element after the 1-based position, held by that element's
  /// visualisation and lying below iFrom (or being iFrom): oFound 1 and oNext set (lent), else
  /// oFound 0 and oNext null. E_INVALIDARG for a position outside 1..size-1.
  HRESULT FindNextRep(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRep*& oNext, int& oFound);
  /// Continues a rep path that ends with iFrom at the element of the given position: adds the
  /// representations between iFrom and the next element's, then lets the next element's
  /// visualisation add its own (and go on). When the next element's representation is not found
  /// below iFrom, the rep path is emptied and the result is E_FAIL.
  HRESULT BuildRepPath(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRepPath& ioRepPath);
  /// The same for highlighting.
  HRESULT BuildHighlightLook(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRepPath& ioRepPath);
  /// Continues a rep path that ends with iFrom at the deepest element of the path (before its leaf)
  /// whose 3D representation holds iFrom; S_OK with nothing added when no element does.
  HRESULT BuildRepPath(QorRep* iFrom, const QorPathElement& iPath, QorRepPath& ioRepPath);
  HRESULT BuildHighlightLook(QorRep* iFrom, const QorPathElement& iPath, QorRepPath& ioRepPath);

  /// Decodes the next element of a pick into the path: the first representation of the pick whose
  /// component is not in the path yet adds that component below the leaf. E_FAIL when there is
  /// none.
  HRESULT DecodeNextGraphicElement(const QorPickPath& iPick, QorPathElement& ioPath);

  /// The visualisation extension holding this representation, or null (lent).
  QorExtIVisu* FindVisuOfRep(const QorRep* iRep) const;
  /// The first visualisation extension of the component holding a representation of the dimension
  /// (0: any) that is iUnder or lies below it (iUnder null: anywhere), or null (lent).
  QorExtIVisu* FindVisuOf(QorBaseUnknown* iComponent, int iDimension = 0, const QorRep* iUnder = nullptr) const;
  /// The component whose visualisation holds the representation, or null.
  QorBaseUnknown_var FindComponentOfRep(const QorRep* iRep) const;

  /// The interfaces asked, in order, for the visualisation of dimension 2 or 3 of a component given
  /// to QorZebVisuToolbox: QorI2DGeoVisu or QorI3DGeoVisu, then those other libraries add.
  QorListOfIID GetVisuInterfaces(int iDimension) const;
  /// Adds an interface (once) to the list of a dimension.
  void AddVisuInterface(int iDimension, const IID& iIID);
  /// Removes an interface a library added from the list of a dimension (the first one stays).
  void RemoveVisuInterface(int iDimension, const IID& iIID);

  /// Delivers a modification to every visualisation extension of the receiver that holds a
  /// representation (the delivery installed with QorZebVisuEventsToolbox).
  static void Deliver(QorBaseUnknown* iReceiver, const QorNotification& iNotification);
  /// Installs Deliver with QorZebVisuEventsToolbox; done whenever a visualisation extension starts
  /// holding a representation.
  static void InstallDelivery();

  /// Called by QorExtIVisu when it starts or stops holding a representation.
  static void Register(QorExtIVisu* iVisu, QorRep* iRep);
  static void Unregister(QorExtIVisu* iVisu);
  /// Called by a viewpoint that goes away: its attachments are dropped without unreferencing.
  static void ForgetViewpoint(QorViewpoint* iViewpoint);

 private:
  QorVisManager();
  ~QorVisManager();
  static QorVisManager& Instance();
  HRESULT ContinueFrom(QorRep* iFrom, const QorPathElement& iPath, QorRepPath& ioRepPath, int iHighlight);
  HRESULT Continue(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRepPath& ioRepPath, int iHighlight);
  struct State;
  State* m_state;
};
