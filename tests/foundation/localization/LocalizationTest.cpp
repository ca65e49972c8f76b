/*
 * Checks how the current language steers resource lookup, text tables, formatting and components
 * that react to language. The language and the text table are process-wide state, so the fixture
 * resets both around its tests. A test sets the language first and then loads, because the
 * language decides which folders are tried. Files put in the download folder count once
 * ReadDownloadDir has run. The last group loads the real shipped tables in a world of its own and
 * compares English with Chinese.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/io/Resources.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LResources.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/localization/ResourceSources.h"
#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextHelper.h"
#include "tests/CommaLocale.h"
#include "tests/foundation/resources/ResTestKit.h"

using namespace QPlugin::Localization;
using restest::Sandbox;

namespace {

// Every test starts from no language and an empty table.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Init(LanguageEnum::unkonwn);
    LocalizedDict::Ins().UnLoad();
  }
  // The language and the table outlive the sandbox, so they are cleared again for tests that run
  // without this fixture.
  void TearDown() override {
    Localization::Init(LanguageEnum::unkonwn);
    LocalizedDict::Ins().UnLoad();
  }
  Sandbox box;
};

// The marker keeps a null asset apart from an asset whose text is empty.
std::string TextOf(const engine::AssetPtr& a) {
  return a ? std::string(a->Text()) : std::string("<none>");
}

}  // namespace

TEST_F(LocalizationTest, FoldersAndCultures) {
  EXPECT_EQ(Localization::CurrentPath(), "");
  EXPECT_EQ(Localization::CurrentCulture(), "en-US");
  // unkonwn has no culture entry of its own; the en-US seen above is a fallback.
  EXPECT_EQ(Localization::CultureInfos().count(LanguageEnum::unkonwn), 0u);
  EXPECT_EQ(Localization::LanguagePath().size(), 15u);
  struct Case {
    LanguageEnum lang;
    const char* path;
    const char* culture;
  } cases[] = {{LanguageEnum::zh, "zh/", "zh-CN"}, {LanguageEnum::zht, "zht/", "zh-TW"},
               {LanguageEnum::jp, "jp/", "ja-JP"}, {LanguageEnum::kr, "kr/", "ko-KR"},
               {LanguageEnum::th, "th/", "th-TH"}, {LanguageEnum::en, "en/", "en-US"}};
  for (const Case& c : cases) {
    Localization::Init(c.lang);
    EXPECT_EQ(Localization::CurrentPath(), c.path);
    EXPECT_EQ(Localization::CurrentCulture(), c.culture);
    EXPECT_EQ(Localization::ConvertAssetPath("UI/Main"), std::string(c.path) + "UI/Main");
  }
  EXPECT_EQ(static_cast<int>(LanguageEnum::it), 20000);
  EXPECT_EQ(ParseLanguage("zht"), LanguageEnum::zht);
  // ParseLanguage is case-sensitive. The other form ignores case but still needs the whole name,
  // so "zhx" does not pass as zh.
  EXPECT_EQ(ParseLanguage("ZH"), std::nullopt);
  EXPECT_EQ(ParseLanguageIgnoreCase("ZH"), LanguageEnum::zh);
  EXPECT_EQ(ParseLanguageIgnoreCase("zhx"), std::nullopt);
}

TEST_F(LocalizationTest, SettingTheLanguageLogsAndTellsListeners) {
  std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
  int id = Localization::OnLanguageChanged().AddListener(
      [&](LanguageEnum from, LanguageEnum to) { changes.emplace_back(from, to); });
  Localization::SetLanguage(LanguageEnum::zh);
  Localization::SetLanguage(LanguageEnum::en);
  // The listener writes to a local vector by reference, so it has to go before the test returns.
  // Removing it here also keeps the out-of-range change below out of the list.
  Localization::OnLanguageChanged().RemoveListener(id);
  ASSERT_EQ(changes.size(), 2u);
  // The fixture left the language at unkonwn, so that is the old value in the first call.
  EXPECT_EQ(changes[0], std::make_pair(LanguageEnum::unkonwn, LanguageEnum::zh));
  EXPECT_EQ(changes[1], std::make_pair(LanguageEnum::zh, LanguageEnum::en));
  EXPECT_TRUE(box.world.log().Contains("设置语言:zh"));

  // A value outside the table is logged and taken as unkonwn instead of failing.
  Localization::SetLanguage(static_cast<LanguageEnum>(12345));
  EXPECT_EQ(Localization::Language(), LanguageEnum::unkonwn);
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error, "unknown language value 12345"));
}

TEST_F(LocalizationTest, LanguageAwareLoadTriesLanguageThenEnglishThenPlain) {
  Localization::Init(LanguageEnum::zht);
  EXPECT_EQ(LResources::LoadCandidates("UI/MainBoard"),
            (std::vector<std::string>{"zht/UI/MainBoard", "en/UI/MainBoard", "UI/MainBoard"}));
  // The short list has no English step. The asynchronous load further down gives results that
  // match it.
  EXPECT_EQ(LResources::ShortCandidates("UI/MainBoard"),
            (std::vector<std::string>{"zht/UI/MainBoard", "UI/MainBoard"}));
  EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard", engine::ResourceKind::Text)), "<none>");
  box.Builtin("UI/MainBoard.json", "plain");
  EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard", engine::ResourceKind::Text)), "plain");
  box.Builtin("en/UI/MainBoard.json", "english");
  QPlugin::Update::ResManager::Ins()->builtin().Refresh();
  EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard", engine::ResourceKind::Text)), "english");

  // The asynchronous form skips English.
  std::string async;
  LResources::LoadAsync("UI/MainBoard", engine::ResourceKind::Text,
                        [&](const engine::AssetPtr& a) { async = TextOf(a); });
  // The callback comes while the world runs, so the result can be read only after this wait.
  ASSERT_TRUE(box.world.RunUntilIdle());
  // The English file exists by now and the synchronous load has just returned it, so "plain"
  // proves that the step is left out.
  EXPECT_EQ(async, "plain");

  box.Builtin("zht/UI/MainBoard.json", "traditional");
  QPlugin::Update::ResManager::Ins()->builtin().Refresh();
  EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard", engine::ResourceKind::Text)), "traditional");
  LResources::LoadAsync("UI/MainBoard", engine::ResourceKind::Text,
                        [&](const engine::AssetPtr& a) { async = TextOf(a); });
  ASSERT_TRUE(box.world.RunUntilIdle());
  EXPECT_EQ(async, "traditional");

  // None at all: the callback still comes, once, with none.
  int calls = 0;
  // Two paths are tried and both fail, zht/UI/Nothing and UI/Nothing. The counter catches a
  // callback sent per path instead of one for the whole request.
  LResources::LoadAsync("UI/Nothing", engine::ResourceKind::Text, [&](const engine::AssetPtr& a) {
    ++calls;
    EXPECT_EQ(a, nullptr);
  });
  ASSERT_TRUE(box.world.RunUntilIdle());
  EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, UnknownLanguageHasNoFolderStep) {
  // With no language folder the plain path comes first and English second, the reverse of their
  // order when a language is set.
  EXPECT_EQ(LResources::LoadCandidates("X"), (std::vector<std::string>{"X", "en/X"}));
}

TEST_F(LocalizationTest, LanguageAwareReqFileAndStreamingAssets) {
  Localization::Init(LanguageEnum::zh);
  box.Downloaded("en_!_.patchIndex", "idx");
  // The folder is read again after each write. Without that, the negative checks could pass merely
  // because the new file had not been scanned yet.
  QPlugin::Update::ResManager::Ins()->ReadDownloadDir();
  // Download keys are bare names: "zh/x" is looked up as written, and only listed files count.
  EXPECT_FALSE(LResources::ReqFile(".patchIndex"));
  box.Downloaded("zh/help.txt", "");  // a sub-folder: never listed
  QPlugin::Update::ResManager::Ins()->ReadDownloadDir();
  EXPECT_FALSE(LResources::ReqFile("help.txt"));

  restest::WriteFile(box.streaming / "notice.txt", "plain");
  // The zh folder has no notice.txt at this point, so the lookup falls through to the plain file.
  // Once the Chinese one is written it wins, with no refresh in between.
  auto plain = LResources::LoadStreamingAsset("notice.txt");
  EXPECT_EQ(plain->Text(), "plain");
  restest::WriteFile(box.streaming / "zh" / "notice.txt", "chinese");
  EXPECT_EQ(LResources::LoadStreamingAsset("notice.txt")->Text(), "chinese");
  engine::WebRequestPtr async;
  LResources::LoadStreamingAssetAsync("notice.txt",
                                      [&](const engine::WebRequestPtr& r) { async = r; });
  ASSERT_TRUE(box.world.RunUntil([&] { return async != nullptr; }));
  EXPECT_EQ(async->Text(), "chinese");
  // Neither exists: the last handle, with its error.
  async = nullptr;
  // The variable was set back to null first, otherwise the wait below would end at once on the
  // earlier request.
  LResources::LoadStreamingAssetAsync("none.txt",
                                      [&](const engine::WebRequestPtr& r) { async = r; });
  ASSERT_TRUE(box.world.RunUntil([&] { return async != nullptr; }));
  // Failure is reported through a handle that is not null, so a caller has to look at Error() and
  // cannot rely on a null check.
  EXPECT_NE(async->Error(), "");
}

TEST_F(LocalizationTest, TablesLoadInOrderAndLaterTablesWin) {
  Localization::Init(LanguageEnum::en);
  // Each clash shows one step of the order. "a" is in the first two tables and ends as "script",
  // and "both" is in the last two and ends as "prefab", so the order is ZelvoText, ScriptText,
  // UIPrefabText.
  box.Builtin("en/ZelvoText.json", R"({"a": "zelvo", "multi": "A$$$B"})");
  box.Builtin("en/ScriptText.json", R"({"a": "script", "both": "script"})");
  box.Builtin("en/UIPrefabText.json", R"({"both": "prefab"})");
  LString::LoadAll();
  EXPECT_EQ(LocalizedUtil::T("a"), "script");
  EXPECT_EQ(LocalizedUtil::T("both"), "prefab");
  EXPECT_TRUE(
      box.world.log().Contains(engine::LogLevel::Warning, "发现重复的keyboth,将替换该key对应的值"));
  // Three dollar signs stand for a line break inside a table. Loading turns them into "\r\n", and
  // ReplaceNewLine turns that back.
  EXPECT_EQ(LocalizedUtil::T("multi"), "A\r\nB");
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine(LocalizedUtil::T("multi")), "A$$$B");

  box.world.log().Clear();
  // A key with no entry comes back as its own text, so the caller still has something to display,
  // and the error log names the key.
  EXPECT_EQ(LocalizedUtil::T("NoSuchKey"), "NoSuchKey");
  EXPECT_TRUE(
      box.world.log().Contains(engine::LogLevel::Error, "没有找到相应的本地化字符串:NoSuchKey"));

  LocalizedDict::Ins().UnLoad();
  // After UnLoad a key that was known a moment ago is treated like one that never existed.
  EXPECT_EQ(LocalizedUtil::T("a"), "a");
}

TEST_F(LocalizationTest, BadTablesAreLoggedAndSkipped) {
  // loaded is the expected result of LoadText. A null logFragment means that the log is not
  // checked for that case. Empty text and a top-level array both count as loaded, although they
  // add no entries.
  struct Case {
    const char* what;
    const char* text;
    bool loaded;
    const char* logFragment;
  } cases[] = {
      {"malformed", R"({"k": "v", )", false, "cannot read the text table"},
      {"not a string", R"({"k": "v", "n": 5, "after": "x"})", false, "is not a string"},
      {"empty", "", true, nullptr},
      {"array at top", R"(["k"])", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalizedDict::Ins().UnLoad();
    // Clearing the log in each turn ties the error found below to the current case.
    box.world.log().Clear();
    EXPECT_EQ(LocalizedDict::Ins().LoadText(c.text, "T"), c.loaded);
    if (c.logFragment) {
      EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error, c.logFragment));
    }
    // In the "not a string" case this member follows the number 5, so its absence shows that
    // reading stops at the bad member instead of stepping over it.
    EXPECT_FALSE(LocalizedDict::Ins().Contains("after"));
  }
  // The members read before a bad one stay.
  EXPECT_FALSE(LocalizedDict::Ins().Contains("k"));
  // The number makes this text fail as well, but "k" stands before it and is already in the table.
  // A failed load can therefore leave part of its entries behind.
  LocalizedDict::Ins().LoadText(R"({"k": "v", "n": 5})", "T");
  EXPECT_TRUE(LocalizedDict::Ins().Contains("k"));

  box.world.log().Clear();
  EXPECT_FALSE(LocalizedDict::Ins().Load("Missing"));
  EXPECT_TRUE(box.world.log().Contains("没有找到当前语言对应的资源Missing"));
}

TEST_F(LocalizationTest, FormattingWithArgumentsAndAStrayBraceFallsBack) {
  LocalizedDict::Ins().LoadText(
      R"({"Level": "Level {0}", "Stray": "Win {0} coins}", "Braces": "{{{0}}}",
                                   "Empty": ""})",
      "T");
  EXPECT_EQ(LocalizedUtil::T("Level", {12}), "Level 12");
  EXPECT_EQ(LocalizedUtil::T("Level"), "Level {0}");  // no arguments: no formatting
  // The doubled braces are escapes: "{{" gives "{", then "{0}" gives "x", then "}}" gives "}".
  EXPECT_EQ(LocalizedUtil::T("Braces", {"x"}), "{x}");
  box.world.log().Clear();
  // The last brace has no partner, so formatting fails. T does not let the error out; it returns
  // the raw text, with {0} still in place.
  EXPECT_EQ(LocalizedUtil::T("Stray", {5}), "Win {0} coins}");
  EXPECT_TRUE(
      box.world.log().Contains(engine::LogLevel::Error, "bad format in the text of \"Stray\""));
  // An entry with empty text is answered with the key, just like an absent one.
  EXPECT_EQ(LocalizedUtil::T("Empty"), "Empty");
}

TEST(CompositeFormat, NumbersAreLocaleFree) {
  // Under this locale a formatter that followed the C locale would write "3,14". The expected
  // texts keep the point for decimals and the comma for thousands.
  testsupport::CommaLocale comma;
  if (!comma.ok()) GTEST_SKIP() << "no decimal-comma locale installed";
  std::vector<FormatArg> pi{3.14159};
  EXPECT_EQ(CompositeFormat("{0:F2}", pi), "3.14");
  std::vector<FormatArg> big{-1234.5};
  EXPECT_EQ(CompositeFormat("{0:N2}", big), "-1,234.50");
}

TEST(CompositeFormat, Items) {
  // In the alignment case 7 is padded to four characters, on the left for 4 and on the right for
  // -4. D3 counts digits without the sign, so -7 becomes "-007". The 0.1f case needs float
  // precision, since the same value printed as a full double would show extra digits.
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
  } cases[] = {
      {"{0} and {1}", {"a", 2}, "a and 2"},
      {"{1}{0}{1}", {1, "x"}, "x1x"},
      {"[{0,4}][{0,-4}]", {7}, "[   7][7   ]"},
      {"{0:D3}", {7}, "007"},
      {"{0:D3}", {-7}, "-007"},
      {"{0:F2}", {3.14159}, "3.14"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N2}", {-1234.5}, "-1,234.50"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {2.5}, "2.5"},
      {"{0}", {true}, "True"},
      {"{0:X9z}", {5}, "5"},  // an unknown format gives the plain form
      {"no items", {}, "no items"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompositeFormat(c.format, c.args), c.expected) << c.format;
  // Each text has to throw with a single argument. "{1}" is well formed but its index is out of
  // range, and in "{{0}" the opening pair is an escape, which leaves the closing brace alone.
  for (const char* bad : {"{", "}", "{0", "{1}", "{x}", "{0,}", "{{0}", "a}b", "{0{1}}"}) {
    std::vector<FormatArg> one{1};
    EXPECT_THROW(CompositeFormat(bad, one), FormatError) << bad;
  }
}

TEST_F(LocalizationTest, SystemLanguageFromLanguageTxtOrTheDevice) {
  // A usable name in the file beats the device language, and a trailing line break in it is
  // ignored. A device language with no counterpart, such as Polish here, gives unkonwn.
  struct Case {
    const char* file;  // nullptr: no file
    engine::SystemLanguage device;
    LanguageEnum expected;
  } cases[] = {
      {"fr", engine::SystemLanguage::Chinese, LanguageEnum::fr},
      {"zht\n", engine::SystemLanguage::English, LanguageEnum::zht},
      {nullptr, engine::SystemLanguage::ChineseSimplified, LanguageEnum::zh},
      {nullptr, engine::SystemLanguage::ChineseTraditional, LanguageEnum::zht},
      {nullptr, engine::SystemLanguage::Japanese, LanguageEnum::jp},
      {nullptr, engine::SystemLanguage::Polish, LanguageEnum::unkonwn},
      {"swedish", engine::SystemLanguage::Korean, LanguageEnum::kr},  // names no language
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(none)");
    std::error_code ec;
    // The file of the previous turn must not leak into a case that has none. The error_code form
    // does not throw.
    std::filesystem::remove(box.streaming / "language.txt", ec);
    if (c.file) restest::WriteFile(box.streaming / "language.txt", c.file);
    box.world.SetSystemLanguage(c.device);
    box.world.log().Clear();
    EXPECT_EQ(Localization::SystemLang(), c.expected);
    if (!c.file) {
      EXPECT_TRUE(box.world.log().Contains("没有找到StreamingAsset中的语言,使用系统语言:"));
    }
  }
  // The log is cleared at the start of each turn, so this sees the last case only, and "swedish"
  // has to stay at the end of the table.
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error,
                                       "language.txt names no language: \"swedish\""));

  // A downloaded "language" replaces the shipped file.
  restest::WriteFile(box.streaming / "language.txt", "en");
  box.Downloaded("language", "de");
  QPlugin::Update::ResManager::Ins()->ReadDownloadDir();
  box.world.log().Clear();
  // The shipped file says "en" and the downloaded one says "de", so the result shows which one was
  // read.
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::de);
  EXPECT_TRUE(box.world.log().Contains("使用StreamingAsset中的语言:de => de"));
}

TEST(LocalizedUtil, ChineseAndLatinTests) {
  EXPECT_TRUE(LocalizedUtil::ContainChinese("abc中"));
  EXPECT_FALSE(LocalizedUtil::ContainChinese("abc"));
  // Hiragana does not count as Chinese, so Japanese text without Chinese characters gives false.
  EXPECT_FALSE(LocalizedUtil::ContainChinese("ひらがな"));
  EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("123x"));
  // Digits, a space and a full-width exclamation mark are neither Chinese nor Latin letters.
  EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("123 ！"));
  // "\r\n" is taken as one break and gives one marker, not two. The trip back is not exact: a lone
  // "\r" or "\n" would return as "\r\n".
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
  EXPECT_EQ(LocalizedUtil::RecoverNewLine("$$$x$$$"), "\r\nx\r\n");
}

TEST_F(LocalizationTest, ShowByLangAppliesOnceToTargetsOrItsObject) {
  Localization::Init(LanguageEnum::zh);
  // A target ends up active when "the current language is listed" equals show. With zh current,
  // the last case lists only en and has show false, so the target is active.
  struct Case {
    bool show;
    std::vector<LanguageEnum> langs;
    bool active;
  } cases[] = {{true, {LanguageEnum::zh}, true},
               {true, {LanguageEnum::en}, false},
               {false, {LanguageEnum::zh, LanguageEnum::en}, false},
               {false, {LanguageEnum::en}, true}};
  for (const Case& c : cases) {
    engine::Object* holder = box.world.CreateObject("Holder");
    // The holder is switched off before the component is added; otherwise Awake would run before
    // show, langs and Targets are set.
    holder->SetActive(false);
    engine::Object* target = box.world.CreateObject("Target");
    // The target starts in the opposite state, so the check passes only if the component really
    // changed it.
    target->SetActive(!c.active);
    auto* sbl = holder->AddComponent<ShowByLang>();
    sbl->show = c.show;
    sbl->langs = c.langs;
    sbl->Targets = {target};
    holder->SetActive(true);  // Awake runs on activation, with the fields set
    EXPECT_EQ(target->activeSelf(), c.active);
    EXPECT_TRUE(holder->activeSelf());
    Localization::SetLanguage(LanguageEnum::en);  // not re-run
    EXPECT_EQ(target->activeSelf(), c.active);
    // The next turn needs zh again, because its component reads the language when it wakes.
    Localization::SetLanguage(LanguageEnum::zh);
  }
  engine::Object* self = box.world.CreateObject("Self");
  self->SetActive(false);
  // Targets stays empty here, so the component acts on the object it sits on. zh is listed and
  // show is false, which makes the object switch itself off.
  auto* own = self->AddComponent<ShowByLang>();
  own->show = false;
  own->langs = {LanguageEnum::zh};
  self->SetActive(true);
  EXPECT_FALSE(self->activeSelf());
}

TEST_F(LocalizationTest, TextHelperLocalizesItsText) {
  LocalizedDict::Ins().LoadText(R"({"Home": "Home$$$Page"})", "T");
  engine::Object* o = box.world.CreateObject("Label");
  // The object stays inactive until the key is set, because the helper looks up its text on
  // activation.
  o->SetActive(false);
  auto* text = o->AddComponent<engine::ui::Text>();
  text->SetText("design text");
  auto* helper = o->AddComponent<QLocalization::TextHelper>();
  helper->Key = "Home";
  helper->OriginStringValue = "design text";
  o->SetActive(true);
  EXPECT_EQ(text->text(), "Home\r\nPage");
  helper->DebugClean();
  EXPECT_EQ(text->text(), "");
  // Recovering brings back OriginStringValue, not the localized text shown before the clean.
  helper->DebugRecover();
  EXPECT_EQ(text->text(), "design text");
}

// ---- the shipped tables

namespace {

// Highest "{n" index used by a text, -1 for none.
int MaxIndex(const std::string& text) {
  // Reads one digit after a brace, so "{0} of {2}" gives 2, but "{12}" would count as 1. Writing
  // the loop bound as i + 1 < size avoids an unsigned wrap on an empty text.
  int max = -1;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])))
      max = std::max(max, text[i + 1] - '0');
  return max;
}

// Loads the shipped tables for one language and returns a copy. The data folder is a fresh
// temporary one, so no earlier download can replace a shipped table. The shared table is emptied
// before loading, so one language cannot fill gaps in the other.
std::map<std::string, std::string> ShippedTable(LanguageEnum lang) {
  restest::TempFolder data;
  engine::testing::Options o;
  o.resourcesDir = TRISTACK_RESOURCES_DIR;
  o.dataDir = data.Path().string();
  engine::testing::World world(o);
  Localization::Init(lang);
  LocalizedDict::Ins().UnLoad();
  LString::LoadAll();
  EXPECT_FALSE(world.log().Contains("没有找到当前语言对应的资源")) << ToString(lang);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << ToString(lang);
  // The copy has to be taken before UnLoad empties the dictionary.
  std::map<std::string, std::string> table(LocalizedDict::Ins().Dict.begin(),
                                           LocalizedDict::Ins().Dict.end());
  LocalizedDict::Ins().UnLoad();
  Localization::Init(LanguageEnum::unkonwn);
  return table;
}

}  // namespace

TEST(ShippedTexts, EnglishAndChineseHoldTheSameKeysAndPlaceholders) {
  const auto en = ShippedTable(LanguageEnum::en);
  const auto zh = ShippedTable(LanguageEnum::zh);
  for (const char* key :
       {"UI_GAMEBOARD_ONUISHOWARGS", "daojubuzu", "wushengyulanwei", "wukenicaozuo",
        "ADDSQUAREBARDIALOG_ONADCLICK_1", "GUIDECONTROLLERS_NOVICE_3", "ItemDes_102",
        "UI_SPINDIALOG_SETSPINTEXT", "Video_Not_Ready", "UI_CORVELUI_DOREGISTER_3"})
    EXPECT_EQ(en.count(key), 1u) << key;
  // Equal sizes, together with the loop below finding every English key in Chinese, prove that the
  // two key sets are the same.
  EXPECT_EQ(en.size(), zh.size());
  for (const auto& [key, text] : en) {
    auto it = zh.find(key);
    // This has to be an ASSERT, since the iterator is dereferenced right after it.
    ASSERT_NE(it, zh.end()) << key;
    // Only the highest index is compared, so a translation that uses {1} but drops {0} would still
    // pass.
    EXPECT_EQ(MaxIndex(text), MaxIndex(it->second)) << key;
    // Three arguments cover {0} to {2}. A text that uses {3} would throw and fail the test.
    std::vector<FormatArg> args{1, 2, 3};
    EXPECT_NO_THROW(CompositeFormat(text, args)) << key;
    EXPECT_NO_THROW(CompositeFormat(it->second, args)) << key;
  }
}

TEST_F(LocalizationTest, TemplatesAndScenesComeThroughTheFoundationLookup) {
  // Connects the world's template and scene loading to the language-aware and downloaded
  // resources. The rest of the test goes through the engine's own calls.
  QPlugin::Localization::InstallResourceSources(box.world);
  box.Builtin("UI/Hello.tmpl.json", R"({"name": "PlainHello"})");
  box.Builtin("zh/UI/Hello.tmpl.json", R"({"name": "ChineseHello"})");
  Localization::Init(LanguageEnum::zh);
  engine::Object* hello = engine::TemplateLibrary::Of(box.world).Instantiate("UI/Hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->name(), "ChineseHello");

  // In a bundle name "_!_" takes the place of the slash, so this one answers for the path UI/Bye.
  box.DownloadedBundle("UI_!_Bye", {{"Bye.tmpl.json", R"({"name": "DownloadedBye"})"}});
  box.DownloadedBundle(
      "Level5", {{"Level5.scene.json", R"({"name": "Level5", "roots": [{"name": "Board5"}]})"}});
  QPlugin::Update::ResManager::Ins()->ReadDownloadDir();
  engine::Object* bye = engine::TemplateLibrary::Of(box.world).Instantiate("UI/Bye");
  ASSERT_TRUE(bye);
  EXPECT_EQ(bye->name(), "DownloadedBye");

  // A downloaded scene cannot be loaded by name until ReqScene has asked for its bundle, so the
  // same call fails here and succeeds after the request.
  EXPECT_FALSE(box.world.LoadScene("Level5"));
  ASSERT_TRUE(QPlugin::Update::UResources::ReqScene("Level5"));
  ASSERT_TRUE(box.world.LoadScene("Level5"));
  EXPECT_NE(box.world.Find("Board5"), nullptr);
}
