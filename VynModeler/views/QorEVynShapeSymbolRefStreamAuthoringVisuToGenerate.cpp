/*
 * Gives PCCMemVYNShapeRep components their answer to which visualisation to generate when a stream
 * is authored. It is a fixed string with no lookup behind it, so neither the component's state nor
 * a failure can change it.
 */
#include "views/QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate, TypeOfClass_StatelessExtension,
                    QorIVynStreamAuthoringVisuToGenerate, "PCCMemVYNShapeRep")
VYN_REGISTER_BOA(QorIVynStreamAuthoringVisuToGenerate, QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate)

QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate::QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate() = default;
QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate::~QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate() = default;

QorUnicodeString QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate::GetVisuToGenerate() { return "ksr"; }
