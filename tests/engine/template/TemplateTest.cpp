// Page templates: registration, props of every kind, references remapped per instance,
// sub-templates, bindings, checked calls, and broken content giving none with a log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Camera.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateLint.h"
#include "engine/testing/World.h"
#include "tests/support/RegisterBeforeTests.h"

namespace {

// awokeWithCount is true only if count was already 3 when Awake ran, which shows that props are
// set first. It isn't a registered field, so a template can't set it directly.
class StarGroup : public engine::Component {
 public:
  int count = 0;
  bool awokeWithCount = false;
  void Awake() override { awokeWithCount = count == 3; }
};

class Button : public engine::Component {
 public:
  engine::Event<> onClick;
  engine::Event<int> onValue;
  engine::AssetPath sprite;
};

// The counters and last values start at 0 or -1, values no test passes in, so a call that never
// arrived is visible. They are left out of the registration below; the methods that change them
// are in it.
class EvaluateDialog : public engine::Component {
 public:
  engine::Ref<StarGroup> starGroup;
  engine::Ref<engine::Object> panel;
  std::vector<engine::Ref<StarGroup>> all;
  std::string title;
  float alpha = 0;
  engine::Vector2 size;
  engine::Color tint;
  engine::TemplateRef starTemplate;
  int clicks = 0, lastValue = -1, lastArg = -1;
  int shownStars = -1;
  std::string shownName;
  void OnRateClick() { ++clicks; }
  void OnValue(int v) { lastValue = v; }
  void SetPage(int p) { lastArg = p; }
  bool HasStars() const { return shownStars > 0; }
  void OnUIShowArgs(int stars, const std::string& name) {
    shownStars = stars;
    shownName = name;
  }
};

// Adds nothing of its own; it exists to be found where a StarGroup is asked for.
class Derived : public StarGroup {};

}  // namespace

ENGINE_COMPONENT(StarGroup, "Test.StarGroup").field("count", &StarGroup::count);

// Naming the base is what lets a reference declared as StarGroup accept a Derived.
ENGINE_COMPONENT(Derived, "Test.Derived").base<StarGroup>();

ENGINE_COMPONENT(Button, "Test.Button")
    .field("onClick", &Button::onClick)
    .field("onValue", &Button::onValue)
    .field("sprite", &Button::sprite);

// Templates use the quoted names, not the C++ ones: the member starGroup is "StarGroup" in JSON. A
// prop under a name not listed here is an error.
ENGINE_COMPONENT(EvaluateDialog, "Test.EvaluateDialog")
    .field("StarGroup", &EvaluateDialog::starGroup)
    .field("Panel", &EvaluateDialog::panel)
    .field("All", &EvaluateDialog::all)
    .field("title", &EvaluateDialog::title)
    .field("alpha", &EvaluateDialog::alpha)
    .field("size", &EvaluateDialog::size)
    .field("tint", &EvaluateDialog::tint)
    .field("starTemplate", &EvaluateDialog::starTemplate)
    .method("OnRateClick", &EvaluateDialog::OnRateClick)
    .method("OnValue", &EvaluateDialog::OnValue)
    .method("SetPage", &EvaluateDialog::SetPage)
    .method("HasStars", &EvaluateDialog::HasStars)
    .method("OnUIShowArgs", &EvaluateDialog::OnUIShowArgs);

namespace {

const bool registered = tests::RegisterBeforeTests([] {
  engine::RegisterComponent<StarGroup>();
  engine::RegisterComponent<Derived>();
  engine::RegisterComponent<Button>();
  engine::RegisterComponent<EvaluateDialog>();
});

// Paths in references start at the node that holds them, while a leading "/" starts at the
// template's root. So the Rate button reaches the dialog with "/", and the dialog reaches its
// stars with "Panel/Stars". Without a "type", as in the first entry of "All", the field's own type
// decides which component is meant.
const char* kDialog = R"({ "name": "EvaluateDialog",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
  "components": [
    { "type": "Test.EvaluateDialog", "props": {
        "StarGroup": { "$comp": "Panel/Stars", "type": "Test.StarGroup" },
        "Panel": { "$node": "Panel" },
        "All": [ { "$comp": "Panel/Stars" }, { "$comp": "/Panel/More", "type": "Test.StarGroup" } ],
        "title": "Rate us", "alpha": 0.5, "size": [900, 1100], "tint": "#FF000080",
        "starTemplate": { "$template": "UI/Star" } } } ],
  "children": [
    { "name": "Panel", "rect": { "pos": [10, 20], "size": [900, 1100] },
      "children": [
        { "name": "Stars", "components": [ { "type": "Test.StarGroup", "props": { "count": 3 } } ] },
        { "name": "More", "active": false, "components": [ { "type": "Test.Derived" } ] },
        { "name": "Rate", "rect": { "pos": [0, -420], "size": [420, 150] },
          "components": [ { "type": "Test.Button", "props": {
            "sprite": "UI/Common#panel",
            "onClick": [ { "target": { "$comp": "/", "type": "Test.EvaluateDialog" }, "method": "OnRateClick" },
                         { "target": { "$node": "/" }, "method": "SetPage", "arg": 2 } ],
            "onValue": [ { "target": { "$node": "/" }, "method": "OnValue" } ] } } ] },
        { "template": "UI/Star", "name": "Extra" } ] } ] })";

// The Glow child lets tests see that a used template brings its children along, not just its root.
const char* kStar =
    R"({ "name": "Star", "components": [ { "type": "Test.StarGroup", "props": { "count": 3 } } ],
  "children": [ { "name": "Glow" } ] })";

class Templates : public ::testing::Test {
 protected:
  Templates() {
    // The source looks into files at each request, so a test can add or replace templates after
    // the fixture is built. An absent path gives nullopt, which counts as missing and not as
    // broken.
    engine::TemplateLibrary::Of(world).SetSource(
        [this](std::string_view path) -> std::optional<std::string> {
          auto it = files.find(std::string(path));
          if (it == files.end()) return std::nullopt;
          return it->second;
        });
    // Only "UI/Common" exists. The prop "UI/Common#panel" passes this check, so the lookup is
    // given the path without the part after "#".
    engine::TemplateLibrary::Of(world).SetAssetLookup(
        [](std::string_view p) { return p == "UI/Common"; });
    files["UI/EvaluateDialog"] = kDialog;
    files["UI/Star"] = kStar;
  }
  engine::TemplateLibrary& lib() { return engine::TemplateLibrary::Of(world); }
  // Declared before world and so destroyed after it: the source callback held by the world's
  // library reads this map through the fixture.
  std::map<std::string, std::string> files;
  engine::testing::World world{{.seed = 7}};
};

}  // namespace

TEST_F(Templates, InstancesGetTheirPropsBeforeAwakeAndReferencesPointIntoThemselves) {
  engine::Object* a = lib().Instantiate("UI/EvaluateDialog");
  engine::Object* b = lib().Instantiate("UI/EvaluateDialog");
  ASSERT_TRUE(a && b);
  auto* da = a->GetComponent<EvaluateDialog>();
  auto* db = b->GetComponent<EvaluateDialog>();
  ASSERT_TRUE(da && db);
  EXPECT_EQ(da->starGroup.Get(), a->Find("Panel/Stars")->GetComponent<StarGroup>());
  EXPECT_EQ(db->starGroup.Get(), b->Find("Panel/Stars")->GetComponent<StarGroup>());
  // Both dialogs come from the same template text, so equal references would mean that one
  // instance points into the other or into something shared.
  EXPECT_NE(da->starGroup, db->starGroup);
  EXPECT_EQ(da->panel.Get(), a->Find("Panel"));
  ASSERT_EQ(da->all.size(), 2u);
  EXPECT_EQ(da->all[1].Get(),
            a->Find("Panel/More")->GetComponent<Derived>());  // a derived type stands in
  EXPECT_TRUE(da->starGroup->awokeWithCount);
  EXPECT_EQ(da->title, "Rate us");
  EXPECT_FLOAT_EQ(da->alpha, 0.5f);
  EXPECT_EQ(da->size, (engine::Vector2{900, 1100}));
  // The last two digits of "#FF000080" are alpha: 0x80 is 128, or about 0.502.
  EXPECT_NEAR(da->tint.a, 128 / 255.0, 1e-6);
  EXPECT_EQ(da->starTemplate.path, "UI/Star");
  // The two numbers of "pos" become x and y; z stays 0.
  EXPECT_EQ(a->Find("Panel")->localPosition(), (engine::Vector3{10, 20, 0}));
  EXPECT_FALSE(a->Find("Panel/More")->activeSelf());
  // the sub-template was inlined, renamed
  ASSERT_NE(a->Find("Panel/Extra/Glow"), nullptr);
  EXPECT_EQ(a->Find("Panel/Extra")->GetComponent<StarGroup>()->count, 3);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(Templates, MethodBindingsCallTheirOwnInstance) {
  engine::Object* a = lib().Instantiate("UI/EvaluateDialog");
  engine::Object* b = lib().Instantiate("UI/EvaluateDialog");
  auto* button = a->Find("Panel/Rate")->GetComponent<Button>();
  // One click runs both bindings: OnRateClick raises clicks, and SetPage gets the 2 stored as
  // "arg" in the template.
  button->onClick.Invoke();
  // This binding has no "arg", so the method receives the event's own value.
  button->onValue.Invoke(42);
  EXPECT_EQ(a->GetComponent<EvaluateDialog>()->clicks, 1);
  EXPECT_EQ(a->GetComponent<EvaluateDialog>()->lastArg, 2);
  EXPECT_EQ(a->GetComponent<EvaluateDialog>()->lastValue, 42);
  EXPECT_EQ(b->GetComponent<EvaluateDialog>()->clicks, 0);
  EXPECT_EQ(button->sprite.resource(), "UI/Common");
  EXPECT_EQ(button->sprite.part(), "panel");
  // A binding to a destroyed target is skipped.
  world.Destroy(a->GetComponent<EvaluateDialog>());
  // Both onClick bindings aim at the dialog just destroyed, so there is nothing left to run. The
  // check is that the call returns normally.
  button->onClick.Invoke();
}

TEST_F(Templates, TemplateRefInstantiatesLater) {
  auto* d = lib().Instantiate("UI/EvaluateDialog")->GetComponent<EvaluateDialog>();
  // The field holds just a path, so the star is built now, under the parent given here.
  engine::Object* star = d->starTemplate.Instantiate(world, &d->object());
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->parent(), &d->object());
  EXPECT_EQ(star->name(), "Star");
}

TEST_F(Templates, ShowArgumentsAreCheckedAgainstTheCall) {
  auto* d = lib().Instantiate("UI/EvaluateDialog")->GetComponent<EvaluateDialog>();
  // Calls by name go through the type record; the component itself is passed to each Call.
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(*d);
  ASSERT_NE(type, nullptr);
  std::string error;
  std::vector<std::any> good{3, std::string("Ann")};
  EXPECT_TRUE(type->Call(*d, "OnUIShowArgs", good, &error));
  EXPECT_EQ(d->shownStars, 3);
  EXPECT_EQ(d->shownName, "Ann");
  std::vector<std::any> literal{1, "Bob"};  // a const char* passes for a string
  EXPECT_TRUE(type->Call(*d, "OnUIShowArgs", literal, &error));
  EXPECT_EQ(d->shownName, "Bob");
  struct Case {
    std::vector<std::any> args;
    std::string message;
  };
  // Three ways to be refused: a wrong type, too few arguments, and a float where an int is due.
  // C++ would convert 3.0f without complaint, but here the types have to match. Messages are
  // compared by part, so the later cases leave out the start.
  for (const Case& c : std::vector<Case>{
           {{std::string("3"), std::string("x")},
            "OnUIShowArgs of 'Test.EvaluateDialog' takes (int, string) but was called with "
            "(string, string)"},
           {{3}, "takes (int, string) but was called with (int)"},
           {{3.0f, std::string("x")}, "called with (float, string)"},
       }) {
    EXPECT_FALSE(type->Call(*d, "OnUIShowArgs", c.args, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_FALSE(type->Call(*d, "Nope", {}, &error));
  EXPECT_NE(error.find("has no method 'Nope'"), std::string::npos);
  // Still the 1 from the "Bob" call: the refused calls were checked before the method ran, so they
  // changed nothing.
  EXPECT_EQ(d->shownStars, 1);
}

TEST_F(Templates, CallHandsBackWhatTheMethodReturned) {
  auto* d = lib().Instantiate("UI/EvaluateDialog")->GetComponent<EvaluateDialog>();
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(*d);
  ASSERT_NE(type, nullptr);
  const engine::MethodInfo* m = type->FindMethod("HasStars");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->result, std::type_index(typeid(bool)));
  // A method without a result is recorded as void, so the type can be asked before calling.
  EXPECT_EQ(type->FindMethod("SetPage")->result, std::type_index(typeid(void)));
  std::any result;
  ASSERT_TRUE(type->Call(*d, "HasStars", {}, nullptr, &result));
  ASSERT_EQ(result.type(), typeid(bool));
  // shownStars is still -1, so HasStars is false. After the call with 2 stars below, the same
  // method gives true.
  EXPECT_FALSE(std::any_cast<bool>(result));
  std::vector<std::any> args{2, std::string("Ann")};
  ASSERT_TRUE(type->Call(*d, "OnUIShowArgs", args, nullptr, &result));
  // result still held the bool of the earlier call, so a void call has to clear it; otherwise the
  // caller would read a stale value.
  EXPECT_FALSE(result.has_value());  // a void method returns nothing
  ASSERT_TRUE(type->Call(*d, "HasStars", {}, nullptr, &result));
  EXPECT_TRUE(std::any_cast<bool>(result));
}

TEST_F(Templates, InvokeByMethodName) {
  auto* d = lib().Instantiate("UI/EvaluateDialog")->GetComponent<EvaluateDialog>();
  // The call is only scheduled, half a second ahead, so it is still pending on the next line.
  // clicks changes once the world has run on.
  d->Invoke("OnRateClick", 0.5f);
  EXPECT_TRUE(d->IsInvoking("OnRateClick"));
  world.RunUntilIdle();
  EXPECT_EQ(d->clicks, 1);
  // Invoke by name has no argument to hand over, so a method that takes one can't be scheduled.
  d->Invoke("OnValue", 0);  // needs a parameter: refused
  d->Invoke("Missing", 0);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no registered method 'Missing'"));
}

TEST_F(Templates, OverridesSetPropsOfAUsedTemplateWithReferencesFromTheWriter) {
  // Overrides are keyed by node path inside the used template, then by component type, then by
  // prop. The empty path is that template's root. References inside them are read from the
  // writer's side: "/" in the button override means Holder, not the root of UI/Rate.
  files["UI/Holder"] = R"({ "name": "Holder", "components": [ { "type": "Test.EvaluateDialog" } ],
    "children": [
      { "name": "Inner", "children": [
        { "template": "UI/Star", "name": "S1", "overrides": { "": { "Test.StarGroup": { "count": 9 } } } } ] },
      { "template": "UI/Star", "name": "S2" },
      { "template": "UI/Rate", "name": "R", "overrides": { "Btn": { "Test.Button": {
          "onClick": [ { "target": { "$comp": "/", "type": "Test.EvaluateDialog" }, "method": "OnRateClick" } ] } } } } ] })";
  files["UI/Rate"] =
      R"({ "name": "Rate", "children": [ { "name": "Btn", "components": [ { "type": "Test.Button" } ] } ] })";
  engine::Object* h = lib().Instantiate("UI/Holder");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Find("Inner/S1")->GetComponent<StarGroup>()->count, 9);
  // S2 uses the same template without overrides and keeps 3, so the 9 given to S1 did not leak
  // into the shared template.
  EXPECT_EQ(h->Find("S2")->GetComponent<StarGroup>()->count, 3);
  h->Find("R/Btn")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(h->GetComponent<EvaluateDialog>()->clicks, 1);
  // The holder used inside yet another template keeps its references straight.
  files["UI/Outer"] =
      R"({ "name": "Outer", "children": [ { "name": "Pad" }, { "template": "UI/Holder" } ] })";
  // Outer has no dialog, and Pad stands before Holder. The "/" written in Holder must still mean
  // Holder, and not the new root or whichever child comes first.
  engine::Object* o = lib().Instantiate("UI/Outer");
  ASSERT_NE(o, nullptr);
  o->Find("Holder/R/Btn")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(o->Find("Holder")->GetComponent<EvaluateDialog>()->clicks, 1);
  EXPECT_EQ(o->Find("Holder/Inner/S1")->GetComponent<StarGroup>()->count, 9);
  // An override for a node that isn't there fails the whole template, even with no props to set.
  files["UI/BadOverride"] =
      R"({ "children": [ { "template": "UI/Star", "overrides": { "Nope": {} } } ] })";
  EXPECT_EQ(lib().Instantiate("UI/BadOverride"), nullptr);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no node 'Nope' in the used template"));
}

TEST_F(Templates, MissingTemplateIsNoneWithoutALogLine) {
  EXPECT_EQ(lib().Instantiate("UI/Nothing"), nullptr);
  // Counts entries of all levels: asking for a template that may not exist must not even warn.
  // Broken content, by contrast, logs an error.
  EXPECT_EQ(world.log().Entries().size(), 0u);
}

TEST_F(Templates, BrokenContentIsLoggedAndGivesNone) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each message is a part of the expected log line. For count, "a whole number" also means one
  // that fits an int: 3000000000 is whole but above 2147483647, so it fails just like 1.5 and
  // 1e20.
  const Case cases[] = {
      {"{ not json", "malformed JSON"},
      {"[1, 2]", "a template is a JSON object"},
      {R"({"name": 5})", "\"name\" must be a string"},
      {R"({"components": [ {"type": "Nope"} ]})", "unknown component type 'Nope'"},
      {R"({"components": [ {"type": "Test.StarGroup", "props": {"cuont": 1}} ]})",
       "has no field 'cuont'"},
      {R"({"components": [ {"type": "Test.StarGroup", "props": {"count": "three"}} ]})",
       "expected a number"},
      {R"({"components": [ {"type": "Test.StarGroup", "props": {"count": 1.5}} ]})",
       "expected a whole number"},
      {R"({"components": [ {"type": "Test.StarGroup", "props": {"count": 1e20}} ]})",
       "expected a whole number"},
      {R"({"components": [ {"type": "Test.StarGroup", "props": {"count": 3000000000}} ]})",
       "expected a whole number"},
      {R"({"components": [ {"type": "Test.EvaluateDialog", "props": {"StarGroup": {"$comp": "Gone"}}} ]})",
       "no node 'Gone'"},
      {R"({"components": [ {"type": "Test.EvaluateDialog", "props": {"StarGroup": {"$comp": "/", "type": "Nope"}}} ]})",
       "unknown component type 'Nope'"},
      {R"({"components": [ {"type": "Test.EvaluateDialog", "props": {"size": [1]}} ]})",
       "expected an array of 2 numbers"},
      {R"({"components": [ {"type": "Test.EvaluateDialog", "props": {"tint": "#12"}} ]})",
       "expected a colour"},
      {R"({"components": [ {"type": "Test.EvaluateDialog", "props": {"starTemplate": "UI/None"}} ]})",
       "no template 'UI/None'"},
      {R"({"components": [ {"type": "Test.Button", "props": {"sprite": "UI/Missing#x"}} ]})",
       "no asset 'UI/Missing#x'"},
      {R"({"components": [ {"type": "Test.Button", "props": {"onClick": [ {"target": {"$node": "/"}, "method": "OnRateClick"} ]}} ]})",
       "no component of the target node has a method 'OnRateClick'"},
      {R"({"components": [ {"type": "Test.EvaluateDialog"}, {"type": "Test.Button", "props": {"onClick": [ {"target": {"$node": "/"}, "method": "OnValue"} ]}} ]})",
       "OnValue of 'Test.EvaluateDialog' takes (int) but the event gives ()"},
      {R"({"components": [ {"type": "Test.EvaluateDialog"}, {"type": "Test.Button", "props": {"onClick": [ {"target": {"$node": "/"}, "method": "SetPage", "arg": 1e20} ]}} ]})",
       "doesn't fit its parameter (int)"},
      {R"({"layer": 40})", "\"layer\" must be a whole number from 0 to 31"},
      {R"({"children": [ {"template": "UI/Loop"} ]})", "includes itself"},
      {R"({"children": {"name": "x"}})", "\"children\" must be an array"},
  };
  // Uses itself, so expanding it would never end; the last but one case gets here through its
  // child.
  files["UI/Loop"] = R"({"children": [ {"template": "UI/Loop"} ]})";
  for (const Case& c : cases) {
    // Without clearing, a message left by an earlier case could satisfy the check of this one.
    world.log().Clear();
    files["UI/Broken"] = c.json;
    // Every case reuses the name "UI/Broken", so a result kept from the previous text must not
    // answer for the new one.
    lib().ClearCache();
    EXPECT_EQ(lib().Instantiate("UI/Broken"), nullptr) << c.json;
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, c.message)) << c.json;
  }
  // No case may leave a half-built object in the world.
  EXPECT_EQ(world.RootObjects().size(), 0u);
}

TEST_F(Templates, AComponentReferenceToAnAbsentTypeFailsTheInstanceNotTheProcess) {
  // The node has components, but none that is a StarGroup: found out when instantiating.
  files["UI/Wrong"] = R"({ "components": [ { "type": "Test.EvaluateDialog",
      "props": { "StarGroup": { "$comp": "B" } } } ],
      "children": [ { "name": "B", "components": [ { "type": "Test.Button" } ] } ] })";
  // Unlike the bad paths above, the node B exists; it just holds a Button instead of a StarGroup.
  // The caller gets null and an error in the log.
  EXPECT_EQ(lib().Instantiate("UI/Wrong"), nullptr);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "missing or of another type"));
  // The world takes one step before the roots are counted, and by then nothing of the failed
  // instance may remain.
  world.Step();
  EXPECT_EQ(world.RootObjects().size(), 0u);
}

TEST_F(Templates, DeepNestingIsRefused) {
  std::string deep;
  // Opens 100 levels and closes them all again below. The text is valid JSON, so the refusal is
  // about depth and not about syntax.
  for (int i = 0; i < 100; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < 100; ++i) deep += "]}";
  files["UI/Deep"] = deep;
  EXPECT_EQ(lib().Instantiate("UI/Deep"), nullptr);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "nest deeper"));
}

TEST(Scenes, LoadByNameReplacesTheSceneKeepsPersistentObjectsAndNotifies) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  auto dir =
      std::filesystem::temp_directory_path() / ("tristack-scenes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Main.scene.json") << R"({"name": "Main", "roots": [
      {"name": "Camera", "position": [0, 0, -10], "components": [ {"type": "Camera", "props": {"orthographicSize": 9.6}} ]},
      {"name": "Board", "components": [ {"type": "Test.StarGroup", "props": {"count": 2}} ]} ]})";
  std::ofstream(dir / "Bad.scene.json") << R"({"roots": [ {"components": [ {"type": "Nope"} ]} ]})";
  engine::testing::World world{{.resourcesDir = dir.string()}};
  // A Ref turns empty when its object is destroyed, so it can be tested after the load, where a
  // plain pointer would dangle.
  engine::Ref<engine::Object> old(world.CreateObject("Old"));
  engine::Ref<engine::Object> kept(world.CreateObject("Kept"));
  world.KeepAcrossLoads(kept.Get());
  std::vector<std::string> loaded;
  auto sub = world.OnSceneLoaded([&](const engine::Scene& s) { loaded.push_back(s.name); });
  ASSERT_TRUE(world.LoadScene("Main"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
  EXPECT_EQ(world.activeScene().name, "Main");
  // Asks for the roots of the loaded scene only: Camera and Board. Kept survived the load but
  // doesn't count among them.
  auto roots = world.RootObjects(world.activeScene().id);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->localPosition(), (engine::Vector3{0, 0, -10}));
  ASSERT_NE(world.mainCamera(), nullptr);
  EXPECT_FLOAT_EQ(world.mainCamera()->orthographicSize, 9.6f);
  EXPECT_EQ(world.FindObjectOfType<StarGroup>()->count, 2);
  // One scene has broken content and one has no file; both just return false. The checks below
  // show that the active scene stays and that the loaded callback isn't called.
  EXPECT_FALSE(world.LoadScene("Bad"));
  EXPECT_FALSE(world.LoadScene("Missing"));
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "unknown component type 'Nope'"));
  EXPECT_EQ(world.activeScene().name, "Main");  // a failed load leaves the scene as it was
  EXPECT_EQ(loaded.size(), 1u);
  bool done = false, result = false;
  world.LoadSceneAsync("Main", [&](bool ok) {
    done = true;
    result = ok;
  });
  // The callback must not run inside LoadSceneAsync itself; it comes with the next step. Code
  // after the call can rely on that order.
  EXPECT_FALSE(done);
  world.Step();
  EXPECT_TRUE(done && result);
  // Loading the scene that is already active is a full load and notifies again.
  EXPECT_EQ(loaded.size(), 2u);
  std::filesystem::remove_all(dir);
}

TEST(TemplateLint, ReportsEveryBrokenTemplateUnderAFolder) {
  auto dir =
      std::filesystem::temp_directory_path() / ("tristack-lint-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "UI");
  std::ofstream(dir / "UI" / "Good.tmpl.json")
      << R"({"name": "Good", "components": [ {"type": "Test.StarGroup"} ]})";
  std::ofstream(dir / "UI" / "Bad.tmpl.json")
      << R"({"components": [ {"type": "Test.StarGroup", "props": {"x": 1}} ]})";
  std::ofstream(dir / "Other.json") << "{}";
  engine::testing::World world{{.resourcesDir = dir.string()}};
  auto problems = engine::LintTemplates(world, dir);
  ASSERT_EQ(problems.size(), 1u);
  // Problems carry the logical path, relative to the folder and without ".tmpl.json", as used when
  // loading a template.
  EXPECT_EQ(problems[0].path, "UI/Bad");
  EXPECT_NE(problems[0].message.find("has no field 'x'"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// L0 has 11 nodes, its root and ten children. Each further level is ten times the one below plus a
// root: 111, 1111, then 11111 for L3. L4 would already reach 111111, above the limit of 100000,
// though every file lists just ten children.
TEST_F(Templates, ExponentialSubTemplateExpansionIsRefused) {
  // Each level uses the one below ten times: 10^6 nodes at level 6.
  for (int level = 0; level <= 6; ++level) {
    std::string s = R"({"children": [)";
    for (int i = 0; i < 10; ++i)
      s += std::string(i ? "," : "") +
           (level ? R"({"template": "L)" + std::to_string(level - 1) + R"("})" : "{}");
    files["L" + std::to_string(level)] = s + "]}";
  }
  // L3 stays below the limit, which shows that repeated use is allowed and only the total size is
  // refused.
  EXPECT_NE(lib().Get("L3"), nullptr);
  EXPECT_EQ(lib().Get("L6"), nullptr);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "more than 100000 nodes"));
}

TEST(TemplateFiles, TheDefaultSourceReadsTheResourcesFolderIgnoringCaseWithAWarning) {
  auto dir =
      std::filesystem::temp_directory_path() / ("tristack-tmpl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "UI");
  std::ofstream(dir / "UI" / "AlphaBg.tmpl.json") << R"({"name": "AlphaBg"})";
  engine::testing::World world{{.resourcesDir = dir.string()}};
  auto& lib = engine::TemplateLibrary::Of(world);
  EXPECT_TRUE(lib.Exists("UI/AlphaBg"));
  ASSERT_NE(lib.Instantiate("UI/AlphaBg"), nullptr);
  // The file is spelled AlphaBg. The other spelling still gives an instance, but the warning names
  // it, since the same path would fail where case matters.
  ASSERT_NE(lib.Instantiate("UI/AlphaBG"), nullptr);
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "AlphaBG"));
  EXPECT_EQ(lib.Instantiate("UI/../../etc/passwd"), nullptr);
  EXPECT_FALSE(lib.Exists("UI/None"));
  std::filesystem::remove_all(dir);
}

TEST_F(Templates, MutatedTemplatesNeverCrash) {
  // Seeded byte edits of a real template: each result prepares or is refused, nothing else.
  engine::Random rng(11);
  const std::string base = kDialog;
  int prepared = 0;
  const char alphabet[] = "{}[]\",:0123456789.-eE/$ abcnodetrufls";
  for (int i = 0; i < 400; ++i) {
    std::string text = base;
    // Edits pile up on one copy of the text, so a later one can hit what an earlier one changed.
    // Each round starts from base again.
    for (int edits = rng.Range(1, 4); edits > 0; --edits) {
      // The size is read anew for each edit because erasing and inserting change it. Writing to
      // text[at] needs a real index, so this counts on Range leaving out its upper bound.
      size_t at = static_cast<size_t>(rng.Range(0, static_cast<int>(text.size())));
      switch (rng.Range(0, 3)) {
        case 0:
          // Near the end fewer characters may be left than asked for; erase then stops at the end
          // of the string.
          text.erase(at, static_cast<size_t>(rng.Range(1, 8)));
          break;
        case 1:
          // sizeof counts the closing zero of the array too; the - 1 leaves it out of the choice.
          text.insert(at, 1, alphabet[rng.Range(0, sizeof(alphabet) - 1)]);
          break;
        default:
          text[at] = alphabet[rng.Range(0, sizeof(alphabet) - 1)];
          break;
      }
    }
    if (auto p = lib().PrepareText(text, "Mutated")) {
      ++prepared;
      // A text that prepares can still fail here, for example when a reference finds no component
      // of its type, so null is accepted. Instances are destroyed at once to keep 400 rounds from
      // filling the world.
      if (engine::Object* o = lib().Instantiate(*p, nullptr)) world.Destroy(o);
    }
  }
  world.Step();
  // Both bounds guard the test itself: if every text were refused, instantiating would go
  // untested, and if every one passed, the edits would be too mild to reach the error paths.
  EXPECT_GT(prepared, 0);
  EXPECT_LT(prepared, 400);
}
