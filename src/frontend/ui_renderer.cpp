/*
 * Draws each laid-out widget, and the pitch ladder, as one unit square that a single shader
 * program places, colours and shapes. Draw, DrawBackground and DrawHorizon bind the program and
 * turn on blending; the private helpers count on that and only set uniforms, bind a texture and
 * draw. DrawItem picks the look of an item from its role and its object's components, then works
 * through Quad, Arrow and Text. Uniforms keep their values from one draw to the next, so a helper
 * that changes one the others do not set has to put it back.
 */
#include "frontend/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "frontend/hud_horizon.h"
#include "frontend/key_play.h"
#include "frontend/letterbox.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/horizon_ladder.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

// The `projection` uniform carries the placement too, so positions stay the corners of the unit
// square. texCoord.y is 0 at the bottom edge, as logical y grows upward.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform mat4 projection;
out vec2 texCoord;
void main() {
  texCoord = uv;
  gl_Position = projection * vec4(position, 0.0, 1.0);
})";

// Rounded corners from the distance to the inner rectangle; `shade` darkens
// toward the bottom for a little depth. `arrow` cuts a triangle pointing up
// out of the quad instead, its edges smoothed over a pixel.
constexpr const char* kFragment = R"(#version 330 core
in vec2 texCoord;
uniform sampler2D picture;
uniform vec4 color;
uniform vec2 size;
uniform float radius;
uniform float shade;
uniform float uRight;
uniform float arrow;
out vec4 fragColor;
void main() {
  vec2 p = texCoord * size;
  vec2 inner = clamp(p, vec2(radius), size - vec2(radius));
  float edge = radius > 0.0 ? clamp(radius - length(p - inner) + 0.5, 0.0, 1.0) : 1.0;
  if (arrow > 0.5) {
    float side = (1.0 - texCoord.y) * 0.5 - abs(texCoord.x - 0.5);
    edge = clamp(side / fwidth(side) + 0.5, 0.0, 1.0) *
           clamp(texCoord.y / fwidth(texCoord.y) + 0.5, 0.0, 1.0);
  }
  vec4 c = color * texture(picture, vec2(texCoord.x * uRight, 1.0 - texCoord.y));
  c.rgb *= 1.0 - shade * (1.0 - texCoord.y);
  fragColor = vec4(c.rgb, c.a * edge);
})";

constexpr glm::vec4 kButtonColor{0.16f, 0.38f, 0.72f, 1.0f};
constexpr glm::vec4 kBarColor{0.25f, 0.78f, 0.42f, 1.0f};
constexpr glm::vec4 kTrackColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kPanelColor{0.04f, 0.07f, 0.14f, 0.80f};

glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// The comparison is exact and includes alpha, so a half-transparent white still counts as a colour
// the game has set.
bool IsPlainWhite(const Color& c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }
// A colour the game left at white reads as "no tint": the theme's colour shows.
glm::vec4 Themed(const Color& c, glm::vec4 theme) { return IsPlainWhite(c) ? theme : ToVec(c); }

// The face a button shows at rest: its image's colour, or the theme's; grey when it cannot be pressed.
glm::vec4 ButtonFace(const SceneObject& o) {
  // Objects without a Button, such as pointer targets, come here too and are never greyed.
  const Button* button = o.GetComponent<Button>();
  if (button && !button->IsPressable()) return glm::vec4(glm::vec3(0.38f), 0.8f);
  const Image* face = o.GetComponent<Image>();
  return face ? Themed(face->color, kButtonColor) : kButtonColor;
}

// Relative luminance as WCAG defines it: channels are made linear before weighting, so a mid grey
// of 0.5 comes out near 0.21. Alpha plays no part.
float Luminance(glm::vec3 c) {
  const auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Runs from 1 for equal colours to 21 for black on white, whichever order they are given in.
float ContrastRatio(glm::vec3 a, glm::vec3 b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Text on a face of this colour: as set while it reads at 4.5:1 or better,
// else near-black or white, whichever reads better.
glm::vec4 ReadableOn(glm::vec4 face, glm::vec4 text) {
  // White on kButtonColor scores about 6.0 and stays. White on pure yellow scores about 1.07, so
  // it turns near-black, which scores about 18. The text's own alpha is kept either way.
  if (ContrastRatio(face, text) >= 4.5f) return text;
  const glm::vec3 dark(0.05f), light(1.0f);
  return glm::vec4(ContrastRatio(face, dark) > ContrastRatio(face, light) ? dark : light, text.a);
}

// A control's name as a caption: "FireBool" reads "Fire".
std::string Caption(const std::string& control) {
  constexpr std::string_view kSuffix = "Bool";
  // The strict comparison leaves a control named just "Bool" as it is, rather than giving it an
  // empty caption.
  if (control.size() > kSuffix.size() && control.ends_with(kSuffix))
    return control.substr(0, control.size() - kSuffix.size());
  return control;
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures) : textures_(textures), program_(kVertex, kFragment) {
  // Two triangles of three vertices, each a position followed by an equal uv. The origin is the
  // bottom-left corner, so scaling by a size and moving to x, y covers exactly that Rect.
  quad_.Upload({0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1});
}

void UiRenderer::Quad(Rect r, glm::vec4 color, GLuint texture, float radius, float shade,
                      float uRight) {
  // An empty bar ends here: a fill of 0 gives a width of 0 and nothing is drawn.
  if (r.width <= 0 || r.height <= 0) return;
  Place(glm::scale(glm::translate(glm::mat4(1.0f), {r.x, r.y, 0}), {r.width, r.height, 1}));
  program_.Set("color", color);
  program_.Set("size", glm::vec2(r.width, r.height));
  // A radius over half the shorter side would cross the bounds of the shader's clamp. A 100 by 10
  // bar asked for 8 gets 5, and a square asked for half its width becomes a circle.
  program_.Set("radius", std::min(radius, std::min(r.width, r.height) / 2));
  program_.Set("shade", shade);
  // The share of the picture's width to show, from its left edge; 1 shows all of it.
  program_.Set("uRight", uRight);
  // Texture 0 means no picture: the shader multiplies by the texture, so white leaves `color` as
  // it is.
  glBindTexture(GL_TEXTURE_2D, texture ? texture : textures_.white());
  quad_.Draw(GL_TRIANGLES);
}

void UiRenderer::Place(const glm::mat4& place) {
  // `place` acts on the unit square first and the projection then maps logical pixels to the
  // screen, so callers never deal with the window's real size.
  program_.Set("projection",
               glm::ortho(0.0f, float(kLogicalWidth), 0.0f, float(kLogicalHeight)) * place);
}

// atan2 measures from the x axis while the triangle points up, hence the quarter turn taken off:
// pointing {1, 0} gives -90 degrees, which turns it to the right.
void UiRenderer::Arrow(Rect r, glm::vec2 pointing, glm::vec4 color) {
  // The triangle points up in its quad, which turns about its centre.
  const float turn = std::atan2(pointing.y, pointing.x) - glm::half_pi<float>();
  const glm::vec2 c = r.center();
  const auto draw = [&](glm::vec2 size, glm::vec4 tint) {
    // Read from the inside out: centre the square on the origin, scale, turn, then move to `c`.
    // Scaling after the turn would skew the triangle.
    Place(glm::translate(
        glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {c.x, c.y, 0}), turn, {0, 0, 1}),
                   {size.x, size.y, 1}),
        {-0.5f, -0.5f, 0}));
    program_.Set("size", size);
    program_.Set("color", tint);
    quad_.Draw(GL_TRIANGLES);
  };
  program_.Set("arrow", 1.0f);
  program_.Set("radius", 0.0f);
  program_.Set("shade", 0.0f);
  program_.Set("uRight", 1.0f);
  glBindTexture(GL_TEXTURE_2D, textures_.white());
  // A dark rim first, so the arrow reads on sky and ground alike.
  draw({r.width + 10, r.height + 10}, {0, 0, 0, color.a * 0.55f});
  draw({r.width, r.height}, color);
  // Quad and Line do not set `arrow`, so leaving it on would cut triangles out of whatever is
  // drawn next.
  program_.Set("arrow", 0.0f);
}

void UiRenderer::Line(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color) {
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  // Written as a negation so that a NaN length is turned away along with zero.
  if (!(length > 0)) return;
  // The stroke is a quad centred on the midpoint, so `width` spreads evenly to both sides of the
  // line.
  const glm::vec2 c = (from + to) * 0.5f;
  Place(glm::translate(glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {c.x, c.y, 0}),
                                              std::atan2(along.y, along.x), {0, 0, 1}),
                                  {length, width, 1}),
                       {-0.5f, -0.5f, 0}));
  program_.Set("color", color);
  program_.Set("size", glm::vec2(length, width));
  program_.Set("radius", 0.0f);
  program_.Set("shade", 0.0f);
  program_.Set("uRight", 1.0f);
  glBindTexture(GL_TEXTURE_2D, textures_.white());
  quad_.Draw(GL_TRIANGLES);
}

void UiRenderer::DrawHorizon(World& world, const CameraView& view) {
  const HorizonLadder* ladder = world.FindFirst<HorizonLadder>();
  if (!ladder) return;
  // This pass sets up its own program, texture unit and blending, so it does not depend on Draw
  // having run before it.
  program_.Use();
  program_.Set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  constexpr glm::vec4 kInk{0.55f, 1.0f, 0.6f, 0.85f};
  constexpr glm::vec4 kRim{0.0f, 0.0f, 0.0f, 0.35f};
  for (const LadderRung& rung :
       HorizonRungs(view, HorizonLadder::kStepDegrees, HorizonLadder::kMaxDegrees)) {
    const float width = rung.degrees == 0 ? 2.5f : 2.0f;
    if (rung.degrees == 0) {
      // The wider dark stroke goes first and leaves a rim of one pixel along each side of the
      // horizon.
      Line(rung.from, rung.to, width + 2, kRim);
      Line(rung.from, rung.to, width, kInk);
      continue;
    }
    // A rung in two halves around the middle, dashed below the horizon as on a real ladder.
    const glm::vec2 along = rung.to - rung.from;
    // The halves cover 0 to 0.38 and 0.62 to 1 of the rung, leaving the middle open. Below the
    // horizon each half is three dashes filling 60% of their share: the left one has them at about
    // 0 to 0.076, 0.127 to 0.203 and 0.253 to 0.329.
    const int pieces = rung.degrees < 0 ? 3 : 1;
    for (const float start : {0.0f, 0.62f})
      for (int k = 0; k < pieces; ++k) {
        const float a = start + 0.38f * static_cast<float>(k) / static_cast<float>(pieces);
        const float b = a + 0.38f / static_cast<float>(pieces) * (pieces > 1 ? 0.6f : 1.0f);
        Line(rung.from + along * a, rung.from + along * b, width, kInk);
      }
    // The sign is dropped, as the dashes already tell a rung below the horizon.
    const std::string degrees = std::to_string(rung.degrees > 0 ? rung.degrees : -rung.degrees);
    Text(degrees, {rung.to.x + 4, rung.to.y - 10, 30, 20}, 14, kInk, false);
  }
  glDisable(GL_BLEND);
}

// The item must have an object with an Image, as both are used unchecked.
void UiRenderer::DrawMarker(const UiItem& item) {
  const Image& image = *item.object->GetComponent<Image>();
  // Over its target a marker shows its sprite as painted (tinted by its colour).
  if (item.pointing == glm::vec2(0.0f) && image.sprite) {
    Quad(item.rect, ToVec(image.color), textures_.Get(image.sprite->texture));
    return;
  }
  Arrow(item.rect, item.pointing, Themed(image.color, {1.0f, 0.35f, 0.25f, 1.0f}));
}

void UiRenderer::Text(const std::string& text, Rect r, float size, glm::vec4 color, bool bold,
                      TextAlign align) {
  // Measured as a single line first; the size is cut to whole pixels for the cache.
  TextCache::Line line = text_.Get(text, static_cast<int>(size), bold);
  if (!line.texture) return;
  // Too wide for its place: broken into lines where there is height for
  // them, and drawn smaller rather than cut.
  if (static_cast<float>(line.width) > r.width && r.height >= 2 * static_cast<float>(line.height))
    line = text_.Get(text, static_cast<int>(size), bold, static_cast<int>(r.width));
  if (!line.texture) return;
  const float fit = std::min(
      {1.0f, r.width / static_cast<float>(line.width), r.height / static_cast<float>(line.height)});
  // The type's size as the window shows it (a line is about 1.2 of it).
  constexpr float kSmallestReadable = 11;
  // At size 24 and a fit of 0.5 the text is 12 pixels: drawn at a window scale of 1, left out at
  // 0.9, where it would be 10.8.
  if (size * fit * windowScale_ < kSmallestReadable) return;
  const float w = static_cast<float>(line.width) * fit, h = static_cast<float>(line.height) * fit;
  const float left = align == TextAlign::Left ? r.x : r.center().x - w / 2;
  const float bottom = r.center().y - h / 2;
  // A shadow at half the text's alpha, down and to the right, drawn first so the words lie on top.
  Quad({left + 1.5f, bottom - 1.5f, w, h}, {0, 0, 0, color.a * 0.5f}, line.texture);
  Quad({left, bottom, w, h}, color, line.texture);
}

void UiRenderer::DrawBackground() {
  program_.Use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Quad({0, 0, kLogicalWidth, kLogicalHeight}, {0.30f, 0.52f, 0.80f, 1}, 0, 0, 0.55f);
}

void UiRenderer::DrawImage(const UiItem& item, bool dimmed) {
  const Image* image = item.object->GetComponent<Image>();
  const float fill = image->DrawnFill();
  const float alpha = dimmed ? 0.45f : 1.0f;
  if (image->sprite) {
    // The width and the share of the picture shrink together, so a partly filled sprite is
    // cropped, not squeezed: a fill of 0.25 on 200 pixels draws the left quarter, 50 wide.
    const Rect r{item.rect.x, item.rect.y, item.rect.width * fill, item.rect.height};
    Quad(r, ToVec(image->color) * glm::vec4(1, 1, 1, alpha), textures_.Get(image->sprite->texture),
         6, 0, fill);
    return;
  }
  if (item.role == Role::Badge) {
    Quad(item.rect, Themed(image->color, {0.95f, 0.8f, 0.2f, 1}) * glm::vec4(1, 1, 1, alpha), 0, 6);
    return;
  }
  // The track keeps the full width so the unfilled part stays visible. Other roles, such as a Fill
  // lying on its parent bar, get no track of their own.
  if (item.role == Role::Widget) Quad(item.rect, kTrackColor, 0, 8);
  Rect filled = item.rect;
  filled.width *= fill;
  Quad(filled, Themed(image->color, kBarColor) * glm::vec4(1, 1, 1, alpha), 0, 8, 0.35f);
}

std::string UiRenderer::WithKey(std::string caption, std::string_view control) const {
  // Until SetKeys supplies bindings, captions pass through unchanged. The bindings are held by
  // pointer and must outlive their use here.
  return keys_ ? caption + KeySuffix(*keys_, control) : caption;
}

// The checks run in order and the first control found draws the item and returns, so an object
// with several control components takes the look of the earliest.
void UiRenderer::DrawItem(const UiItem& item, bool hovered, bool held, bool focused) {
  if (item.role == Role::Backdrop) {
    const Backdrop* panel = item.object ? item.object->GetComponent<Backdrop>() : nullptr;
    if (panel)
      Quad(item.rect, ToVec(panel->color), 0, 18);
    else if (item.object)
      Quad(item.rect, kPanelColor, 0, 18);
    else
      Quad(item.rect, {0, 0, 0, 0.55f}, 0, 0);  // the dim behind a panel over another
    return;
  }
  // Only a backdrop may come without an object, which is why backdrops are dealt with before this.
  SceneObject& o = *item.object;
  if (item.role == Role::Marker) {
    DrawMarker(item);
    return;
  }
  const Button* button = o.GetComponent<Button>();
  const bool locked = button && !button->IsPressable();
  const SceneObject* parent = o.parent();
  const Button* parentButton = parent ? parent->GetComponent<Button>() : nullptr;
  // A child fades with its parent button, so the icon and words on a button that cannot be pressed
  // look disabled too.
  const bool dimmed = locked || (parentButton && !parentButton->IsPressable());

  if (const Joystick* stick = o.GetComponent<Joystick>()) {
    Quad(item.rect, {1, 1, 1, 0.18f}, 0, item.rect.width / 2);
    const float knob = item.rect.width * 0.4f;
    // The knob moves from the centre by the stick's axes times its radius, so it shows the current
    // input.
    const glm::vec2 at = item.rect.center() + stick->axes() * stick->radius;
    Quad({at.x - knob / 2, at.y - knob / 2, knob, knob}, {1, 1, 1, stick->IsHeld() ? 0.7f : 0.45f},
         0, knob / 2);
    return;
  }
  if (const VirtualButton* control = o.GetComponent<VirtualButton>()) {
    // Dark under white words, so they read on a bright sky too.
    Quad(item.rect, control->IsHeld() ? glm::vec4(0.16f, 0.3f, 0.55f, 0.85f) : glm::vec4(0.03f, 0.05f, 0.1f, 0.6f),
         0, item.rect.width / 2);
    // A label of its own takes the place of the generated caption. The key is looked up by the
    // control's full name, while the caption shows the shortened one.
    if (!o.GetComponentInChildren<TextLabel>())
      Text(WithKey(Caption(control->button), control->button), item.rect, item.textSize,
           {1, 1, 1, 1}, true);
    return;
  }
  if (button || o.GetComponent<PointerTarget>()) {
    const Image* face = o.GetComponent<Image>();
    glm::vec4 color = ButtonFace(o);
    // Held wins over hovered, and a locked button shows neither, so it keeps its grey face.
    if (held && !locked)
      color *= glm::vec4(0.7f, 0.7f, 0.7f, 1);
    else if (hovered && !locked)
      color = glm::vec4(glm::min(glm::vec3(color) * 1.12f + 0.02f, glm::vec3(1)), color.a);
    // Drawn before the face and 4 pixels larger on each side, so only the rim is left showing
    // around it.
    if (focused)  // a bright rim around the button the keys would press
      Quad({item.rect.x - 4, item.rect.y - 4, item.rect.width + 8, item.rect.height + 8},
           {1.0f, 0.85f, 0.3f, 0.95f}, 0, 15);
    Quad(item.rect, color, face && face->sprite ? textures_.Get(face->sprite->texture) : 0, 12,
         0.3f);
    return;
  }
  if (const Toggle* toggle = o.GetComponent<Toggle>()) {
    const float side = item.rect.height * 0.6f;
    // The box is 60% of the row's height and centred in it: a row 40 high gets a box of 24 with a
    // mark of 14 inside.
    const Rect box{item.rect.x + 8, item.rect.y + (item.rect.height - side) / 2, side, side};
    Quad(box, {1, 1, 1, 0.9f}, 0, 4);
    if (toggle->isOn) Quad({box.x + 5, box.y + 5, side - 10, side - 10}, kButtonColor, 0, 3);
    return;
  }
  if (const ScrollBar* bar = o.GetComponent<ScrollBar>()) {
    Quad(item.rect, kTrackColor, 0, 6);
    // The lower bound keeps a handle in view however long the content. The value moves it over the
    // width left free: at width 200, size 0.25 and value 0.5, a handle of 50 starts 75 in.
    const float size = std::clamp(bar->size, 0.05f, 1.0f);
    const float value = std::clamp(bar->value, 0.0f, 1.0f);
    Quad({item.rect.x + (item.rect.width * (1 - size)) * value, item.rect.y, item.rect.width * size,
          item.rect.height},
         {0.85f, 0.88f, 0.95f, 0.9f}, 0, 6);
    return;
  }
  // A caption is its object's words alone (a marker's label lies beside its arrow).
  const Image* image = o.GetComponent<Image>();
  if (image && image->enabled() && item.role != Role::Caption) DrawImage(item, dimmed);
  const RawImage* raw = o.GetComponent<RawImage>();
  if (raw && raw->enabled() && item.role != Role::Caption)
    Quad(item.rect, ToVec(raw->color), textures_.Get(raw->texture), 6);
  // The words come after any image of the same object so they lie on top of it.
  if (const TextLabel* label = o.GetComponent<TextLabel>(); label && label->enabled()) {
    glm::vec4 color = ToVec(label->color);
    if (dimmed) color.a *= 0.6f;
    // Judged against the parent's resting face, so the words do not change colour on hover or
    // press. The dimming above survives, as ReadableOn keeps the alpha.
    if (parentButton) color = ReadableOn(ButtonFace(*parent), color);
    const ControlShortcut* shortcut = parent ? parent->GetComponent<ControlShortcut>() : nullptr;
    Text(shortcut ? WithKey(label->text, shortcut->control) : label->text, item.rect,
         item.textSize, color, label->bold || item.role == Role::Title, label->alignment);
  }
}

void UiRenderer::Draw(const std::vector<UiItem>& items, const SceneObject* hovered,
                      const SceneObject* held, const SceneObject* focused) {
  program_.Use();
  program_.Set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Items are drawn in list order with later ones on top, matching LayOut. The object check keeps
  // a null `hovered`, `held` or `focused` from matching a backdrop of no object.
  for (const UiItem& item : items)
    DrawItem(item, item.object && item.object == hovered, item.object && item.object == held,
             item.object && item.object == focused);
  glDisable(GL_BLEND);
}

}  // namespace contrail::frontend
