// The 2D templates of the core library: text, table, label and detail templates.
#pragma once

#include "QorOMClassKit.h"

/// A template is a reference of the current PLM session of one of the late types
/// "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
/// "PCCMemVYNDetailTemplate" (labels "TextTemplate.<n>", ...), which is a kind of its late type
/// (`IsAKindOf`). It keeps its feature container ("QorVynFeatCont", labelled "<label>.FeatCont"),
/// which holds the template feature (late type "VYNTextTemplate", ..., role "Template", labelled
/// "<label>.Feature"). It answers, each of them withholdable:
///   QorIVynCoreFeatContAccess            its feature container
///   QorIVynCoreViewStreamFeatContAccess  the same container, for VynCoreParams::VIEW_FEATCONT
///   QorIVynTemplateLibraryAccess         its library (none by default) and its template feature
/// Builds record nothing.
class QOR_OM_EXPORT QorVynCoreTemplates {
 public:
  /// A new template of a template late type; null for any other late type or when an allocation fails.
  static QorBaseUnknown_var CreateTemplate(const char* iLateType);
  /// The template feature (null when none).
  static QorBaseUnknown_var TemplateFeatureOf(QorBaseUnknown* iTemplate);
  /// Takes the template feature out of the container (it dies when nobody else holds it).
  static HRESULT RemoveTemplateFeature(QorBaseUnknown* iTemplate);
  /// Sets the library of the template (kept weakly; null: none). E_INVALIDARG for a non-template.
  static HRESULT SetTemplateLibrary(QorBaseUnknown* iTemplate, QorBaseUnknown* iLibraryOrNull);
  /// True for the four template late types.
  static bool IsTemplateLateType(const char* iLateType);
};
