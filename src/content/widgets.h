#pragma once
// Building blocks of the menu scenes: panels, labels, bars and buttons whose
// clicks call a component's operation, named the way the runner finds them.
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/log.h"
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

// A button that passes its own name to `target.OnButtonClick`.
template <class T>
Button& AddDispatchButton(World& world, std::string name, SceneObject& parent, std::string caption,
                          T& target) {
  std::string passed = name;
  return AddButton(world, std::move(name), parent, std::move(caption),
                   Call(target, &T::OnButtonClick, std::move(passed)));
}

}  // namespace contrail::content
