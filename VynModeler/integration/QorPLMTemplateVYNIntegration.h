// How the modeler's objects take part in PLM templates, and the integration of a layout or sheet
// that is the root of a template: the one mode "Attach" attaches the new layout or sheet as a
// presentation of the reference of an occurrence of the instantiation path.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIPLMTemplate.h"

/// The fixed answers of the template behaviours; only slot 1 differs between the classes.
template <int kSlot1>
class QorVynTemplateBehaviorAnswers : public QorIPLMTemplateBehavior {
 public:
  int Behavior1() override { return kSlot1; }
  int Behavior2() override { return 0; }
  int Behavior3() override { return 1; }
  int Behavior4() override { return 1; }
  int Behavior5() override { return 0; }
  int Behavior6() override { return 1; }
  unsigned char Behavior7() override { return 0; }
  int Behavior8() override { return 0; }
  int Behavior9() override { return 0; }
  int Behavior10() override { return 0; }
  unsigned char Behavior11() override { return 0; }
};

class ExportedByVynModeler QorEPLMTemplateBehaviorVYNLayoutBehavior : public QorVynTemplateBehaviorAnswers<0> {
  QOR_DECLARE_CLASS(QorEPLMTemplateBehaviorVYNLayoutBehavior)
};
class ExportedByVynModeler QorEPLMTemplateBehaviorVYNRepresentationBehavior : public QorVynTemplateBehaviorAnswers<1> {
  QOR_DECLARE_CLASS(QorEPLMTemplateBehaviorVYNRepresentationBehavior)
};
class ExportedByVynModeler QorEPLMTemplateBehaviorVYNSheetBehavior : public QorVynTemplateBehaviorAnswers<1> {
  QOR_DECLARE_CLASS(QorEPLMTemplateBehaviorVYNSheetBehavior)
};
class ExportedByVynModeler QorEPLMTemplateBehaviorVYNViewBehavior : public QorVynTemplateBehaviorAnswers<0> {
  QOR_DECLARE_CLASS(QorEPLMTemplateBehaviorVYNViewBehavior)
};

class ExportedByVynModeler QorPLMTemplateVYNIntegration : public QorIPLMTemplateRootIntegration {
  QOR_DECLARE_CLASS(QorPLMTemplateVYNIntegration)
 public:
  QorPLMTemplateVYNIntegration();
  ~QorPLMTemplateVYNIntegration() override;
  HRESULT Integration1() override { return E_FAIL; }
  HRESULT Integration2() override { return E_FAIL; }
  /// The presentation access of the reference of the occurrence next to the path's leaf.
  HRESULT GetAttachTarget(const QorString& iMode, QorPathElement* iPath, QorBaseUnknown_var& oTarget) override;
  /// Attaches the layout or sheet to the target and tells the target's callback. E_UNEXPECTED after a
  /// check, or when the attachment fails (then no callback).
  HRESULT Attach(const QorString& iMode, const QorBaseUnknown_var& iTarget) override;
  HRESULT Integration5() override { return E_FAIL; }
  HRESULT Integration6() override { return E_FAIL; }
  unsigned char Integration7() override { return 0; }
  void Integration8() override {}
  void Integration9() override {}
  HRESULT Integration10() override { return E_FAIL; }
  /// Appends "Attach" and its display name; never clears the lists.
  HRESULT ListModes(QorListValQorString& ioModes, QorListValQorUnicodeString& ioDisplayNames) override;
  void Integration12(unsigned char& oFlag, int& oValue) override {
    oFlag = 0;
    oValue = 0;
  }
  HRESULT Integration13() override { return E_FAIL; }
  void SetIntegrationObject(const QorBaseUnknown_var& iObject) override { m_object = iObject; }
  void SetIntegrationData(void* iData) override { m_data = iData; }
  void* GetIntegrationData() override { return m_data; }
  unsigned char Integration17() override { return 0; }
  HRESULT Integration18() override { return E_FAIL; }
  HRESULT Integration19() override { return E_FAIL; }
  HRESULT Integration20() override { return E_FAIL; }
  unsigned char Integration21() override { return 1; }

 private:
  QorBaseUnknown_var m_object;
  void* m_data = nullptr;
};
