// The formats manager of a sheet: standard and custom lists, finding or making a format by name,
// removing custom formats, and dropping the lists when the sheet's standard changes.
#include "QorDrwStandardRep.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynStandardManager.h"
#include "QorIVynStandardRuntime.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"
#include "VynDraftingTest.h"

namespace {

// A format's name, size, orientation code and kind taken out as plain values, so that expectations
// compare formats by content; whether two handles are the same object is tested separately on the
// handles.
struct Values {
  std::string name;
  double width, height;
  int code;
  bool custom;
  friend bool operator==(const Values& a, const Values& b) {
    return a.name == b.name && a.width == b.width && a.height == b.height && a.code == b.code && a.custom == b.custom;
  }
  friend std::ostream& operator<<(std::ostream& o, const Values& v) {
    return o << v.name << " " << v.width << "x" << v.height << " code " << v.code << (v.custom ? " custom" : "");
  }
};

Values Read(QorBaseUnknown* format) {
  QorIZebFormat_var zeb(format);
  // An object that is no format comes back with an empty name and code -1, which equals none of
  // the expected values below.
  Values v{"", 0, 0, -1, false};
  if (!zeb) return v;
  QorUnicodeString name;
  zeb->GetName(name);
  v.name = name.str();
  zeb->GetSize(v.width, v.height);
  zeb->GetOrientation(v.code);
  // The kind is not stored in a readable field here: a format counts as custom when it answers
  // QorIZebCustomFormat.
  v.custom = !QorIZebCustomFormat_var(format).IsNull();
  return v;
}

std::vector<Values> ReadAll(const QorListValQorBaseUnknown_var& formats) {
  std::vector<Values> all;
  for (const QorBaseUnknown_var& f : formats) all.push_back(Read(f));
  return all;
}

std::vector<std::string> NamesOf(const QorListValQorBaseUnknown_var& formats) {
  std::vector<std::string> names;
  for (const Values& v : ReadAll(formats)) names.push_back(v.name);
  return names;
}

class FormatsManagerTest : public VynDraftingTest {
 protected:
  QorIZebFormatsManager_var ManagerOf(QorBaseUnknown* sheet) { return QorIZebFormatsManager_var(sheet); }
};

TEST_F(FormatsManagerTest, OneStandardFormatPerRecordWithTheRecordsOrientation) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorListValQorBaseUnknown_var formats;
  ASSERT_EQ(ManagerOf(sheet)->GetStandardFormats(formats), S_OK);
  ASSERT_EQ(formats.Size(), 10);
  std::vector<Values> all = ReadAll(formats);
  // The vector counts from 0 and the format list from 1, so all[0] is formats[1]. Landscape and
  // portrait records carry the same 1189 by 841; only the code, 3 or 2, tells them apart.
  EXPECT_EQ(all[0], (Values{"ISO A0 Landscape", 1189, 841, 3, false}));
  EXPECT_EQ(all[1], (Values{"ISO A0 Portrait", 1189, 841, 2, false}));
  EXPECT_EQ(all[9], (Values{"ISO A4 Portrait", 297, 210, 2, false}));
  // Appends: a second call gives the same kept formats after what the list holds.
  ASSERT_EQ(ManagerOf(sheet)->GetStandardFormats(formats), S_OK);
  EXPECT_EQ(formats.Size(), 20);
  // With ten formats per call, entry 11 is the first one of the second call and must be the same
  // object as entry 1.
  EXPECT_TRUE(formats[1] == formats[11]);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(FormatsManagerTest, TheCustomListStartsWithTheSheetsFormatWhenItIsCustom) {
  QorBaseUnknown_var standard = MakeSheet();
  QorListValQorBaseUnknown_var none;
  ASSERT_EQ(ManagerOf(standard)->GetCustomFormats(none), S_OK);
  EXPECT_EQ(none.Size(), 0);

  // The last argument makes the sheet's own format a custom one.
  QorBaseUnknown_var custom = MakeSheet("Poster", 700, 500, true);
  QorListValQorBaseUnknown_var all;
  all.Append(custom);  // emptied first
  ASSERT_EQ(ManagerOf(custom)->GetAllFormats(all), S_OK);
  // Ten standard formats and the sheet's Poster; the sheet put into the list beforehand would have
  // made it twelve.
  ASSERT_EQ(all.Size(), 11);
  EXPECT_EQ(NamesOf(all)[0], "ISO A0 Landscape");
  // The sheet's own format carries code 0, unlike the standard records with their 2 and 3.
  EXPECT_EQ(Read(all[11]), (Values{"Poster", 700, 500, 0, true}));
}

TEST_F(FormatsManagerTest, FindFormatAnswersAFormatOfThatNameOrMakesACustomOne) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIZebFormatsManager_var manager = ManagerOf(sheet);

  QorIZebCustomFormat* found = nullptr;
  // S_FALSE together with a null output means that the name is taken by a standard format.
  EXPECT_EQ(manager->FindFormat("ISO A3 Portrait", &found, nullptr), S_FALSE);
  EXPECT_EQ(found, nullptr) << "a standard format is no custom format";

  QorIZebCustomFormat* made = nullptr;
  EXPECT_EQ(manager->FindFormat("Banner", &made, nullptr), S_OK);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Read(made), (Values{"Banner", 1189, 841, 3, true})) << "size and orientation of the first listed format";

  QorIZebCustomFormat* again = nullptr;
  EXPECT_EQ(manager->FindFormat("Banner", &again, nullptr), S_FALSE);
  // The second lookup gives the same object with a further reference, which is why both made and
  // again are released at the end.
  EXPECT_TRUE(again && again->IsEqual(made));

  // A template gives its size and orientation.
  QorListValQorBaseUnknown_var standards;
  manager->GetStandardFormats(standards);
  QorIZebCustomFormat* fromTemplate = nullptr;
  // Entry 10 is ISO A4 Portrait, 297 by 210 with code 2. The new format takes these values but is
  // custom, although its template is standard.
  EXPECT_EQ(manager->FindFormat("Card", &fromTemplate, standards[10]), S_OK);
  EXPECT_EQ(Read(fromTemplate), (Values{"Card", 297, 210, 2, true}));

  QorListValQorBaseUnknown_var customs;
  manager->GetCustomFormats(customs);
  EXPECT_EQ(NamesOf(customs), (std::vector<std::string>{"Banner", "Card"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  for (QorIZebCustomFormat* f : {made, again, fromTemplate}) f->Release();
}

TEST_F(FormatsManagerTest, FindFormatRefusesAnOutputThatHoldsSomethingAndABadTemplate) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIZebFormatsManager_var manager = ManagerOf(sheet);
  QorIZebCustomFormat* made = nullptr;
  manager->FindFormat("Mine", &made, nullptr);
  // Any value other than null in the output is refused, and the pointer must come back as it was.
  QorIZebCustomFormat* held = made;
  EXPECT_EQ(manager->FindFormat("Other", &held, nullptr), E_INVALIDARG);
  EXPECT_EQ(held, made);
  EXPECT_EQ(manager->FindFormat("Other", nullptr, nullptr), E_INVALIDARG);

  ClearTraces();
  QorIZebCustomFormat* none = nullptr;
  // The template is queried for QorIZebFormat before anything is made, so the refusal must leave
  // the custom list with Mine alone.
  EXPECT_EQ(manager->FindFormat("Other", &none, sheet), E_INVALIDARG) << "a sheet is no format";
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
  QorListValQorBaseUnknown_var customs;
  manager->GetCustomFormats(customs);
  EXPECT_EQ(NamesOf(customs), std::vector<std::string>{"Mine"});
  made->Release();
}

TEST_F(FormatsManagerTest, RemoveCustomFormatRefusesTheFormatInUse) {
  QorBaseUnknown_var sheet = MakeSheet("Poster", 700, 500, true);
  QorIZebFormatsManager_var manager = ManagerOf(sheet);
  QorListValQorBaseUnknown_var customs;
  manager->GetCustomFormats(customs);
  ASSERT_EQ(customs.Size(), 1);
  EXPECT_EQ(manager->RemoveCustomFormat(customs[1]), E_FAIL) << "the sheet's own format";

  QorIZebCustomFormat* made = nullptr;
  manager->FindFormat("Spare", &made, nullptr);
  EXPECT_EQ(manager->RemoveCustomFormat(made), S_OK);
  // The object is still alive through the reference held in made, but its name is no longer
  // listed.
  EXPECT_EQ(manager->RemoveCustomFormat(made), E_FAIL) << "removed already";
  QorListValQorBaseUnknown_var after;
  manager->GetCustomFormats(after);
  EXPECT_EQ(NamesOf(after), std::vector<std::string>{"Poster"});
  made->Release();

  QorListValQorBaseUnknown_var standards;
  manager->GetStandardFormats(standards);
  // Null stops at the pointer check; a standard format gets past it and fails the query for
  // QorIZebCustomFormat, which is why results and check lines differ.
  struct Case {
    QorBaseUnknown* format;
    HRESULT result;
    std::vector<std::string> lines;
  } cases[] = {{nullptr, E_INVALIDARG, {"ON POINTER |"}}, {standards[1], E_UNEXPECTED, {"BOOL IS FALSE|"}}};
  for (const Case& c : cases) {
    ClearTraces();
    EXPECT_EQ(manager->RemoveCustomFormat(c.format), c.result);
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines);
  }
}

TEST_F(FormatsManagerTest, ACustomFormatNeverListedIsNotRemoved) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var other = MakeSheet("Other", 10, 10, true);
  QorListValQorBaseUnknown_var foreign;
  ManagerOf(other)->GetCustomFormats(foreign);
  ASSERT_EQ(foreign.Size(), 1);
  // The sheet's own format is standard, so its custom list is empty and the call ends before any
  // name is compared.
  EXPECT_EQ(ManagerOf(sheet)->RemoveCustomFormat(foreign[1]), E_FAIL) << "an empty custom list";
  QorIZebCustomFormat* made = nullptr;
  // Puts an entry into the list, so that the next removal reaches the comparison of names and
  // finds Mine but not Other.
  ManagerOf(sheet)->FindFormat("Mine", &made, nullptr);
  EXPECT_EQ(ManagerOf(sheet)->RemoveCustomFormat(foreign[1]), E_FAIL) << "no custom format of that name";
  made->Release();
}

TEST_F(FormatsManagerTest, BothListsAreDroppedWhenTheSheetsStandardChanges) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIZebFormatsManager_var manager = ManagerOf(sheet);
  QorIZebCustomFormat* made = nullptr;
  manager->FindFormat("Mine", &made, nullptr);
  // The manager's list holds its own reference, so Mine is still counted below: ten standard
  // formats and one custom.
  made->Release();
  QorListValQorBaseUnknown_var before;
  manager->GetAllFormats(before);
  EXPECT_EQ(before.Size(), 11);

  QorBaseUnknown_var ansi = QorDrwStandardRep::Create(*m_session, "ANSI");
  ASSERT_EQ(QorIVynStandardManager_var(sheet)->SetVynStandardRep(ansi, false), S_OK);
  QorListValQorBaseUnknown_var after;
  ASSERT_EQ(manager->GetAllFormats(after), S_OK);
  // Ten again, now from the other standard; with Mine kept there would be eleven.
  ASSERT_EQ(after.Size(), 10) << "the custom format made before is gone";
  EXPECT_EQ(Read(after[1]), (Values{"ANSI A Landscape", 279.4, 215.9, 3, false}));
  EXPECT_FALSE(after[1] == before[1]);

  // Back to the runtime standard: the lists are made again, equal in value, not the same objects.
  QorDrwStandardLinks::SetStandardRep(sheet, nullptr);
  QorListValQorBaseUnknown_var back;
  manager->GetAllFormats(back);
  EXPECT_EQ(ReadAll(back)[0], ReadAll(before)[0]);
  // The contents match while the objects differ, which shows that a dropped list is rebuilt and
  // not brought back.
  EXPECT_FALSE(back[1] == before[1]);
}

TEST_F(FormatsManagerTest, WithoutAStandardOrItsFormatsTheListsFail) {
  QorBaseUnknown_var sheet = MakeSheet();
  {
    // The refusal is meant for this block alone, so the case after it meets a sheet that has its
    // standard again.
    auto noStandard = VynKit::Refusal("PCCMemVYNSheet", IID_QorIRyxElementWithStandard);
    QorListValQorBaseUnknown_var formats;
    ClearTraces();
    EXPECT_EQ(ManagerOf(sheet)->GetStandardFormats(formats), E_UNEXPECTED);
    // The first line comes from UpdateCache, which cannot reach the standard, the second from
    // GetStandardFormats, which sees it fail.
    EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"ON POINTER |NULL handler", "BOOL IS FALSE|"}));
  }
  QorDrwTestSwitches::GetSheetFormats.FailNext();
  QorListValQorBaseUnknown_var formats;
  ClearTraces();
  EXPECT_EQ(ManagerOf(sheet)->GetStandardFormats(formats), E_UNEXPECTED);
  // The first line is the null check on the records, which has no text; the second is the caller's
  // check of FillStandardFormats.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{"ON POINTER |", "BOOL IS FALSE|"}));
  EXPECT_EQ(formats.Size(), 0);
  EXPECT_EQ(ManagerOf(sheet)->Reserved(), S_OK);
}

}  // namespace
