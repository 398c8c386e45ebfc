#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/util/math.h"

namespace engine {

class Text;

// The shader whose colour browns with "_GrillPower" and chars with
// "_OverfriedPower": what the cooked ingredients are drawn with.
inline constexpr const char* kRoastingShader = "Kitchen/Roasting";
// The shader of a vessel's liquid: its mesh (one unit high from its origin)
// stands as high as "_FillAmount" says (the wobble's negated surface height)
// in the colour "_TintColor", seen through by "_Transparency".
inline constexpr const char* kLiquidShader = "Kitchen/Liquid";
// The shader whose colour is "_TintColor" (from the property block, else the
// material, else "_Color"): what recoloured props such as beads are drawn with.
inline constexpr const char* kTintShader = "Kitchen/Tint";

// One frame of what the world shows, walked from the scene and the UI with
// no graphics calls: a window backend draws it, a benchmark times the walk.
struct DrawList {
    struct MeshDraw {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        glm::mat4 model{1.0f};
        Color color = Color::White;
        const Texture2D* texture = nullptr;
        // A paint texture ("_SplatMap") laid over the colour by its alpha,
        // on the main texture's uvs; none for most.
        const Texture2D* splat = nullptr;
        Vector2 textureOffset{0.0f};
        Vector2 textureScale{1.0f};
        // Camera distance, for drawing the transparent ones back to front.
        float distance = 0.0f;
    };

    struct Billboard {
        Vector3 position{0.0f};
        float size = 1.0f;
        Color color = Color::White;
    };

    // A UI vertex already in clip space. Graphics come as quads of four
    // corners. Each vertex carries its element's fill and pixel size, so
    // neighbouring elements draw in one call.
    struct UIVertex {
        glm::vec4 position{0.0f};
        Color color = Color::White;
        Vector2 uv{0.0f};
        // Place in the element's rectangle (0..1), for shapes drawn in code.
        Vector2 shapeUv{0.0f};
        Vector2 pixelSize{0.0f};
        float fill = 0.0f;  // a UIFill
    };

    // How a UI piece's pixels are made: its texture, a shape drawn in code
    // for a sprite without pixels, or the plain colour.
    // Glyph: a label's letters, alpha from the font's atlas.
    enum class UIFill { Colour = 0, Texture = 1, RoundedPanel = 2, Disc = 3, Glyph = 4 };

    struct UIDraw {
        enum class Kind { Quads, Label, MaskPush, MaskPop };
        Kind kind = Kind::Quads;
        UIFill fill = UIFill::Colour;
        int firstVertex = 0;
        int vertexCount = 0;
        // A picture's texture: pixels of its own, or a render texture.
        const Texture* texture = nullptr;
        // The element's size in pixels, for shapes' rounded corners.
        Vector2 pixelSize{0.0f};
        // Masks around this piece (its stencil level).
        int maskDepth = 0;
        // Masks: whether their own graphic shows.
        bool writeColour = true;
        // Labels: the string laid out in the local rectangle, placed by
        // localToClip, in the colour.
        std::string text;
        float fontSize = 14.0f;
        Rect localRect;
        glm::mat4 localToClip{1.0f};
        Color color = Color::White;
        // Pixels per local unit (labels are rasterised at this size).
        float pixelScale = 1.0f;
    };

    struct CameraPass {
        const Camera* camera = nullptr;
        // Drawn into this texture, not the screen; such passes come first.
        const RenderTexture* target = nullptr;
        Rect pixelRect;
        CameraClearFlags clearFlags = CameraClearFlags::Skybox;
        Color background = Color::Black;
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        Vector3 position{0.0f};
        Vector3 right{1.0f, 0.0f, 0.0f};
        Vector3 up{0.0f, 1.0f, 0.0f};
        std::vector<MeshDraw> opaque;
        std::vector<MeshDraw> transparent;
        std::vector<Billboard> billboards;
        // UI of the canvases placed in this camera's view.
        int firstUI = 0;
        int uiCount = 0;
    };

    int screenWidth = 1;
    int screenHeight = 1;
    // Towards the light (world space), its colour times intensity.
    Vector3 lightDirection{0.3f, 0.8f, -0.5f};
    Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    Color fogColor = Color::Gray;
    int fogMode = 3;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;

    std::vector<CameraPass> passes;
    std::vector<UIVertex> uiVertices;
    std::vector<UIDraw> ui;
    // The overlay canvases, drawn last over the whole screen.
    int firstOverlayUI = 0;
    int overlayUICount = 0;

    void Clear();
};

// Fills list from the live world: the cameras that draw into a created
// render texture, then every other enabled camera by depth, each with the
// mesh renderers and particles on its layers, then the root canvases in
// draw order. The list's storage is reused between frames.
void BuildDrawList(DrawList& list);

}  // namespace engine
