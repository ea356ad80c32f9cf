// View streams: SVG files of views and captures with their description, a KSR file, and the
// exporter's KSR buffer of supplemental geometry.
#include "VynHostStreams.h"

#include "VynHostSection.h"

#include "Qor2DMarkRep.h"
#include "QorCoreViewDrawing.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorKBEObjects.h"
#include "QorVynCoreFactories.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

// Builds two views and a capture, draws a box and a text into each, streams them to SVG files and
// reads those files back to print what they hold. The first one built is then streamed once more
// as KSR. Every step works on files in one folder, which therefore has to exist before the first
// stream is written. Failures are added up and returned, at most one per item and one for the KSR
// file.
VYN_HOST_SECTION(
    70, "View streams",
    "Each view and capture writes its SVG (drawn, shifted to its box, with its description) and a KSR file",
    VynHostRunStreams);

namespace {

std::string ReadAll(const std::string& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Draws around the origin, so part of the drawing has negative coordinates: size 80 gives a
// rectangle from (-40, -20), 80 wide and 40 high. A view without a drawing is left empty, without
// a message.
void Draw(const QorBaseUnknown_var& iView, double iSize) {
  QorIVynCoreViewFeatAccess_var access(iView);
  QorICoreViewDrawing_var drawing(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  Qor2DBagRep* bag = drawing ? drawing->GetDrawing() : nullptr;
  if (!bag) return;
  Qor2DPolylineRep* box = Qor2DPolylineRep::CreateRectangle(-iSize / 2, -iSize / 4, iSize, iSize / 2);
  bag->AddChild(box);
  // Released after AddChild: the creation reference keeps the box alive until the bag has it. The
  // same goes for the text below.
  box->Release();
  Qor2DTextRep* text = Qor2DTextRep::CreateRep({0, 0}, "View", iSize / 10);
  bag->AddChild(text);
  text->Release();
}

}  // namespace

int VynHostRunStreams(std::ostream& oStream) {
  const std::string folder = VynHostOutputFolder() + "/streams";
  ::mkdir(folder.c_str(), 0777);
  int failures = 0;
  struct Item {
    const char* name;
    const char* type;
    double size;
  } items[] = {{"front", "VYNView", 80}, {"side", "VYNView", 40}, {"capture", "VYNCapture", 60}};
  QorBaseUnknown_var firstView;
  for (const Item& item : items) {
    QorVynCoreViewFactory factory;
    QorBaseUnknown_var view = factory.BuildComponent(QorKBEType::Make(item.type), nullptr);
    if (!view) {
      oStream << "  " << item.name << ": no view\n";
      ++failures;
      continue;
    }
    // Kept for the KSR pass after the loop; an item that could not be built never gets here.
    if (!firstView) firstView = view;
    Draw(view, item.size);
    QorIVynAlternativeStream_var stream(QorIVynCoreRefWithStream_var(view)->GetStreamRep());
    const std::string path = folder + "/" + item.name + ".svg";
    HRESULT hr = stream ? stream->Stream("SVG", path) : E_FAIL;
    const std::string svg = ReadAll(path);
    std::string::size_type at = svg.find("ViewOffsetX");
    std::string::size_type infos = svg.find("<BoundingInfos");
    // The offsets are cut from ViewOffsetX to the closing quote of ViewOffsetY's value. The 13
    // skips the 12 characters of ViewOffsetY= and the opening quote, so the next quote found is
    // the closing one.
    oStream << "  " << item.name << ".svg: " << svg.size() << " bytes, "
            << (at != std::string::npos ? svg.substr(at, svg.find('"', svg.find("ViewOffsetY=") + 13) + 1 - at)
                                        : "no offset")
            << ", "
            << (infos != std::string::npos ? svg.substr(infos, svg.find('>', infos) + 1 - infos) : "no BoundingInfos")
            << "\n";
    // A missing offset is printed but not counted; a failed stream or a missing BoundingInfos
    // element counts once, even when both happen.
    if (FAILED(hr) || infos == std::string::npos) ++failures;
  }
  if (firstView) {
    QorIVynAlternativeStream_var stream(QorIVynCoreRefWithStream_var(firstView)->GetStreamRep());
    const std::string path = folder + "/front.ksr";
    HRESULT hr = stream->Stream("ksr", path);
    oStream << "  front.ksr: " << ReadAll(path).size() << " bytes\n";
    if (FAILED(hr)) ++failures;
  }
  return failures;
}
