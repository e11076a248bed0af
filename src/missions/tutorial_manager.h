#pragma once
// The tutorial level: seven lessons, one after the other — start the engine,
// steer with the joystick, fly the rings, start the chase assist against the
// balloons, fire, destroy a moving plane, destroy a ground target. Each lesson
// pauses the game, types its message and shows only the control it is about;
// it ends when the player has done what it asks. The on-screen controls call
// the public operations below; the lessons wait on the flags they set. Flags
// latch, so a goal reached early ends its lesson as soon as it comes.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class Image;
class ScrollBar;
class TextLabel;

class tutorialManager : public Component {
 public:
  static constexpr const char* kMarker = "Logic";
  static constexpr int kLessons = 7;

  std::vector<Ref<SceneObject>> Planes;  // indexed like "selectedTruck"
  Ref<SceneObject> plane;
  Ref<SceneObject> PlayerPos;
  std::vector<Ref<SceneObject>> AllButtons;
  Ref<SceneObject> ignationButton;
  Ref<SceneObject> JoyStick;
  Ref<SceneObject> PointerHandV;
  Ref<SceneObject> PointerHandH;
  Ref<SceneObject> ChaseButton;
  Ref<SceneObject> ChaseButPointer;
  Ref<SceneObject> fireButton;
  Ref<SceneObject> fireButPointer;
  Ref<SceneObject> Rings;
  Ref<SceneObject> TutorialEnemy;
  Ref<SceneObject> MovingPlaneTarget;
  Ref<SceneObject> GroundTarget;
  Ref<SceneObject> Base;
  Ref<Image> BaseHBar;
  std::vector<std::string> tutorials;  // the seven lesson messages
  Ref<SceneObject> tutorialPanel;
  Ref<TextLabel> tutorialtext;
  std::vector<std::string> ObjString;
  Ref<SceneObject> ObjectivePanel;
  Ref<TextLabel> ObjText;

  bool joyStickmovebool = false;
  bool joyStickpointerbool = false;
  bool joybool = false;
  bool IgniteBool = false;
  bool ChaseBool = false;
  bool fireBool = false;
  bool RingsBool = false;
  bool BalloonBool = false;
  bool MovingPlaneBool = false;
  bool GroundTargetBool = false;

  // Kept for the scene's layout; no operation reads them.
  Ref<SceneObject> InnerStick, Wave1, Wave2, SQL, ACarrier, Canvas;
  Ref<ScrollBar> scrollbar;
  std::vector<bool> TaskBool;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // Bound to the on-screen controls and the panels' buttons.
  void IgnitePlane();
  void joymove();
  void joypointerup();
  void CahseUp();
  void firepointerup();
  void okeytutorial();
  void ShowObj(int num);
  void okeyObj();
  void tutorial(int i);
  Sequence PrintText(std::string str, Ref<TextLabel> text1);

  Sequence waitandStart();
  Sequence tutorialCoRoutine();

  int lesson() const { return lesson_; }  // 1..7 while running, 0 before

 private:
  // Types message `lesson` - 1, freezes the game and shows the lesson's objects.
  void EnterLesson(int lesson, std::initializer_list<const Ref<SceneObject>*> shown);
  void ClickSound() const;
  void SetAircraftEnabled(bool enabled) const;
  bool Ignited() const { return IgniteBool; }
  bool JoystickDone() const { return joybool; }
  bool RingsDone() const { return RingsBool; }
  bool ChaseReleased() const { return ChaseBool; }
  bool FireReleased() const { return fireBool; }
  bool BalloonsDone() const { return BalloonBool; }
  bool MovingPlaneDone() const { return MovingPlaneBool; }
  bool GroundTargetDone() const { return GroundTargetBool; }

  int lesson_ = 0;
};

}  // namespace contrail
