/*
 * Builds menu objects by stacking small helpers: AddScreen starts from AddPanel and applies Sized
 * and Arrange, while AddTitle goes through AddText, which wraps AddLabel. Each helper returns a
 * reference to what it made or changed, so callers go on adjusting the result in place.
 */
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
  TextLabel& label = AddLabel(world, "Label", object, std::move(caption));
  label.bold = true;
  label.fontSize = kBodyText;
  return button;
}

WidgetRect& Sized(SceneObject& object, glm::vec2 size) {
  WidgetRect* rect = object.GetComponent<WidgetRect>();
  // Reuses a rect the object already has, so a second call resizes it instead of adding another.
  if (!rect) rect = &object.AddComponent<WidgetRect>();
  rect->size = size;
  return *rect;
}

// Unlike Sized, this adds a new LayoutGroup on every call, so call it once per object; a screen
// from AddScreen already has its column.
LayoutGroup& Arrange(SceneObject& object, LayoutKind kind, float spacing, Padding padding) {
  LayoutGroup& group = object.AddComponent<LayoutGroup>();
  group.kind = kind;
  group.spacing = spacing;
  group.padding = padding;
  return group;
}

SceneObject& AddScreen(World& world, std::string name, SceneObject& canvas, float width,
                       bool shown) {
  SceneObject& screen = AddPanel(world, std::move(name), &canvas, shown);
  screen.AddComponent<Backdrop>();
  // Only the width is fixed here; the height of 0 is left to the column's fitToContent.
  Sized(screen, {width, 0});
  Arrange(screen, LayoutKind::Column, kGap, Padding::All(kMargin)).fitToContent = true;
  return screen;
}

TextLabel& AddTitle(World& world, SceneObject& screen, std::string text) {
  TextLabel& title = AddText(world, "Title", screen, std::move(text), kTitleText);
  title.bold = true;
  return title;
}

TextLabel& AddText(World& world, std::string name, SceneObject& parent, std::string text,
                   float size, float width) {
  TextLabel& label = AddLabel(world, std::move(name), parent, std::move(text));
  label.fontSize = size;
  // A width of 0 makes the label fit its text, a positive one keeps it fixed: size 24 with width
  // 300 gives a rect of 300 by 36.
  label.fitToContent = width <= 0;
  Sized(label.object(), {width, size * 1.5f});
  return label;
}

}  // namespace contrail::content
