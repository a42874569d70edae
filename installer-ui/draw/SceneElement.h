#pragma once

#include <cstdint>
#include <vector>

namespace juxui {

class DrawContext;

enum SceneElementKind : int32_t { SceneRoundedRect = 0, SceneEllipse = 1, SceneCaption = 2, ScenePath = 3 };

// One element of an illustration: a shape in its own coordinates, placed in the scene by a
// rotation and an offset. Colours are ARGB; 0 means none (for a caption the fill is the text
// colour).
struct SceneElement
{
    int32_t kind = SceneRoundedRect;
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    float width = 0, height = 0;
    float radius = 0;
    uint32_t fill = 0;
    uint32_t stroke = 0;
    float strokeWidth = 0;
    const char16_t* path = u"";
    const char16_t* caption = u"";
    float fontSize = 0;
    float shadowX = 0, shadowY = 0, shadowBlur = 0, shadowOpacity = 0;
    uint32_t round = 0;
};

using Scene = std::vector<SceneElement>;

// Draws the scene's elements in order with its origin at (x, y) and every length times scale;
// the transform is left as it was.
void DrawScene(DrawContext& context, const Scene& scene, float x, float y, float scale);
// Frees the layers the large scenes are kept in between frames (at the end of the interface).
void ReleaseSceneLayers();

// The seven built-in illustrations.
const Scene& LogoMark();
const Scene& WelcomeScene();
const Scene& CompleteScene();
const Scene& InstallingScene();
const Scene& UninstallingScene();
const Scene& UninstalledScene();
const Scene& CleanupScene();

} // namespace juxui
