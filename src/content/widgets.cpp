#include "content/widgets.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/key_navigation.h"

namespace contrail::content {

SceneObject& AddPanel(World& world, std::string name, SceneObject* parent, bool shown) {
  SceneObject& panel = world.CreateObject(std::move(name), parent);
  // Keys and a controller's buttons work its buttons too: the first is the default.
  panel.AddComponent<Panel>();
  panel.SetActive(shown);
  return panel;
}

TextLabel& AddLabel(World& world, std::string name, SceneObject& parent, std::string text) {
  TextLabel& label = world.CreateObject(std::move(name), &parent).AddComponent<TextLabel>();
  label.text = std::move(text);
  return label;
}

Image& AddImage(World& world, std::string name, SceneObject& parent, Color color) {
  Image& image = world.CreateObject(std::move(name), &parent).AddComponent<Image>();
  image.color = color;
  return image;
}

Button& AddButton(World& world, std::string name, SceneObject& parent, std::string caption,
                  std::function<void()> onClick) {
  SceneObject& object = world.CreateObject(std::move(name), &parent);
  object.AddComponent<Image>();
  Button& button = object.AddComponent<Button>();
  button.onClick.AddListener(std::move(onClick));
  AddLabel(world, "Label", object, std::move(caption));
  return button;
}

}  // namespace contrail::content
