/*
 * Describes a level card as a template whose function builds the widgets on a given root and
 * stores handles to them in the card's LevelButtonHandler. Positions are worked out from the card
 * size and a few shared insets, so a change to one of them moves several parts.
 */
#include "content/level_button.h"

#include "content/widgets.h"
#include "menu/level_button_handler.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail::content {

namespace {

// kTop is both the side of the square picture and the height of the title beside it.
constexpr float kInset = 10, kTop = 48, kLock = 28, kLevelTitleText = 24;

// Anchored to the card's top-left corner, `left` pixels in.
void TopLeft(SceneObject& o, float left, glm::vec2 size) {
  o.AddComponent<WidgetRect>().At({0, 1}, {left, -kInset}, size);
}

}  // namespace

Template LevelButtonTemplate() {
  return Template{
      "LevelButton", [](SceneObject& root) {
        World& world = root.world();
        root.AddComponent<Image>();
        LevelButtonHandler& handler = root.AddComponent<LevelButtonHandler>();
        handler.button = root.AddComponent<Button>();
        handler.levelIcon = AddImage(world, "levelIcon", root);
        TopLeft(handler.levelIcon->object(), kInset, {kTop, kTop});
        handler.levelName = AddLabel(world, "levelName", root, "");
        handler.levelName->fontSize = kLevelTitleText;
        handler.levelName->bold = true;
        handler.levelName->alignment = TextAlign::Left;
        // The title starts at 68 and is 406 - 40 - 48 - 28 = 290 wide, ending at 358; the lock
        // begins at 368, which leaves one inset between them.
        TopLeft(handler.levelName->object(), 2 * kInset + kTop,
                {kLevelCardSize.x - 4 * kInset - kTop - kLock, kTop});
        handler.description = AddLabel(world, "description", root, "");
        handler.description->fontSize = kSmallText;
        handler.description->alignment = TextAlign::Left;
        // Measured up from the bottom-left corner: 206 - 20 - 48 - 6 = 132 high, so it ends at
        // 142, 6 below the picture's lower edge at 148.
        handler.description->object().AddComponent<WidgetRect>().At(
            {0, 0}, {kInset, kInset},
            {kLevelCardSize.x - 2 * kInset, kLevelCardSize.y - 2 * kInset - kTop - 6});
        Image& lock = AddImage(world, "lockedImage", root);
        lock.sprite = engine().resources.Load<Sprite>("UI/Lock");
        lock.object().AddComponent<WidgetRect>().At({1, 1}, {-kInset, -kInset}, {kLock, kLock});
        handler.lockedImage = lock.object();
        handler.colorLocked = kLevelLockedTint;
        handler.normalLocked = kLevelOpenTint;
      }};
}

}  // namespace contrail::content
