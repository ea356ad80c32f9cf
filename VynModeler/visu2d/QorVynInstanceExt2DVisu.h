// The 2D visualisation of each kind of placed instance: capture instances, view and diagram
// instances, result-view instances, the instance of a sheet's background-view representation, and
// the print representation of placed instances.
#pragma once

#include "visu2d/QorVynDiagramInstanceVisuAdapt.h"

/// Capture instances (and the supplemental-geometry and MBD-view instances placed with them).
class QorVynCaptureInstanceExt2DVisu : public QorVynDiagramInstanceVisuAdapt {
  QOR_DECLARE_CLASS(QorVynCaptureInstanceExt2DVisu)
 public:
  QorVynCaptureInstanceExt2DVisu();
  ~QorVynCaptureInstanceExt2DVisu() override;
  /// "HASGRID" is set (read once by the class).
  bool HasGrid() override;
  /// The frame visibility of the instance's make-up.
  bool IsFrameShown() override;
  bool IsGenericInstance() override { return false; }
  /// The instance's activate look (false when it has none).
  bool IsLookActivated() override;
  /// Registers the instance once with its automatic 2D box, when it has one.
  void ConnectBoxObserver() override;
  /// The instance's automatic 2D box changed: the frame is resized.
  HRESULT On2DBoxModified();
};

/// View, diagram and location-plan instances: the look is the extension's own flag.
class QorVynDiagramInstanceExt2DVisu : public QorVynDiagramInstanceVisuAdapt {
  QOR_DECLARE_CLASS(QorVynDiagramInstanceExt2DVisu)
 public:
  QorVynDiagramInstanceExt2DVisu();
  ~QorVynDiagramInstanceExt2DVisu() override;
  bool HasGrid() override;
  bool IsFrameShown() override;
  bool IsGenericInstance() override { return false; }
  bool IsLookActivated() override { return m_activateLook; }
  void ConnectBoxObserver() override;
  HRESULT On2DBoxModified();
  /// Kept for the next build; nothing is rebuilt.
  virtual void SetActivateLook(unsigned char iFlag) { m_activateLook = iFlag != 0; }
  virtual unsigned char GetActivateLook() { return IsLookActivated() ? 1 : 0; }

 private:
  bool m_activateLook = false;
};

/// Result-view instances: the result view is the content.
class QorVynResultViewInstanceExt2DVisu : public QorVynDiagramInstanceExt2DVisu {
  QOR_DECLARE_CLASS(QorVynResultViewInstanceExt2DVisu)
 public:
  QorVynResultViewInstanceExt2DVisu();
  ~QorVynResultViewInstanceExt2DVisu() override;
  bool IsGenericInstance() override { return false; }

 protected:
  void GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) override;
};

/// The instance of a sheet's background-view representation: unplaced, the sheet's background
/// authoring view as content, no frame.
class QorVynBackgroundViewInstanceVisuAdapter : public QorVynDiagramInstanceVisuAdapt {
  QOR_DECLARE_CLASS(QorVynBackgroundViewInstanceVisuAdapter)
 public:
  QorVynBackgroundViewInstanceVisuAdapter();
  ~QorVynBackgroundViewInstanceVisuAdapter() override;
  bool HasGrid() override;
  bool IsFrameShown() override { return false; }
  bool IsGenericInstance() override { return false; }
  bool IsLookActivated() override { return true; }

 protected:
  void GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) override;
  bool HasPosition() override { return false; }
  double GetX() override { return 0.0; }
  double GetY() override { return 0.0; }
  double GetScale() override { return 0.0; }
  double GetAngle() override { return 0.0; }
};

class QorVynBackgroundViewInstanceExt2DVisu : public QorVynBackgroundViewInstanceVisuAdapter {
  QOR_DECLARE_CLASS(QorVynBackgroundViewInstanceExt2DVisu)
 public:
  QorVynBackgroundViewInstanceExt2DVisu();
  ~QorVynBackgroundViewInstanceExt2DVisu() override;
};

/// The print representation: placed like the 2D one, never a grid or a frame.
class QorVynDiagramInstanceExtPrintVisu : public QorVynDiagramInstanceVisuAdapt {
  QOR_DECLARE_CLASS(QorVynDiagramInstanceExtPrintVisu)
 public:
  QorVynDiagramInstanceExtPrintVisu();
  ~QorVynDiagramInstanceExtPrintVisu() override;
  bool HasGrid() override { return false; }
  bool IsFrameShown() override { return false; }
  bool IsGenericInstance() override { return false; }
  bool IsLookActivated() override { return true; }

 protected:
  bool IsInPrintTransaction() override { return true; }
};
