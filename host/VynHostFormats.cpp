// The host's sheet formats, through the platform's interfaces only.
#include "VynHostFormats.h"
#include "VynHostDocument.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "QorDrwStdSheetFormat.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxSheetFormat.h"
#include "QorIRyxSheetFormatObservable.h"
#include "QorIRyxSheetFormatObserver.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"
#include "QorIZebSheetFormat.h"
#include "QorIZebSheetsContainer.h"
#include "QorOMRecorder.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// An observer of the sheets' formats: each call goes to the recorder.
class VynHostFormatObserver : public QorIRyxSheetFormatObserver {
  QOR_DECLARE_CLASS(VynHostFormatObserver)
 public:
  HRESULT OnFrameModeChanged(QorBaseUnknown* sheet) override { return Note("frame mode", sheet); }
  HRESULT OnFormatChanged(QorBaseUnknown* sheet) override { return Note("format", sheet); }
  HRESULT OnOrientationChanged(QorBaseUnknown* sheet) override { return Note("orientation", sheet); }

 private:
  // The three callbacks differ in their text alone. The "notify" kind matters: the closing event
  // list of VynHostApplyAndPrintFormats filters on it, and another kind would leave these calls
  // out of the output.
  HRESULT Note(const char* what, QorBaseUnknown* sheet) {
    QorOMRecorder::Record("notify", "observer: " + std::string(what) + " of " + VynHostLabel(sheet) + " changed");
    return S_OK;
  }
};

// The defaults also stand for "no format": an empty name, a size of 0 x 0 and orientation code 0.
struct FormatValues {
  std::string name;
  double width = 0.0, height = 0.0;
  int code = 0;
  bool custom = false;
};

// An object that is null or no format answers the defaults, so callers can pass an empty handle
// and test it afterwards.
FormatValues Read(QorBaseUnknown* object) {
  FormatValues v;
  QorIZebFormat_var format(object);
  if (!format) return v;
  QorUnicodeString name;
  format->GetName(name);
  v.name = name.str();
  format->GetSize(v.width, v.height);
  format->GetOrientation(v.code);
  // A format counts as custom when it answers the custom-format interface; its name and size play
  // no part.
  v.custom = !QorIZebCustomFormat_var(object).IsNull();
  return v;
}

std::string Millimetres(double width, double height) {
  return VynHostNumber(width) + " x " + VynHostNumber(height) + " mm";
}

// The two orientation codes: a format's (QorIZebFormat) and a sheet's (QorIZebSheetFormat).
const char* FormatCodeText(int code) {
  return code == QorDrwOrientationCode::Landscape  ? "landscape"
         : code == QorDrwOrientationCode::Portrait ? "portrait"
                                                   : "either";
}
// A sheet has no "either": any code but QorRyxPortrait reads as landscape.
const char* SheetCodeText(int code) { return code == QorRyxPortrait ? "portrait" : "landscape"; }

/// A format's size as a sheet lies with it: portrait upright, landscape on its side; a format of
/// either orientation as the sheet that has it lies (its sheet code), or as it is given.
std::string AsItLies(const FormatValues& v, int iSheetCode = -1) {
  // The size is sorted first, so the order in which a format gives its two sides does not matter
  // once an orientation is known.
  double shorter = std::min(v.width, v.height), longer = std::max(v.width, v.height);
  // The format's own code wins; the sheet's code decides for a format of either orientation. A
  // portrait format given as 297 x 210 comes out as 210 x 297. An "either" format of that size
  // comes out as 210 x 297 on a portrait sheet and, with the default -1 that matches no sheet
  // code, as the given 297 x 210.
  const bool portrait = v.code == QorDrwOrientationCode::Portrait ||
                        (v.code != QorDrwOrientationCode::Landscape && iSheetCode == QorRyxPortrait);
  const bool landscape = v.code == QorDrwOrientationCode::Landscape ||
                         (v.code != QorDrwOrientationCode::Portrait && iSheetCode == QorRyxLandscape);
  if (portrait) return Millimetres(shorter, longer);
  if (landscape) return Millimetres(longer, shorter);
  return Millimetres(v.width, v.height);
}

std::string Orientation(const FormatValues& v) {
  return std::string(FormatCodeText(v.code)) + " (format code " + std::to_string(v.code) + ")";
}

/// The format the sheet's manager offers under that name, standard first.
QorIZebFormat_var Offered(QorIZebFormatsManager* manager, const std::string& name) {
  // The match is on the exact name, and the first hit in the manager's order is taken. A null
  // manager, a failed listing and an unknown name all answer a null handle, which the caller
  // reports as not applied.
  QorListValQorBaseUnknown_var formats;
  if (!manager || FAILED(manager->GetAllFormats(formats))) return nullptr;
  for (const QorBaseUnknown_var& f : formats)
    if (Read(f).name == name) return QorIZebFormat_var(f);
  return nullptr;
}

/// The name of the n-th (0-based) A-series format the host gives: A4 landscape, A3 portrait,
/// A2 landscape, A1 portrait, A0 landscape, then again.
std::string FormatFor(const std::string& standard, int n) {
  // Sizes repeat every 5 and orientations every 2, so a full name repeats every 10. For "ISO", n =
  // 0 gives "ISO A4 Landscape", n = 1 "ISO A3 Portrait", n = 4 "ISO A0 Landscape" and n = 5 "ISO
  // A4 Portrait". n must not be negative, as it indexes the array.
  static const char* const sizes[] = {"A4", "A3", "A2", "A1", "A0"};
  return standard + " " + sizes[n % 5] + (n % 2 == 0 ? " Landscape" : " Portrait");
}

// No sheet code is passed on, so a format of either orientation is listed with its size as given.
void PrintList(std::ostream& out, const char* title, const QorListValQorBaseUnknown_var& formats) {
  out << "    " << title << ": " << formats.Size() << "\n";
  for (const QorBaseUnknown_var& f : formats) {
    FormatValues v = Read(f);
    // Left alignment stays on the stream until it is changed, hence the std::right after the name;
    // the width of 20 applies to the name alone and does not cut a longer one.
    out << "      " << std::left << std::setw(20) << v.name << std::right << " " << AsItLies(v) << ", "
        << Orientation(v) << "\n";
  }
}

void PrintSheet(std::ostream& out, QorBaseUnknown* sheet) {
  std::string standardName = "none";
  int version = 0;
  QorIRyxElementWithStandard_var element(sheet);
  QorIRyxStandard* standard = nullptr;
  // The standard comes back as a raw pointer with a reference to give up, so it is released once
  // name and version are copied. Without a standard the line prints "none" and version 0.
  if (element && SUCCEEDED(element->GetStandard(&standard)) && standard) {
    QorUnicodeString name;
    standard->GetStandardName(name);
    standard->GetStandardVersion(version);
    standardName = name.str();
    standard->Release();
  }
  out << "    standard     " << standardName << " (version " << version << ")\n";

  QorIZebSheetFormat_var sheetFormat(sheet);
  void* raw = nullptr;
  sheetFormat->GetSheetFormat(IID_QorIZebFormat, &raw);
  QorBaseUnknown_var current(static_cast<QorBaseUnknown*>(raw));
  // The handle has taken its own reference by now, so the one GetSheetFormat handed out is given
  // back. Releasing before the handle exists could destroy the format.
  if (raw) static_cast<QorBaseUnknown*>(raw)->Release();
  FormatValues v = Read(current);
  int orientation = -1;
  double width = 0.0, height = 0.0;
  sheetFormat->GetOrientation(orientation);
  sheetFormat->GetSheetSize(width, height);
  if (current)
    out << "    format       " << v.name << ", " << (v.custom ? "custom" : "standard") << ", "
        << AsItLies(v, orientation) << ", " << Orientation(v) << "\n";
  else
    out << "    format       none\n";
  out << "    sheet        " << SheetCodeText(orientation) << " (sheet code " << orientation << "), lies "
      << Millimetres(width, height) << "\n";

  QorIZebFormatsManager_var manager = sheetFormat->GetFormatsManager();
  QorListValQorBaseUnknown_var standards, customs;
  // Without a manager both lists stay empty and are printed with a count of 0.
  if (manager) {
    manager->GetStandardFormats(standards);
    manager->GetCustomFormats(customs);
  }
  PrintList(out, "standard formats", standards);
  PrintList(out, "custom formats", customs);
}

}  // namespace

QOR_IMPLEMENT_CLASS(VynHostFormatObserver, TypeOfClass_Implementation, QorIRyxSheetFormatObserver, "QorNull")

void VynHostApplyAndPrintFormats(std::ostream& out, const QorBaseUnknown_var& iLayout) {
  // The legend spells the orientation codes as fixed text, not from the constants, so it has to be
  // changed together with them.
  out << "Each sheet given an ISO format by its formats manager, then what the sheet and its manager answer.\n"
         "(Sizes are width x height as the sheet lies. Orientation codes: a format's (QorIZebFormat) is 3\n"
         "landscape, 2 portrait, 0 either; a sheet's (QorIZebSheetFormat) is 1 landscape, 0 portrait.)\n";
  QorIZebSheetsContainer_var container(iLayout);
  QorListValQorBaseUnknown_var instances;
  if (!container || FAILED(container->GetSheetList(instances))) {
    out << "the layout lists no sheet\n";
    return;
  }
  // The distinct sheets, in the order of their first instance.
  std::vector<QorBaseUnknown_var> sheets, firstInstances;
  // Fills two vectors that share an index: sheets[i] was first met through firstInstances[i]. For
  // the host's instances of A4, A3 and A4 again, both end with two entries, and the third instance
  // is passed over.
  for (const QorBaseUnknown_var& instance : instances) {
    QorIVynSheetInstance_var sheetInstance(instance);
    QorBaseUnknown_var sheet = sheetInstance ? QorBaseUnknown_var(sheetInstance->GetSheet()) : QorBaseUnknown_var();
    if (!sheet) continue;
    bool known = false;
    for (const QorBaseUnknown_var& s : sheets) known = known || s->IsEqual(sheet);
    if (known) continue;
    // The handle is made on the implementation object and not on the interface GetSheet answered.
    sheets.push_back(QorBaseUnknown_var(sheet->GetImpl()));
    firstInstances.push_back(instance);
  }

  // The new observer starts with one reference. The handle adds its own and Release drops the
  // first, which leaves the handle as owner until the function ends; the sheets' registrations are
  // undone before that.
  auto* raw = new VynHostFormatObserver;
  QorBaseUnknown_var observer(static_cast<QorBaseUnknown*>(raw));
  raw->Release();
  // Empties the recorder, including what building the document left in it, so that the list at the
  // end shows this run's events.
  QorOMRecorder::Clear();
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const QorBaseUnknown_var& sheet = sheets[i];
    // The observer is added through the sheet's first instance: it is registered on the sheet.
    if (QorIRyxSheetFormatObservable_var observable(firstInstances[i]); observable) observable->AddObserver(observer);

    // "ISO" is the fallback for a sheet that answers no standard; otherwise the sheet's own
    // standard name starts the wanted format name.
    std::string standardName = "ISO";
    if (QorIRyxElementWithStandard_var element(sheet); element) {
      QorIRyxStandard* standard = nullptr;
      if (SUCCEEDED(element->GetStandard(&standard)) && standard) {
        QorUnicodeString name;
        standard->GetStandardName(name);
        standardName = name.str();
        standard->Release();
      }
    }
    QorIZebSheetFormat_var sheetFormat(sheet);
    QorIZebFormatsManager_var manager = sheetFormat ? sheetFormat->GetFormatsManager() : nullptr;
    const std::string wanted = FormatFor(standardName, static_cast<int>(i));
    QorIZebFormat_var format = Offered(manager, wanted);
    // A format found means there was a manager, and a manager means sheetFormat is set, so the
    // call on sheetFormat needs no test of its own.
    HRESULT hr = format ? sheetFormat->SetSheetFormat(format) : E_FAIL;
    out << "sheet " << VynHostLabel(sheet) << ": \"" << wanted << "\" applied: " << (SUCCEEDED(hr) ? "yes" : "no")
        << "\n";
    if (i == 1 && manager) {
      // A custom format made from the sheet's standard one, kept by the manager and not applied.
      QorIZebCustomFormat* custom = nullptr;
      // S_OK is asked for exactly, so another success code leaves the size untouched. The format
      // gets its 1000 x 300 before PrintSheet runs, because PrintSheet reads the manager's custom
      // list.
      if (manager->FindFormat("Host Banner", &custom, format) == S_OK && custom) {
        custom->SetFormatSize(1000.0, 300.0);
        custom->Release();
      }
    }
    PrintSheet(out, sheet);
  }
  // A second pass, once every sheet has been handled, reads the format through the instance
  // instead of the sheet. An instance that answers no format prints an empty name.
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    QorIZebSheetFormat_var instanceFormat(firstInstances[i]);
    void* raw = nullptr;
    if (instanceFormat) instanceFormat->GetSheetFormat(IID_QorIZebFormat, &raw);
    QorBaseUnknown_var read(static_cast<QorBaseUnknown*>(raw));
    if (raw) static_cast<QorBaseUnknown*>(raw)->Release();
    out << "sheet instance " << VynHostLabel(firstInstances[i]) << " reads the format of its sheet: \""
        << Read(read).name << "\"\n";
  }
  out << "-- format events\n";
  // Events of other kinds recorded during the run are left out here.
  for (const QorOMEvent& e : QorOMRecorder::Events())
    if (e.kind == "notify") out << e.ToString() << "\n";
  // Removal goes through the sheet itself, although adding went through an instance, since both
  // lead to the sheet's registration. It comes after the printing and before the observer's handle
  // goes out of scope.
  for (std::size_t i = 0; i < sheets.size(); ++i)
    if (QorIRyxSheetFormatObservable_var observable(sheets[i]); observable) observable->RemoveObserver(observer);
}

namespace {

// Asking for the story's layout builds the document if no earlier section did. Nothing is counted
// as a failure: a format that could not be set shows as "applied: no" in the text.
int RunFormats(std::ostream& oStream) {
  VynHostApplyAndPrintFormats(oStream, VynHostStoryLayout());
  return 0;
}

}  // namespace

VYN_HOST_SECTION(11, "Sheet formats", nullptr, RunFormats)
