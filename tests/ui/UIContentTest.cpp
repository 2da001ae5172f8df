// UI trees loaded from content: layout before Start, bindings with typed arguments, fonts and
// enumerations by name, copies that keep their bindings inside the copy, and clear errors.
#include "UITestKit.h"
#include "platform/core/ContentError.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace nr::test {
namespace {

// Scenes are built from JSON, either a data file through Load or a string through LoadText, and
// then checked by path lookup, taps and the log of a Recorder on the object "Hub". The type
// registry has to be filled before the first load, since the loader finds components, fields and
// bound methods by name through it. Loading uses the base fixture's scene and resources, so taps
// and frames work on loaded trees just as on trees built in code. The inherited canvas is
// destroyed first, and its pointer is not reset, so tests here look objects up by path.
class UIContentTest : public UITest {
 protected:
  UIContentTest() {
    RegisterUITypes(types);
    // Recorder is a test type that RegisterUITypes can't know, and without this the JSON type name
    // "Recorder" would not resolve.
    types.Add<Recorder>();
    scene().Destroy(canvas);  // the fixture's own canvas is not wanted here
    Frame();
  }
  void Load(const std::string& relative) {
    SceneJsonLoader(scene(), types, rt.resources()).LoadFile(std::string(NR_TEST_DATA_DIR) + "/" + relative);
  }
  void LoadText(const std::string& json) {
    // The second argument stands in for a file name, and the error test looks for it in the
    // messages.
    SceneJsonLoader(scene(), types, rt.resources()).LoadDocument(Json::parse(json), "inline.json");
  }
  // The loaded document must contain an object "Hub" with a Recorder; the result is dereferenced
  // without a check.
  Recorder& hub() { return *scene().FindByPath("Hub")->GetComponent<Recorder>(); }

  TypeRegistry types;
};

TEST_F(UIContentTest, AMenuLoadsLaidOutWithItsFontsAndBindings) {
  Load("ui/menu.json");
  GameObject* resume = scene().FindByPath("Canvas/Pause/Resume");
  ASSERT_NE(resume, nullptr);
  // No frame has run since Load, so these positions have to be right from loading alone.
  EXPECT_NEAR(resume->transform().position().x, 640, 1e-3);
  EXPECT_NEAR(resume->transform().position().y, 40, 1e-3);

  auto* label = scene().FindByPath("Canvas/Pause/Resume/Label")->GetComponent<Text>();
  ASSERT_NE(label->font, nullptr);
  EXPECT_EQ(label->font->name, "Sickamore");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  auto* image = resume->GetComponent<Image>();
  EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);

  Tap({640, 70});
  // The bindings run in their declared order. Three of them write to the log, and the fourth
  // targets Canvas/Pause, so its effect shows in the next line instead.
  EXPECT_EQ(hub().log, (std::vector<std::string>{"Index 2", "Value 1", "Named resume"}));
  EXPECT_FALSE(scene().FindByPath("Canvas/Pause")->activeSelf());

  // The bindings are written back as they were declared.
  const Button& button = *resume->GetComponent<Button>();
  const Json written = button.GetType().FindField("onClick")->write(button);
  // The log prints a float 1 as "1", so the number alone doesn't tell its type; argType has to
  // survive writing for the argument to load as a float again.
  EXPECT_EQ(written[1]["argType"], "float");
  EXPECT_EQ(written[3]["target"], "Canvas/Pause");
}

TEST_F(UIContentTest, ACopyBindsToTheCopiedTargets) {
  Load("ui/menu.json");
  GameObject* pause = scene().FindByPath("Canvas/Pause");
  GameObject* copy = scene().Instantiate(*pause, &scene().FindByPath("Canvas")->transform());
  copy->SetName("Pause2");
  // The message goes straight to the copy's button, so no hit test has to choose between it and
  // the original.
  copy->FindChild("Resume")->SendMessage("Click");
  EXPECT_FALSE(copy->activeSelf()) << "the copy's button hides the copy";
  EXPECT_TRUE(pause->activeSelf());
  // Hub lies outside the copied Pause branch, so the copy's three logging bindings still reach the
  // original recorder.
  EXPECT_EQ(hub().log.size(), 3u) << "targets outside the copy stay the same";
}

TEST_F(UIContentTest, BadUIContentIsOneErrorNamingTheFileAndField) {
  struct Case {
    const char* fields;
    const char* expect;
  };
  // Each entry is wrong in one way, and expect is a word the message must contain: the missing
  // key, the unknown target, the argType or type that doesn't match, or the list that was needed.
  const Case cases[] = {
      {R"({"onClick": [{"target": "Hub"}]})", "method"},
      {R"({"onClick": [{"target": "Nowhere", "method": "Index"}]})", "Nowhere"},
      {R"({"onClick": [{"method": "Index"}]})", "target"},
      {R"({"onClick": [{"target": "Hub", "method": "Index", "arg": 1, "argType": "colour"}]})", "argType"},
      {R"({"onClick": [{"target": "Hub", "method": "Index", "arg": "x", "argType": "int"}]})", "int"},
      {R"({"onClick": {"target": "Hub"}})", "list"},
  };
  for (const Case& c : cases) {
    // Hub is part of the document, so the entries that target it fail for their own mistake and
    // not for a missing object.
    const std::string doc = std::string(R"({"objects": [{"name": "Hub", "components": [{"type": "Recorder"}]},
      {"name": "B", "components": [{"type": "Button", "fields": )") + c.fields + "}]}]}";
    try {
      LoadText(doc);
      // This is reached only when nothing was thrown, and it lets the loop go on to the remaining
      // cases.
      ADD_FAILURE() << "accepted " << c.fields;
    } catch (const ContentError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("inline.json"), std::string::npos) << msg;
      EXPECT_NE(msg.find("onClick"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
  try {
    LoadText(R"({"objects": [{"name": "I", "components": [{"type": "Image", "fields": {"fillMethod": "Spiral"}}]}]})");
    ADD_FAILURE() << "accepted an unknown fill method";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Radial360"), std::string::npos) << "the message lists the choices";
  }
}

}  // namespace
}  // namespace nr::test
