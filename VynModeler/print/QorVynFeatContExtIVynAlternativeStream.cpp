#include "print/QorVynFeatContExtIVynAlternativeStream.h"

#include "Qor2DMarkRep.h"
#include "Qor2DRep.h"
#include "QorFileReplace.h"
#include "QorI2DGeoVisu.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIVynXMLElementInfos.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorKsr.h"
#include "QorPathElement.h"
#include "QorPrintEngine.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorZebPLMComponentsToolbox.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "print/QorVynViewXMLWriter.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

QOR_IMPLEMENT_CLASS(QorVynFeatContExtIVynAlternativeStream, TypeOfClass_StatelessExtension, QorIVynAlternativeStream,
                    "QorVynFeatCont")
VYN_REGISTER_BOA(QorIVynAlternativeStream, QorVynFeatContExtIVynAlternativeStream)

namespace {

QorVynSetting s_textSpec("VYN_SVGSTREAM_WITH_TEXT_SPEC");

// A new empty file beside a target under a hidden name of its own, removed when this goes. The SVG
// is printed and described there, and replaces the target only once both have succeeded: the
// target is never seen half written, nor changed by a stream that failed.
class ScratchBeside {
 public:
  explicit ScratchBeside(const std::string& iTarget) : m_target(iTarget) {
    if (FAILED(QorFileReplace::CheckTarget(iTarget))) return;
    const std::string::size_type slash = iTarget.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : iTarget.substr(0, slash + 1);
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16 && m_path.empty(); ++attempt) {
      // A short name of its own, whatever the length of the target's.
      const std::string candidate = folder + ".vynstream-" + std::to_string(random() % 1000000000) + ".svg";
      // "x": made here and now, never an existing file or a link.
      if (std::FILE* file = std::fopen(candidate.c_str(), "wx")) {
        m_path = candidate;
        std::fclose(file);
      }
    }
  }
  ~ScratchBeside() {
    if (!m_path.empty()) std::remove(m_path.c_str());
  }
  ScratchBeside(const ScratchBeside&) = delete;
  ScratchBeside& operator=(const ScratchBeside&) = delete;

  /// Empty when no file could be made (a refused target, a folder that cannot be written).
  const std::string& Path() const { return m_path; }

  /// Replaces the target whole with what the scratch file holds; the target stays as it was on
  /// any failure.
  HRESULT ReplaceTarget() const {
    std::ifstream file(m_path, std::ios::binary);
    if (!file) return E_FAIL;
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return E_FAIL;
    return FAILED(QorFileReplace::Write(m_target, content.data(), content.size())) ? E_FAIL : S_OK;
  }

 private:
  std::string m_target;
  std::string m_path;
};

HRESULT StreamRepToKSR(Qor2DRep* iRep, const QorUnicodeString& iPath) {
  if (VYN_NULL(iRep, "")) return E_INVALIDARG;
  const std::string path = iPath.str();
  QorKSRSetting setting(580);
  return QorWriteKsr(iRep, path.c_str(), setting, nullptr, QorVizKSRCreateOrReplace) == 0 ? S_OK : E_FAIL;
}

HRESULT StreamRepToSVG(Qor2DRep* iRep, const QorUnicodeString& iPath, const QorBaseUnknown_var& iView) {
  if (VYN_NULL(iRep, "")) return E_INVALIDARG;
  Qor2DBoundingBox box = iRep->GetBoundingElement();
  if (box.IsEmpty()) {
    // A representation whose bounding element was never computed is measured by what it draws.
    iRep->ComputeBoundingElement(1);
    box = iRep->GetBoundingElement();
  }
  const float xmin = static_cast<float>(box.GetXMin());
  const float ymin = static_cast<float>(box.GetYMin());
  // The print and its description go to a scratch file; the target is replaced at the end.
  const ScratchBeside scratch(iPath.str());
  if (scratch.Path().empty()) return E_FAIL;
  const QorUnicodeString scratchPath(scratch.Path().c_str());
  HRESULT result = E_FAIL;
  if (QorPrintGenerator* generator = QorPrintDriverManager::GetGenerator("SVG")) {
    auto* parameters = new QorPrintParameters;
    parameters->SetPosition(-xmin, -ymin);
    parameters->SetImageFormatUse(1);
    parameters->SetWhitePixel(0);
    parameters->SetTextBlanking(1);
    if (QorPrintSVGProperties* properties = generator->GetSVGProperties()) {
      properties->SetSVGBitmapSaveMode(1);
      properties->SetSVGDiscretizedText(0);
      if (s_textSpec.IsOn()) {
        std::vector<QorUnicodeString> actions;
        properties->GetSVGListOfAction(actions);
        for (QorUnicodeString& action : actions) action = "Not Substituted";
        properties->SetSVGListOfAction(actions);
      }
    }
    auto* device = new QorPrintFileDevice(scratchPath, generator);
    // The origin is marked on the printed representation, which keeps the mark afterwards.
    if (Qor2DPointRep* origin = Qor2DPointRep::CreateRep(QorMathPoint2D(0.0, 0.0), 1)) {
      if (auto* bag = dynamic_cast<Qor2DBagRep*>(iRep)) bag->AddChild(origin);
      origin->Release();
    }
    if (device->Print(iRep, *parameters) != 0) result = S_OK;
    delete device;
    delete parameters;
    generator->Release();
  }
  QorVynViewXMLWriter writer;
  const HRESULT described = writer.StreamViewToSVG(scratchPath, iView, xmin, ymin);
  if (FAILED(described)) {
    VYN_FAILED_BOOL("");
    result = E_UNEXPECTED;
  } else if (described != S_OK && SUCCEEDED(result)) {
    // The printed file could not be parsed back: it holds no description, so the stream failed.
    result = E_FAIL;
  }
  // Only a whole stream, printed and described, replaces the target.
  if (SUCCEEDED(result)) result = scratch.ReplaceTarget();
  return result;
}

/// The writer of the format for a representation: KSR or SVG.
HRESULT Write(const QorUnicodeString& iFormat, Qor2DRep* iRep, const QorUnicodeString& iPath,
              const QorBaseUnknown_var& iView) {
  if (iFormat == "ksr") {
    HRESULT hr = StreamRepToKSR(iRep, iPath);
    if (FAILED(hr)) VYN_FAILED("Cannot stream KSR");
    return hr;
  }
  HRESULT hr = StreamRepToSVG(iRep, iPath, iView);
  if (FAILED(hr)) VYN_FAILED("Cannot stream SVG");
  return hr;
}

/// The print representation of a core view feature, attached to a viewpoint of its own for the
/// time it is written.
HRESULT StreamPrintRep(const QorUnicodeString& iFormat, const QorBaseUnknown_var& iCoreViewFeature,
                       const QorUnicodeString& iPath) {
  QorIZebPrintGeoVisu_var printVisu(iCoreViewFeature);
  if (VYN_NULL(printVisu, "NULL handler")) return E_UNEXPECTED;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;

  auto* path = new QorPathElement;
  path->AddChildElement(iCoreViewFeature);
  auto* viewpoint = new Qor2DViewpoint;
  QorListOfIID interfaces;
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  interfaces.Append(IID_QorI2DGeoVisu);
  HRESULT result = manager->AttachTo(path, viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0);
  delete path;  // released right after the call
  if (FAILED(result)) {
    VYN_FAILED("Failed to build cell");
  } else {
    auto* rep = dynamic_cast<Qor2DRep*>(printVisu->GiveRep());
    if (!rep) {
      VYN_FAILED("Print rep is NULL");
      result = E_FAIL;
    } else {
      result = Write(iFormat, rep, iPath, iCoreViewFeature);
    }
    manager->DetachFrom(viewpoint, 1);
  }
  delete viewpoint;
  return result;
}

}  // namespace

QorVynFeatContExtIVynAlternativeStream::QorVynFeatContExtIVynAlternativeStream() = default;

QorVynFeatContExtIVynAlternativeStream::~QorVynFeatContExtIVynAlternativeStream() = default;

HRESULT QorVynFeatContExtIVynAlternativeStream::Stream(const QorUnicodeString& iFormat, const QorUnicodeString& iPath) {
  if (iFormat != "ksr" && iFormat != "SVG") {
    VYN_FAILED_BOOL("");
    return E_INVALIDARG;
  }
  QorBaseUnknown_var container(GetImpl());
  QorBaseUnknown_var representation = QorZebPLMComponentsToolbox::GetPLMRepresentation(container);
  if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;

  const bool isView = QorIVynAlternativeStream_var(representation) && !QorIVynCoreSymbolLibrary_var(representation) &&
                      !QorIVynSymbolReferenceSet_var(representation);
  if (!isView) {
    if (iFormat == "SVG") {
      VYN_FAILED("Unknown authoring_visu type!");
      return E_FAIL;
    }
    Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
    if (VYN_NULL(bag, "")) return E_UNEXPECTED;
    const HRESULT hr = StreamRepToKSR(bag, iPath);
    if (FAILED(hr)) VYN_FAILED("Cannot stream KSR");
    bag->Destroy();
    return hr;  // a file that was not written is reported, not answered S_OK
  }

  QorIVynCoreViewFeatAccess_var featAccess(container);
  if (VYN_NULL(featAccess, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var coreViewFeature = featAccess->GetCoreViewFeature();
  if (!coreViewFeature) {
    Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
    if (VYN_NULL(bag, "")) return E_UNEXPECTED;
    HRESULT hr = Write(iFormat, bag, iPath, QorBaseUnknown_var());
    bag->Destroy();
    return hr;
  }

  return StreamPrintRep(iFormat, coreViewFeature, iPath);
}
