/*
 * Checks general helpers for number texts, weighted draws, string splitting, saved and bundled
 * JSON, UI queries, tweens and the main camera. Random helpers take a seeded generator, so their
 * results repeat from run to run. Tweens and flights advance only while the test runs frames, and
 * the JSON tests work on a temporary store or sandbox. Where a static setting is replaced, as with
 * the preferences store, the test puts it back before its own objects go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/json/Json.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/common/IRandomItem.h"
#include "foundation/common/Utils.h"
#include "foundation/resources/ResManager.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/CommaLocale.h"
#include "tests/foundation/resources/ResTestKit.h"

using QPlugin::Data::Json::JObject;
using QPlugin::Security::PlayerPrefsAES;

namespace {

// A drawable item whose weight is set per instance; the id tells the test which one was drawn.
struct Prize : IRandomItem {
  Prize(int id_, int weight_) : id(id_), weight(weight_) {}
  int id;
  int weight;
  std::int32_t Weight() const override { return weight; }
};

class Holder : public engine::Component {};

}  // namespace

TEST(Utils, FormatBigIntShortensByThousands) {
  // The letter counts the thousands groups taken off: a for 10^3, b for 10^6, c for 10^9. Two
  // decimals are kept and the rest is cut, not rounded, so 12345 gives 12.34a and 123456 gives
  // 123.45a.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},          {"999", "999"},        {"1000", "1.00a"},    {"1234", "1.23a"},
      {"12345", "12.34a"}, {"123456", "123.45a"}, {"1234567", "1.23b"}, {"1000000000", "1.00c"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(UI::Utils::FormatBigInt(std::string_view(in)), out) << in;
  EXPECT_EQ(UI::Utils::FormatBigInt(std::int64_t{1234}), "1.23a");
  EXPECT_EQ(UI::Utils::GetA_Z(1), "a");
  EXPECT_EQ(UI::Utils::GetA_Z(26), "z");
}

TEST(Utils, ToBigIntDropsTheFractionExactly) {
  EXPECT_EQ(UI::Utils::ToBigInt(0.9), "0");
  EXPECT_EQ(UI::Utils::ToBigInt(-3.7), "-3");
  // Dropping the fraction leaves zero, which must not keep the minus sign.
  EXPECT_EQ(UI::Utils::ToBigInt(-0.5), "0");
  EXPECT_EQ(UI::Utils::ToBigInt(123456789.99), "123456789");
  // 1e30 has no exact double; the digits are those of the nearest one, printed in full.
  EXPECT_EQ(UI::Utils::ToBigInt(1e30), "1000000000000000019884624838656");
  EXPECT_EQ(UI::Utils::ToBigInt(9007199254740992.0), "9007199254740992");
  EXPECT_THROW(UI::Utils::ToBigInt(INFINITY), std::overflow_error);
}

TEST(Utils, ToPercentFormats) {
  // The value is multiplied by 100 before the format applies: 123.456 becomes 12345.6, and N0
  // rounds and groups it to 12,346. In custom formats 0 forces a digit and # drops it when it is
  // zero, so 0.1 gives 10 with "0.##". In the last case -0.1 rounds to zero and loses its sign.
  const std::tuple<double, const char*, const char*> cases[] = {
      {0.1234, "F1", "12.3"},    {0.1234, "F0", "12"},      {0.5, "F", "50.00"},
      {123.456, "N0", "12,346"}, {0.1234, "0.00", "12.34"}, {0.1, "0.##", "10"},
      {0.12345, "0.#", "12.3"},  {0.05, "00", "05"},        {0.25, "0'%'", "25%"},
      {0.123, "", "12.3"},       {-0.001, "F0", "0"},
  };
  for (auto [v, f, text] : cases) EXPECT_EQ(UI::Utils::ToPercent(v, f), text) << v << " " << f;
}

TEST(Utils, RandomListDrawsByWeight) {
  engine::Random random(11);
  // The weights add up to 4, so about 300 of the 400 draws should give id 2 and about 100 id 3.
  const std::vector<Prize> prizes = {{1, 0}, {2, 3}, {3, 1}};
  const auto drawn = UI::Utils::RandomList(prizes, 400, random);
  ASSERT_EQ(drawn.size(), 400u);
  int counts[4] = {};
  for (const Prize* p : drawn) {
    ASSERT_NE(p, nullptr);
    ++counts[p->id];
  }
  EXPECT_EQ(counts[1], 0);  // weight 0 is never drawn
  EXPECT_GT(counts[2], counts[3]);
  EXPECT_EQ(counts[2] + counts[3], 400);
  const std::vector<Prize> none = {{1, 0}};
  const auto empty = UI::Utils::RandomList(none, 2, random);
  // With no weight to draw from, the list still has the requested length but holds null pointers,
  // so callers must check the entries.
  EXPECT_EQ(empty, (std::vector<const Prize*>{nullptr, nullptr}));
}

TEST(Utils, GetRandomIsAProbability) {
  engine::Random random(5);
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(UI::Utils::GetRandom(0, random));
    // 1.01 lies above the whole range from 0 to 1, so the result does not depend on whether a draw
    // can reach 1.
    EXPECT_TRUE(UI::Utils::GetRandom(1.01f, random));
  }
}

TEST(Utils, Str2ArrKeepsEmptyPiecesAndRemoveAnyTakesTheTopmost) {
  // Empty pieces need a value of their own, because std::stoi throws on empty text.
  auto toInt = [](const std::string& s) { return s.empty() ? -1 : std::stoi(s); };
  EXPECT_EQ(UI::Utils::Str2Arr<int>("1,,2", toInt, ','), (std::vector<int>{1, -1, 2}));
  // Splitting an empty text gives one empty piece and not an empty list.
  EXPECT_EQ(UI::Utils::Str2Arr<int>("", toInt, ','), (std::vector<int>{-1}));
  EXPECT_EQ(UI::Utils::Str2Arr<std::string>(
                "a|b|", [](std::string s) { return s; }, '|'),
            (std::vector<std::string>{"a", "b", ""}));

  std::vector<int> stack = {1, 2, 3, 2, 4};  // 4 on top
  EXPECT_TRUE(UI::Utils::RemoveAny(stack, 2));
  // The search starts at the back, so the 2 at index 3 goes and the one at index 1 stays.
  EXPECT_EQ(stack, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(UI::Utils::RemoveAny(stack, 9));
  std::vector<int> empty;
  EXPECT_FALSE(UI::Utils::RemoveAny(empty, 1));
}

TEST(Utils, SavedJsonRoundTripsThroughTheEncipheredSettings) {
  std::random_device rd;
  const auto dir =
      std::filesystem::temp_directory_path() / ("tristack-utils-" + std::to_string(rd()));
  auto store = engine::SettingsStore::InFolder(dir);
  // The preferences keep using this local store until another is set, so it must stay alive until
  // the reset at the end of the test.
  PlayerPrefsAES::UseStore(&store);

  auto fresh = UI::Utils::GetJson("CommonInfo");
  // A key that was never saved gives an empty object and not null, so callers can read and fill it
  // straight away.
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->Count(), 0);
  EXPECT_TRUE(fresh->Is(QPlugin::Data::Json::JType::Object));

  auto info = std::make_shared<JObject>();
  info->Set("coin", 120);
  info->Set("level", 7);
  UI::Utils::SaveJson("CommonInfo", info);
  auto back = UI::Utils::GetJson("CommonInfo");
  EXPECT_EQ(back->ToString(), info->ToString());
  EXPECT_EQ(back["coin"]->AsInt(), 120);

  engine::LogCapture log;
  // The cut-off JSON goes in through the normal setter, so the failure comes from parsing the
  // text. The reader then falls back to an empty object and logs the key.
  PlayerPrefsAES::SetString("TodayInfo", "{\"spin\":");
  auto damaged = UI::Utils::GetJson("TodayInfo");
  EXPECT_EQ(damaged->Count(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"TodayInfo\""));

  // Detaches the store before it goes out of scope, then removes its folder.
  PlayerPrefsAES::UseStore(nullptr);
  std::filesystem::remove_all(dir);
}

// A hot update replaces tables read through UResources: a downloaded bundle comes before the
// built-in text, a damaged one falls back to it (logged), a missing table is none.
TEST(Utils, GetLocalJsonReadsADownloadedReplacementFirst) {
  restest::Sandbox box;
  box.Builtin("SignData.json", "[{\"Day\":1,\"Coin\":10}]");
  box.Builtin("SpinData.json", "[{\"Coin\":7}]");
  EXPECT_EQ(UI::Utils::GetLocalJson("SignData")[0]["Coin"]->AsInt(), 10);

  box.DownloadedBundle("SignData", {{"SignData.json", "[{\"Day\":1,\"Coin\":50}]"}});
  box.DownloadedBundle("SpinData", {{"SpinData.json", "[{\"Coin\":"}});  // damaged
  // The folder is read after both bundles have been placed, so that the manager knows them before
  // the tables are asked for again.
  QPlugin::Update::ResManager::Ins()->ReadDownloadDir();
  auto table = UI::Utils::GetLocalJson("SignData");
  ASSERT_TRUE(table);
  EXPECT_EQ(table[0]["Coin"]->AsInt(), 50);
  EXPECT_FALSE(UI::Utils::GetLocalJson("GiftData"));

  auto spin = UI::Utils::GetLocalJson("SpinData");
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin[0]["Coin"]->AsInt(), 7);  // the built-in table
  EXPECT_TRUE(box.world.log().Contains(engine::LogLevel::Error, "\"SpinData\""));
}

TEST(Utils, IfTouchUIIsNoWithoutAnEventSystem) {
  engine::World world;
  EXPECT_FALSE(UI::Utils::IfTouchUI());
  world.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
  EXPECT_FALSE(UI::Utils::IfTouchUI());  // the pointer is over nothing
}

TEST(Utils, GradientNumberCountsTheShownNumber) {
  engine::World world;
  auto* text = world.CreateObject("Coins")->AddComponent<engine::ui::Text>();
  text->SetText("10");
  // A start of -1 means counting from the number shown, here 10.
  UI::Utils::GradientNumber(text, -1, 20, 0.5f);
  std::vector<std::string> shown;
  for (int i = 0; i < 10; ++i) {
    world.RunFrame(0.1);
    shown.push_back(text->text());
  }
  EXPECT_EQ(shown.back(), "20");
  // Neighbouring frames may show the same number, so the check is for never falling and not for
  // always rising.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i]));
  EXPECT_GT(std::stoi(shown[1]), 10);

  // Here the start is given, the count runs downwards, and the callback makes the text for each
  // value.
  UI::Utils::GradientNumber(text, 5, 0, 0.2f, [](int v) { return "x" + std::to_string(v); });
  for (int i = 0; i < 4; ++i) world.RunFrame(0.1);
  EXPECT_EQ(text->text(), "x0");

  text->SetText("not a number");
  UI::Utils::GradientNumber(text, -1, 3, 0.1f);
  world.Destroy(&text->object());  // the tween ends silently with its text
  // The frames run past the tween's 0.1 s, so a tween that still wrote to the destroyed text would
  // do it here.
  for (int i = 0; i < 3; ++i) world.RunFrame(0.1);
}

TEST(Utils, MoveToTargetFliesOnTheFixedStepAndDestroysTheItem) {
  engine::WorldOptions options;
  options.seed = 3;
  engine::World world(options);
  auto* holder = world.CreateObject("Board")->AddComponent<Holder>();
  engine::Object* coin = world.CreateObject("Coin");
  coin->SetPosition({0, 0, 5});
  // The reference turns false once the object is destroyed, which the raw pointer cannot show;
  // later reads therefore go through it.
  engine::Ref<engine::Object> ref(coin);
  holder->StartTask(UI::Utils::MoveToTarget(coin, {4, 3, 0}, 1.0f));
  // The task has already run its first step inside StartTask, which put the coin at the start of
  // its path.
  EXPECT_EQ(coin->position(), (engine::Vector3{0, 0, 0}));  // d = 0: the start, z dropped
  bool reached = false;
  for (int i = 0; i < 40 && ref; ++i) {
    world.RunFrame(0.02);
    // The frame just run may have destroyed the coin, so the reference is tested again before its
    // position is read.
    if (ref && ref->position() == engine::Vector3{4, 3, 0}) reached = true;
  }
  EXPECT_TRUE(reached);
  EXPECT_FALSE(ref);  // destroyed after resting on the target for its last step
}

TEST(Utils, MainCameraCacheFollowsTheCameraItKeeps) {
  engine::World world;
  EXPECT_EQ(UI::Utils::MainCameraCache(), nullptr);
  auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  EXPECT_EQ(UI::Utils::MainCameraCache(), camera);
  world.Destroy(&camera->object());
  auto* second = world.CreateObject("Camera 2")->AddComponent<engine::Camera>();
  // The kept camera is gone, so the next call has to look for another instead of returning the old
  // pointer.
  EXPECT_EQ(UI::Utils::MainCameraCache(), second);
}

TEST(Utils, ToPercentIsLocaleFree) {
  testsupport::CommaLocale comma;
  // Without such a locale on the machine the test would prove nothing, so it is skipped and not
  // passed.
  if (!comma.ok()) GTEST_SKIP() << "no decimal-comma locale installed";
  EXPECT_EQ(UI::Utils::ToPercent(0.015, "F2"), "1.50");
  // 1234.5 keeps the comma for thousands and the point for decimals, although the locale writes
  // decimals with a comma.
  EXPECT_EQ(UI::Utils::ToPercent(12.345, "N1"), "1,234.5");
  EXPECT_EQ(UI::Utils::ToPercent(0.5, "0.0"), "50.0");
}
