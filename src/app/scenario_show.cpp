/*
 * Answers one `show` line by looking something up in the running engine and printing it. Show
 * chooses the branch by word 1, and the helpers above it check the word count, find the object and
 * format its state. Word 0 is the command itself, so NAME is word 2 and the optional K is word 3.
 * A name that matches nothing throws ScenarioError before anything is printed.
 */
#include "app/scenario_show.h"

#include <string>
#include <string_view>

#include "app/scenario_line.h"
#include "app/scenario_pose.h"
#include "app/scenario_session.h"
#include "platform/engine.h"
#include "platform/storage/float_text.h"
#include "platform/ui/widget_layout.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"

namespace contrail::scenario {
namespace {

void Prefs(Session& session) {
  const PreferenceStore& prefs = session.engine().prefs;
  for (const std::string& key : prefs.Keys())
    session.Print("pref: " + key + " = " + prefs.DescribeValue(key));
}

// The K-th object named NAME (inactive ones too) carrying a T.
template <class T>
T& Carrier(Session& session, const Line& line, std::string_view what) {
  if (line.size() < 3) FailUsage("show " + line.word(1) + " NAME [K]");
  const std::int64_t index = IndexAt(line, 3);
  // The filter accepts only objects that have a T, which is why the component can be dereferenced
  // below without a second null check.
  SceneObject* object = FindObject(session.engine().world, line.word(2), index,
                                   [](SceneObject& o) { return o.GetComponent<T>() != nullptr; });
  if (!object) throw ScenarioError("no object " + line.word(2) + " with " + std::string(what));
  return *object->GetComponent<T>();
}

void Active(Session& session, const Line& line) {
  if (line.size() < 3) FailUsage("show active NAME [K]");
  const std::int64_t index = IndexAt(line, 3);
  // Unlike Carrier this search has no component filter, so the same NAME and K may mean another
  // object here than in `show text`.
  const SceneObject* object = FindObject(session.engine().world, line.word(2), index);
  if (!object) throw ScenarioError("no object " + line.word(2));
  session.Print("active: " + line.word(2) + " = " +
                (object->activeInHierarchy() ? "true" : "false"));
}

// Where the K-th object named NAME lies on the 1280 x 720 screen, by its authored rect.
void ScreenRect(Session& session, const Line& line) {
  if (line.size() < 3) FailUsage("show rect NAME [K]");
  const SceneObject* object = FindObject(session.engine().world, line.word(2), IndexAt(line, 3));
  if (!object) throw ScenarioError("no object " + line.word(2));
  // An object without a screen rect is a valid answer, "none"; only a missing object is an error.
  const std::optional<Rect> at = ScreenRectOf(*object);
  session.Print("rect: " + line.word(2) + " = " +
                (at ? FloatText(at->x) + " " + FloatText(at->y) + " " + FloatText(at->width) + " " +
                          FloatText(at->height)
                    : "none"));
}

void Scene(Session& session) {
  const World& world = session.engine().world;
  // The index is printed only beside a name, so a world with no active scene never shows a number.
  if (world.activeSceneName().empty())
    session.Print("scene: none");
  else
    session.Print("scene: " + world.activeSceneName() + " " +
                  std::to_string(world.activeSceneIndex()));
}

void Time(Session& session) {
  const Clock& clock = session.engine().world.clock;
  session.Print("time: scale=" + FloatText(clock.timeScale) +
                " game=" + SecondsText(clock.gameTime) + " real=" + SecondsText(clock.realTime));
}

void Tree(Session& session) {
  // Two spaces per level: an object at depth 3 is printed after six spaces.
  ForEachObject(session.engine().world, [&](SceneObject& object, int depth) {
    session.Print("tree: " + std::string(2 * static_cast<std::size_t>(depth), ' ') + object.name() +
                  (object.activeInHierarchy() ? "" : " (inactive)"));
  });
}

// Answers that take no argument beyond their own name.
void Plain(Session& session, const Line& line, void (*answer)(Session&)) {
  // Exactly two words are taken, so `show time now`, with three, fails instead of having its last
  // word ignored.
  if (line.size() != 2) FailUsage("show " + line.word(1));
  answer(session);
}

}  // namespace

void Show(Session& session, const Line& line) {
  const std::string& what = line.word(1);
  if (what == "text") {
    const auto& label = Carrier<TextLabel>(session, line, "a text label");
    session.Print("text: " + line.word(2) + " = \"" + label.text + "\"");
  } else if (what == "fill") {
    const auto& image = Carrier<Image>(session, line, "an image");
    session.Print("fill: " + line.word(2) + " = " + FloatText(image.fillAmount));
  } else if (what == "picture") {
    const auto& image = Carrier<RawImage>(session, line, "a raw image");
    // A raw image may hold no texture, so the pointer is tested before its name and size are read.
    const Texture* texture = image.texture.get();
    session.Print("picture: " + line.word(2) + " = " +
                  (texture ? texture->name + " " + std::to_string(texture->width) + "x" +
                                 std::to_string(texture->height)
                           : "none"));
  } else if (what == "active") {
    Active(session, line);
  } else if (what == "pose") {
    ShowPose(session, line);
  } else if (what == "rect") {
    ScreenRect(session, line);
  } else if (what == "prefs") {
    Plain(session, line, Prefs);
  } else if (what == "scene") {
    Plain(session, line, Scene);
  } else if (what == "time") {
    Plain(session, line, Time);
  } else if (what == "tree") {
    Plain(session, line, Tree);
  } else if (what == "datadir") {
    // The lambda captures nothing, so it converts to the plain function pointer that Plain takes.
    Plain(session, line, [](Session& s) { s.Print("datadir: " + s.dataFolder().string()); });
  } else {
    // An unknown word gets the whole list of kinds, while a known one with too few words gets its
    // own short usage from the helpers above.
    FailUsage(kShowUsage);
  }
}

}  // namespace contrail::scenario
