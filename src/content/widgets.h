#pragma once
// Building blocks of the menu scenes: panels, labels, bars and buttons whose
// clicks call a component's operation, named the way the runner finds them.
#include <exception>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/ui/widget_rect.h"
#include "platform/ui/widgets.h"

namespace contrail {
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::content {

// A click action that calls `operation` on `target` while the target lives.
// A failing operation is logged under the target's name, not thrown into the
// front end.
template <class T, class Operation, class... Args>
std::function<void()> Call(T& target, Operation operation, Args... args) {
  return [target = Ref<T>(target), operation, args...] {
    T* live = target.TryGet();
    if (!live) return;
    try {
      (live->*operation)(args...);
    } catch (const std::exception& e) {
      log::Error(live->object().name() + ": " + e.what());
    }
  };
}

// An empty object under `parent` (a root when nullptr), shown or hidden.
SceneObject& AddPanel(World& world, std::string name, SceneObject* parent, bool shown = true);
TextLabel& AddLabel(World& world, std::string name, SceneObject& parent, std::string text);
Image& AddImage(World& world, std::string name, SceneObject& parent, Color color = {});
// A button with a caption child ("Label") whose click runs `onClick`.
Button& AddButton(World& world, std::string name, SceneObject& parent, std::string caption,
                  std::function<void()> onClick);

// The menus' measures, in logical pixels of the 1280 x 720 screen. No text
// is smaller than kSmallText, so at a 640 x 360 window it is still 11 pixels.
inline constexpr glm::vec2 kButtonSize{360, 56};
inline constexpr float kTitleText = 40, kBodyText = 24, kSmallText = 22;
inline constexpr float kGap = 12, kMargin = 24;

// Gives `object` a rect of `size`, for its parent's layout group to place
// (or centred on its parent), and returns it for more settings.
WidgetRect& Sized(SceneObject& object, glm::vec2 size);
LayoutGroup& Arrange(SceneObject& object, LayoutKind kind, float spacing = kGap,
                     Padding padding = {});
// A screen: an opaque Panel `width` wide centred on `canvas`, shown or
// hidden, its children in a column as tall as they need.
SceneObject& AddScreen(World& world, std::string name, SceneObject& canvas, float width,
                       bool shown = true);
// A screen's heading ("Title"), large and bold.
TextLabel& AddTitle(World& world, SceneObject& screen, std::string text);
// A label of `size` pixels of text, as tall as a line of it, as wide as `width`
// or (0) as its text.
TextLabel& AddText(World& world, std::string name, SceneObject& parent, std::string text,
                   float size, float width = 0);

// A button that passes its own name to `target.OnButtonClick`.
template <class T>
Button& AddDispatchButton(World& world, std::string name, SceneObject& parent, std::string caption,
                          T& target) {
  std::string passed = name;
  return AddButton(world, std::move(name), parent, std::move(caption),
                   Call(target, &T::OnButtonClick, std::move(passed)));
}

}  // namespace contrail::content
