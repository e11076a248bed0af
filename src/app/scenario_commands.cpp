/*
 * Carries out single lines of a scenario against a running session. RunCommand finds the line's
 * first word in kCommands, checks the number of words and calls the handler, which acts on the
 * session's engine or on the session itself. A handler reports failure by throwing, so a plain
 * return means the line succeeded. Most input commands only change state, and the game sees it
 * when a later frames, wait or until runs frames.
 */
#include "app/scenario_commands.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/scenario_levels.h"
#include "app/scenario_line.h"
#include "app/scenario_session.h"
#include "app/scenario_show.h"
#include "platform/engine.h"
#include "platform/services/gamepad_controls.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"

namespace contrail::scenario {
namespace {

// For commands whose last argument is free text with spaces in it.
constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();
constexpr double kDefaultUntilSeconds = 120;
constexpr std::string_view kPrefUsage = "pref KEY int|float|text VALUE";

struct Command {
  std::string_view name;
  std::string_view usage;
  // Counting the command's own word.
  std::size_t minWords;
  std::size_t maxWords;
  // Called after the word count has been checked, so a handler may read words up to minWords
  // without asking; those beyond it need a look at the line's size.
  void (*run)(Session&, const Line&);
};

// Rounds to the nearest frame, halves upward: at 50 frames a second, 0.25 s is 12.5 frames and
// runs 13.
std::int64_t FramesFor(double seconds) { return std::llround(seconds * Session::kFramesPerSecond); }

// Runs frames until `done` holds or the game quits; whether `done` held.
template <class Done>
bool RunFrames(Session& session, std::int64_t count, Done done) {
  // The condition is asked after each frame, never before the first, so a count of 0 gives false
  // even if it already holds. A quit ends the loop early and also gives false, which callers that
  // care must tell from running out of frames.
  for (std::int64_t i = 0; i < count && !session.quitRequested(); ++i) {
    session.RunFrame();
    if (done()) return true;
  }
  return false;
}

World& WorldOf(Session& session) { return session.engine().world; }

void DeviceFresh(Session& session, const Line& line) {
  if (line.word(1) != "fresh") FailUsage("device fresh");
  session.ClearDevice();
}

void Pref(Session& session, const Line& line) {
  PreferenceStore& prefs = session.engine().prefs;
  const std::string& key = line.word(1);
  const std::string& kind = line.word(2);
  // The setters' results are not looked at; a refusal is noticed by the error count having changed
  // once the value is set.
  const std::int64_t errorsBefore = session.errorLines();
  if (kind == "text") {
    // Takes the rest of the line as one value, so "pref name text Red Baron" stores "Red Baron".
    prefs.SetString(key, std::string(line.RestAfter(2)));
  } else if (kind == "int" || kind == "float") {
    // The table cannot limit the words because text may have many, so the numeric kinds check for
    // exactly one value here.
    if (line.size() != 4) FailUsage(kPrefUsage);
    if (kind == "int")
      prefs.SetInt(key, ParseInt(line.word(3)));
    else
      prefs.SetFloat(key, ParseFloat(line.word(3)));
  } else {
    throw ScenarioError("unknown kind \"" + kind + "\" (int, float or text)");
  }
  if (session.errorLines() != errorsBefore) throw ScenarioError("pref " + key + " refused");
}

void Unpref(Session& session, const Line& line) { session.engine().prefs.DeleteKey(line.word(1)); }

void SetDate(Session& session, const Line& line) { session.FixDate(ParseDate(line.word(1))); }

void Setting(Session& session, const Line& line) {
  if (!session.SetSetting(line.word(1), std::string(line.RestAfter(1))))
    throw ScenarioError("unknown setting \"" + line.word(1) + "\"");
}

void Boot(Session& session, const Line& line) {
  // A bare "boot" starts build index 0; a word after it is passed on as the scene's name.
  if (line.size() == 1) {
    if (!WorldOf(session).BootScene(0)) throw ScenarioError("no scene with build index 0");
  } else if (!WorldOf(session).BootScene(line.word(1))) {
    throw ScenarioError("unknown scene \"" + line.word(1) + "\"");
  }
}

// As many frames as the longest wait: a typo of a few extra digits must not
// keep a test machine busy for days.
constexpr std::int64_t kMaxFrames =
    static_cast<std::int64_t>(kMaxSeconds) * Session::kFramesPerSecond;

void Frames(Session& session, const Line& line) {
  const std::int64_t count = ParseCount(line.word(1));
  if (count > kMaxFrames)
    throw ScenarioError("frames " + line.word(1) + " is more than " + std::to_string(kMaxFrames));
  RunFrames(session, count, [] { return false; });
}

void Wait(Session& session, const Line& line) {
  RunFrames(session, FramesFor(ParseSeconds(line.word(1))), [] { return false; });
}

void Until(Session& session, const Line& line) {
  std::string_view text = line.RestAfter(0);
  double limit = kDefaultUntilSeconds;
  const std::string& last = line.word(line.size() - 1);
  // A number at the end is the time limit only if some text comes before it, so "until 5" waits
  // for the text "5". In "until level done 30" the limit becomes 30, the "30" is cut off, and
  // trimming the space left behind gives "level done".
  if (line.size() > 2 && IsPlainDecimal(last)) {
    limit = ParseSeconds(last);
    text.remove_suffix(last.size());
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
  }
  // Set before the first frame runs, so text that appears during that frame is seen.
  session.Watch(std::string(text));
  // Running out of frames is an error, but a game that quits while waiting is not: the command
  // then returns as if it had succeeded.
  if (!RunFrames(session, FramesFor(limit), [&] { return session.WatchSeen(); }) &&
      !session.quitRequested())
    throw ScenarioError("until \"" + std::string(text) + "\" timed out after " +
                        SecondsText(limit) + " s");
}

void Click(Session& session, const Line& line) {
  switch (ClickButton(WorldOf(session), line.word(1), IndexAt(line, 2))) {
    case ClickResult::Clicked:
      return;
    case ClickResult::NoButton:
      throw ScenarioError("no button " + line.word(1));
    case ClickResult::NotPressable:
      throw ScenarioError("button " + line.word(1) + " is not pressable");
  }
}

PointerTarget& ActivePointerTarget(Session& session, const Line& line) {
  // The target is looked up anew by each command, so "up" acts on whatever bears the name at that
  // moment, which need not be what "down" pressed.
  PointerTarget* target = FindPointerTarget(WorldOf(session), line.word(1), IndexAt(line, 2));
  if (!target) throw ScenarioError("no button " + line.word(1));
  return *target;
}

void Down(Session& session, const Line& line) { ActivePointerTarget(session, line).PointerDown(); }
void Up(Session& session, const Line& line) { ActivePointerTarget(session, line).PointerUp(); }

void Hold(Session& session, const Line& line) {
  // An earlier tap of the same button may still have its release waiting. Left in place, it would
  // let go of the held button after the next frame.
  session.CancelButtonRelease(line.word(1));
  session.engine().input.SetButton(line.word(1), true);
}

void Release(Session& session, const Line& line) {
  // The button goes up now, so a release still waiting from a tap has nothing left to do and could
  // only cut short a later press.
  session.CancelButtonRelease(line.word(1));
  session.engine().input.SetButton(line.word(1), false);
}

void Tap(Session& session, const Line& line) {
  // The button stays down until a frame has run, since a press and release with no frame between
  // them would leave the game nothing to see.
  session.engine().input.SetButton(line.word(1), true);
  session.ReleaseButtonAfterNextFrame(line.word(1));
}

// Keys go through the player's bindings, as the window's do.
void Key(Session& session, const Line& line) {
  session.PressKey(line.word(1), true);
  session.ReleaseKeyAfterNextFrame(line.word(1));
}

void KeyDown(Session& session, const Line& line) {
  // As with hold: a release left over from "key" would otherwise end this press after one frame.
  session.CancelKeyRelease(line.word(1));
  session.PressKey(line.word(1), true);
}

void KeyUp(Session& session, const Line& line) {
  session.CancelKeyRelease(line.word(1));
  session.PressKey(line.word(1), false);
}

PadButton PadButtonOf(const Line& line) {
  // An unknown name stops the command before any button changes, and the message lists the names
  // to choose from.
  const std::optional<PadButton> button = PadButtonNamed(line.word(1));
  if (!button)
    throw ScenarioError("unknown controller button \"" + line.word(1) +
                        "\" (A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, "
                        "Left, Right)");
  return *button;
}

// A controller's buttons and stick, through the same controller code as the window's.
void Pad(Session& session, const Line& line) {
  session.PressPad(PadButtonOf(line), true);
  session.ReleasePadAfterNextFrame(PadButtonOf(line));
}
void PadDown(Session& session, const Line& line) { session.PressPad(PadButtonOf(line), true); }
void PadUp(Session& session, const Line& line) { session.PressPad(PadButtonOf(line), false); }

void PadStick(Session& session, const Line& line) {
  Engine& engine = session.engine();
  // Controllers report down as positive; the command takes up as positive, as `stick` does.
  engine.gamepad.Axis(engine.input, PadAxis::LeftX, ParseFloat(line.word(1)));
  engine.gamepad.Axis(engine.input, PadAxis::LeftY, -ParseFloat(line.word(2)));
}

void Stick(Session& session, const Line& line) {
  // Both numbers are parsed before the stick moves, so a bad Y leaves it where it was.
  MoveStick(WorldOf(session), session.engine().input,
            {ParseFloat(line.word(1)), ParseFloat(line.word(2))});
}

void Serve(Session& session, const Line& line) {
  // A relative folder is taken from the scenario's base folder, while an absolute one replaces it,
  // as path joining does. The rest of the line is used whole, so the name may contain spaces.
  session.Serve(session.baseFolder() / std::string(line.RestAfter(0)));
}

void Restart(Session& session, const Line&) { session.Restart(); }

// The word limits include the command itself: "click NAME [K]" has 2 to 3. "setting" asks for only
// 2, so its value may be left out and is then empty text.
constexpr Command kCommands[] = {
    {"device", "device fresh", 2, 2, DeviceFresh},
    {"pref", kPrefUsage, 3, kAnyLength, Pref},
    {"unpref", "unpref KEY", 2, 2, Unpref},
    {"levels", "levels open N", 3, 3, OpenLevels},
    {"date", "date YYYY-MM-DD", 2, 2, SetDate},
    {"setting", "setting NAME VALUE", 2, kAnyLength, Setting},
    {"boot", "boot [SCENE]", 1, 2, Boot},
    {"frames", "frames N", 2, 2, Frames},
    {"wait", "wait SECONDS", 2, 2, Wait},
    {"until", "until TEXT [SECONDS]", 2, kAnyLength, Until},
    {"click", "click NAME [K]", 2, 3, Click},
    {"down", "down NAME [K]", 2, 3, Down},
    {"up", "up NAME [K]", 2, 3, Up},
    {"hold", "hold BUTTON", 2, 2, Hold},
    {"release", "release BUTTON", 2, 2, Release},
    {"tap", "tap BUTTON", 2, 2, Tap},
    {"key", "key KEY", 2, 2, Key},
    {"keydown", "keydown KEY", 2, 2, KeyDown},
    {"keyup", "keyup KEY", 2, 2, KeyUp},
    {"stick", "stick X Y", 3, 3, Stick},
    {"pad", "pad BUTTON", 2, 2, Pad},
    {"paddown", "paddown BUTTON", 2, 2, PadDown},
    {"padup", "padup BUTTON", 2, 2, PadUp},
    {"padstick", "padstick X Y", 3, 3, PadStick},
    {"show", kShowUsage, 2, 4, Show},
    {"serve", "serve DIR", 2, kAnyLength, Serve},
    {"restart", "restart", 1, 1, Restart},
};

}  // namespace

void RunCommand(Session& session, const Line& line) {
  for (const Command& command : kCommands) {
    // Names must match exactly, including case, and the first matching row is used, so a second
    // row with the same name would not be reached.
    if (command.name != line.word(0)) continue;
    // Checked before the handler runs, so a line with too few or too many words changes nothing in
    // the session.
    if (line.size() < command.minWords || line.size() > command.maxWords) FailUsage(command.usage);
    command.run(session, line);
    return;
  }
  throw ScenarioError("unknown command \"" + line.word(0) + "\"");
}

}  // namespace contrail::scenario
