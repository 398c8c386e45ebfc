/*
 * Gathers a frame's scene into a DrawList: one pass per camera with its meshes, billboards and
 * canvases, then the overlay UI. BuildDrawList collects the renderers once and filters them into
 * each pass by layer, so the passes share world matrices. UI is walked afterwards, because each
 * canvas is placed with the matrices of the pass it appears in. All UI goes into one list and one
 * vertex array; passes and the overlay refer to it by start index and count, so the append order
 * is also the draw order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

// Resets only what BuildDrawList appends to or counts. The screen, light and fog fields are
// overwritten on each build instead.
void DrawList::Clear() {
    passes.clear();
    uiVertices.clear();
    ui.clear();
    firstOverlayUI = 0;
    overlayUICount = 0;
}

namespace {

constexpr int kTransparentQueue = 3000;

// One renderer that has something to draw. CollectRenderers sets either mesh or particles and
// drops entries with neither, so later code can test mesh alone to choose between them.
struct RendererEntry {
    Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;              // mesh renderers
    const ParticleSystem* particles = nullptr;  // particle renderers
    int layer = 0;
    glm::mat4 model{1.0f};
};

// A transform's own placement in its parent, as LocalToWorldMatrix builds it.
glm::mat4 LocalMatrix(const Transform& t) {
    // Scale applies first, then rotation, then translation; the factors must stay in this order.
    return glm::translate(glm::mat4(1.0f), t.GetLocalPosition()) * glm::mat4_cast(t.GetLocalRotation()) *
           glm::scale(glm::mat4(1.0f), t.GetLocalScale());
}

// World matrices of one frame's walk, each parent's worked out once.
class WorldMatrices {
public:
    const glm::mat4& Of(const Transform* t) {
        if (auto it = known_.find(t); it != known_.end()) return it->second;
        const Transform* parent = t->GetParent();
        const glm::mat4 world = parent ? Of(parent) * LocalMatrix(*t) : LocalMatrix(*t);
        // The map may grow during the recursion, but references to its elements stay valid, so a
        // caller can hold the result while more transforms are added.
        return known_.emplace(t, world).first->second;
    }

private:
    std::unordered_map<const Transform*, glm::mat4> known_;
};

bool Drawn(const Component* c) { return c->IsEnabled() && c->GetGameObject()->ActiveInHierarchy(); }

// The renderers to draw and the first directional light.
std::vector<RendererEntry> CollectRenderers(const Light*& sun) {
    std::vector<RendererEntry> out;
    sun = nullptr;
    // The first match in the list's order wins; later directional lights are not used. With no
    // match sun stays null and BuildDrawList keeps its default light.
    for (const Light* light : Light::AllEnabled())
        if (light->type == LightType::Directional && light->GetGameObject()->ActiveInHierarchy()) {
            sun = light;
            break;
        }
    WorldMatrices worlds;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        GameObject* go = renderer->GetGameObject();
        if (!go || !go->ActiveInHierarchy()) continue;
        RendererEntry e;
        e.renderer = renderer;
        e.layer = go->GetLayer();
        e.model = worlds.Of(go->GetTransform());
        // Where the geometry comes from depends on the kind of renderer: a skinned one holds its
        // own mesh, a plain one takes it from the MeshFilter beside it, and a particle one needs
        // the ParticleSystem beside it. If that part is absent the entry stays empty and is
        // dropped below.
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
            e.mesh = skinned->sharedMesh.Get();
        } else if (dynamic_cast<MeshRenderer*>(renderer)) {
            if (auto* filter = go->GetComponent<MeshFilter>()) e.mesh = filter->GetSharedMesh();
        } else if (dynamic_cast<ParticleSystemRenderer*>(renderer)) {
            e.particles = go->GetComponent<ParticleSystem>();
        }
        if (e.mesh || e.particles) out.push_back(e);
    }
    return out;
}

// Built from position and rotation only, to agree with Camera::ToCameraSpace; a scaled camera
// object does not stretch the view.
glm::mat4 ViewMatrix(const Transform* t) {
    return glm::inverse(glm::translate(glm::mat4(1.0f), t->GetPosition()) * glm::mat4_cast(t->GetRotation()));
}

glm::mat4 ProjectionMatrix(const Camera& camera) {
    const float aspect = camera.GetAspect();
    // Far is kept at least a little beyond near, as equal planes would divide by zero in the
    // projection.
    const float n = camera.nearClipPlane, f = std::max(camera.farClipPlane, camera.nearClipPlane + 1e-3f);
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        // Left-handed with +z ahead, and depth running from -1 to 1, as in the perspective case.
        // The half height h matches the mapping in Camera::WorldToViewportPoint, so picking and
        // drawing agree.
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, n, f);
}

// The roasting shader: the colour browns with "_GrillPower" (0 raw, 1 done)
// and chars with "_OverfriedPower", each read from the block before the
// material.
Color Roasted(const Color& raw, const Material& m, const MaterialPropertyBlock& block) {
    static const int grill = Shader::PropertyToID("_GrillPower");
    static const int overfried = Shader::PropertyToID("_OverfriedPower");
    auto read = [&](int id) {
        const float v = block.HasFloat(id) ? block.GetFloat(id) : (m.HasProperty(id) ? m.GetFloat(id) : 0.0f);
        return std::clamp(v, 0.0f, 1.0f);
    };
    const Color done(0.62f, 0.36f, 0.16f, raw.a);
    const Color burnt(0.16f, 0.12f, 0.1f, raw.a);
    // Even at full power some of the earlier colour remains: 30% of raw, then 15% of the browned
    // result. A raw red of 1 with both powers at 1 goes to 1 - 0.38 * 0.7 = 0.734, then to about
    // 0.246. Charring is applied over the browning, so the order matters.
    const float g = read(grill) * 0.7f;
    const float o = read(overfried) * 0.85f;
    Color c(raw.r + (done.r - raw.r) * g, raw.g + (done.g - raw.g) * g, raw.b + (done.b - raw.b) * g, raw.a);
    return Color(c.r + (burnt.r - c.r) * o, c.g + (burnt.g - c.g) * o, c.b + (burnt.b - c.b) * o, raw.a);
}

// The liquid shader: false when there is no liquid to draw.
bool Liquid(DrawList::MeshDraw& d, const Material& m, const MaterialPropertyBlock& block) {
    static const int tint = Shader::PropertyToID("_TintColor");
    static const int transparency = Shader::PropertyToID("_Transparency");
    static const int fill = Shader::PropertyToID("_FillAmount");
    // The fill amount is negative for liquid present: -0.5 gives a height of 0.5, while zero or a
    // positive amount gives nothing to draw.
    const float height = block.HasFloat(fill) ? -block.GetFloat(fill) : (m.HasProperty(fill) ? -m.GetFloat(fill) : 0.0f);
    if (height <= 1e-4f) return false;
    const Color c = block.HasColor(tint) ? block.GetColor(tint) : (m.HasProperty(tint) ? m.GetColor(tint) : d.color);
    const float seen = block.HasFloat(transparency) ? block.GetFloat(transparency)
                                                    : (m.HasProperty(transparency) ? m.GetFloat(transparency) : 0.0f);
    // Transparency is the reverse of alpha, so 0.3 becomes an alpha of 0.7, which also sends the
    // draw to the transparent list.
    d.color = Color(c.r, c.g, c.b, std::clamp(1.0f - seen, 0.0f, 1.0f));
    // Multiplied on the right, so the stretch runs along the mesh's own y axis from its origin,
    // whatever the object's rotation.
    d.model = d.model * glm::scale(glm::mat4(1.0f), Vector3(1.0f, height, 1.0f));
    return true;
}

// Adds one draw per submesh. Values in the renderer's property block take precedence over those of
// the material, and a renderer without materials still draws with the default colour.
void AddMeshDraws(DrawList::CameraPass& pass, const RendererEntry& e) {
    const Renderer& r = *e.renderer;
    const std::vector<Material*> materials = r.GetSharedMaterials();
    // Most renderers have no block: copy it only when there is one.
    MaterialPropertyBlock block;
    if (r.HasPropertyBlock()) r.GetPropertyBlock(block);
    static const int color = Shader::PropertyToID("_Color");
    static const int tint = Shader::PropertyToID("_TintColor");
    static const int mainTex = Shader::PropertyToID("_MainTex");
    static const int splatMap = Shader::PropertyToID("_SplatMap");
    // The translation column, that is the object's origin rather than the middle of its mesh. All
    // its submeshes share this distance.
    const Vector3 centre = Vector3(e.model[3]);
    const float distance = glm::length(centre - pass.position);
    // A mesh that reports no submeshes still gets one draw.
    const int subMeshes = std::max(1, e.mesh->GetSubMeshCount());
    for (int s = 0; s < subMeshes; ++s) {
        // When there are fewer materials than submeshes the last one is reused: two materials over
        // three submeshes give 0, 1, 1.
        const Material* m = materials.empty() ? nullptr : materials[std::min<size_t>(s, materials.size() - 1)];
        DrawList::MeshDraw d;
        d.mesh = e.mesh;
        d.subMesh = s;
        d.model = e.model;
        d.distance = distance;
        const bool tinted = m && m->GetShaderName() == kTintShader;
        // The tint shader looks for its tint in the block, then in the material, and only then
        // falls back to the plain colour. Other shaders start at the plain colour.
        if (tinted && block.HasColor(tint))
            d.color = block.GetColor(tint);
        else if (tinted && m->HasProperty(tint))
            d.color = m->GetColor(tint);
        else if (block.HasColor(color))
            d.color = block.GetColor(color);
        else if (m && m->HasProperty(color))
            d.color = m->GetColor(color);
        // Both special shaders start from the colour chosen above, so they have to come after it.
        // An empty liquid skips the submesh altogether.
        if (m && m->GetShaderName() == kRoastingShader) d.color = Roasted(d.color, *m, block);
        if (m && m->GetShaderName() == kLiquidShader && !Liquid(d, *m, block)) continue;
        // A texture in the block hides the material's even when it is not a Texture2D, in which
        // case the cast leaves the draw without one. Offset and scale are taken only along with
        // the material's own texture.
        if (block.HasTexture(mainTex))
            d.texture = dynamic_cast<const Texture2D*>(block.GetTexture(mainTex));
        else if (m)
            if (auto it = m->Textures().find(mainTex); it != m->Textures().end()) {
                d.texture = dynamic_cast<const Texture2D*>(it->second.texture.Get());
                d.textureOffset = it->second.offset;
                d.textureScale = it->second.scale;
            }
        if (block.HasTexture(splatMap))
            d.splat = dynamic_cast<const Texture2D*>(block.GetTexture(splatMap));
        else if (m)
            if (auto it = m->Textures().find(splatMap); it != m->Textures().end())
                d.splat = dynamic_cast<const Texture2D*>(it->second.texture.Get());
        // Either sign is enough: a see-through colour counts even when the material's queue is an
        // opaque one. The limit just under 1 absorbs rounding in the alpha.
        const bool transparent = d.color.a < 0.999f || (m && m->GetRenderQueue() >= kTransparentQueue);
        (transparent ? pass.transparent : pass.opaque).push_back(d);
    }
}

// The buffer belongs to the caller and is resized here, so its memory is reused from one system to
// the next. Only the first n elements, the number GetParticles reports, are read.
void AddBillboards(DrawList::CameraPass& pass, const RendererEntry& e, std::vector<ParticleSystem::Particle>& buffer) {
    buffer.resize(static_cast<size_t>(e.particles->particleCount()));
    const int n = e.particles->GetParticles(buffer);
    const bool local = e.particles->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // A liquid's stream takes the liquid's tint over the material's colour.
    const Color tint =
        e.renderer->ResolveColor("_TintColor").value_or(e.renderer->ResolveColor("_Color").value_or(Color::White));
    for (int i = 0; i < n; ++i) {
        const auto& p = buffer[static_cast<size_t>(i)];
        DrawList::Billboard b;
        // Locally simulated particles move with their object and need its matrix; the others are
        // used as world positions already.
        b.position = local ? Vector3(e.model * glm::vec4(p.position, 1.0f)) : p.position;
        b.size = p.startSize;
        b.color = Color(p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b,
                        p.startColor.a * tint.a);
        pass.billboards.push_back(b);
    }
}

// Only the name is lowered, so word must be given in lower case.
bool NameHas(const std::string& name, const char* word) {
    std::string lower(name);
    // Taken as unsigned char because tolower is undefined for negative values, which plain char
    // can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find(word) != std::string::npos;
}

// A UI graphic whose material carries "_BlackoutFactor" is drawn that much darker.
Color Darkened(const Graphic& graphic, Color color) {
    static const int id = Shader::PropertyToID("_BlackoutFactor");
    const Material* material = graphic.GetMaterial();
    if (!material || !material->HasProperty(id)) return color;
    // A factor of 0.4 keeps 0.6 of each channel, so 0.5 becomes 0.3. Alpha is untouched: the
    // graphic gets darker, not more transparent.
    const float keep = std::clamp(1.0f - material->GetFloat(id), 0.0f, 1.0f);
    color.r *= keep;
    color.g *= keep;
    color.b *= keep;
    return color;
}

// Walks one root canvas in hierarchy order into the list's UI.
class UIWalker {
public:
    UIWalker(DrawList& list, const glm::mat4& viewProj) : list_(list), viewProj_(viewProj) {}

    // The walk's root: its groups' alpha comes from above it.
    void WalkRoot(Transform* t) {
        const Transform* parent = t->GetParent();
        Walk(t, 0, parent ? CanvasGroup::Combined(parent).alpha : 1.0f,
             parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0f));
    }

private:
    // parentAlpha and parentWorld: the combined alpha of the groups above t
    // and its parent's world matrix, carried down so no element walks up its
    // parents again.
    void Walk(Transform* t, int maskDepth, float parentAlpha, const glm::mat4& parentWorld) {
        GameObject* go = t->GetGameObject();
        if (!go->ActiveInHierarchy()) return;
        // One pass over the components finds what this element is.
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        float own = 1.0f;
        bool ignoreParents = false;
        for (const auto& c : go->Components()) {
            Component* component = c.get();
            if (!component || dynamic_cast<Transform*>(component)) continue;
            if (auto* g = dynamic_cast<Graphic*>(component)) {
                if (!graphic && g->IsEnabled()) graphic = g;
            } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
                // Leaves the whole walk of this element, so a disabled canvas hides everything
                // beneath it.
                if (!canvas->IsEnabled()) return;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // A disabled group neither fades its element nor cuts off the groups above.
                if (!group->IsEnabled()) continue;
                own *= group->GetAlpha();
                ignoreParents = ignoreParents || group->ignoreParentGroups;
            } else if (auto* m = dynamic_cast<Mask*>(component)) {
                if (!mask && m->IsEnabled()) mask = m;
            }
        }
        // With a group alpha of 0.5 under a parent alpha of 0.8 the result is 0.4, or 0.5 if the
        // group ignores its parents.
        const float alpha = own * (ignoreParents ? 1.0f : parentAlpha);
        const glm::mat4 world = parentWorld * LocalMatrix(*t);
        const glm::mat4 toClip = viewProj_ * world;
        // A mask takes its shape from the graphic, so without an enabled one it is dropped and the
        // children draw unmasked.
        if (mask && !graphic) mask = nullptr;
        if (mask) {
            DrawList::UIDraw& d = Emit(*graphic, alpha, DrawList::UIDraw::Kind::MaskPush, maskDepth, toClip);
            d.writeColour = mask->showMaskGraphic;
            // Kept as an index because the children append to the same vector, which may
            // reallocate and leave d dangling. For the same reason writeColour is set before they
            // are walked.
            const size_t push = static_cast<size_t>(&d - list_.ui.data());
            for (Transform* child : t->Children()) Walk(child, maskDepth + 1, alpha, world);
            // The pop copies the push, including its vertex range, so the same shape closes the
            // mask without new vertices. A push at depth 0 has children at depth 1 and a pop
            // marked 1.
            DrawList::UIDraw pop = list_.ui[push];
            pop.kind = DrawList::UIDraw::Kind::MaskPop;
            pop.writeColour = false;
            pop.maskDepth = maskDepth + 1;
            list_.ui.push_back(pop);
            return;
        }
        // A fully faded element emits nothing, yet its children are still walked, since a group
        // below may ignore its parents and be visible.
        if (graphic && alpha > 0.0f) {
            if (auto* text = dynamic_cast<Text*>(graphic))
                EmitLabel(*text, alpha, maskDepth, toClip);
            else
                Emit(*graphic, alpha, DrawList::UIDraw::Kind::Quads, maskDepth, toClip);
        }
        for (Transform* child : t->Children()) Walk(child, maskDepth, alpha, world);
    }

    Vector2 ToPixels(const glm::vec4& clip) const {
        // Avoids dividing by zero for a point on the camera's plane. With w = 1 and a screen 800
        // wide, clip x of 0 maps to 400.
        const float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
        return {(clip.x / w * 0.5f + 0.5f) * list_.screenWidth, (clip.y / w * 0.5f + 0.5f) * list_.screenHeight};
    }

    // Appends the graphic's vertices, already in clip space, and one draw that covers them. The
    // returned reference holds only until the next draw is added to the list.
    DrawList::UIDraw& Emit(Graphic& graphic, float alpha, DrawList::UIDraw::Kind kind, int maskDepth,
                           const glm::mat4& toClip) {
        const RectTransform* rt = graphic.GetRectTransform();
        const Rect rect = rt ? rt->GetRect() : Rect{};
        DrawList::UIDraw d;
        d.kind = kind;
        d.maskDepth = maskDepth;
        d.firstVertex = static_cast<int>(list_.uiVertices.size());
        const Texture* texture = nullptr;
        Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
        if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
            texture = raw->GetTexture();
            if (texture) d.fill = DrawList::UIFill::Texture;
        } else if (auto* image = dynamic_cast<Image*>(&graphic)) {
            if (const Sprite* sprite = image->GetSprite()) {
                texture = sprite->GetTexture();
                if (texture) {
                    const Rect& r = sprite->GetRect();
                    const float tw = static_cast<float>(texture->GetWidth()), th = static_cast<float>(texture->GetHeight());
                    // The sprite's part of its texture as shares of the texture's size. A 64 pixel
                    // square at x = 64, y = 0 in a 256 pixel texture gives 0.25, 0, 0.25, 0.25, so
                    // a vertex with u = 1 samples at 0.5.
                    uvRect = Rect{r.x / tw, r.y / th, r.width / tw, r.height / th};
                    d.fill = DrawList::UIFill::Texture;
                } else {
                    const std::string& name = sprite->GetName();
                    // A sprite without a texture gets a drawn shape instead, picked by its name: a
                    // disc for circles and dots, a rounded panel for the rest.
                    d.fill = NameHas(name, "circle") || NameHas(name, "dot") ? DrawList::UIFill::Disc
                                                                              : DrawList::UIFill::RoundedPanel;
                }
            }
        }
        d.texture = texture;
        const Vector2 p0 = ToPixels(toClip * glm::vec4(rect.x, rect.y, 0.0f, 1.0f));
        const Vector2 p1 = ToPixels(toClip * glm::vec4(rect.x + rect.width, rect.y + rect.height, 0.0f, 1.0f));
        // Taken as absolute values because a flipped or turned element can project its corners in
        // the opposite order.
        d.pixelSize = glm::abs(p1 - p0);
        for (const engine::UIVertex& v : graphic.GetVertices()) {
            DrawList::UIVertex out;
            out.position = toClip * glm::vec4(v.position, 1.0f);
            Color c = Darkened(graphic, v.color.ToColor());
            c.a *= alpha;
            out.color = c;
            // The vertex's place within the rect, apart from its texture coordinates: for a rect
            // from -50 with width 100, a vertex at x = 0 gets 0.5. A rect with no extent gives 0
            // instead of dividing by it.
            out.shapeUv = Vector2(rect.width > 0.0f ? (v.position.x - rect.x) / rect.width : 0.0f,
                                  rect.height > 0.0f ? (v.position.y - rect.y) / rect.height : 0.0f);
            out.uv = Vector2(uvRect.x + v.uv0.x * uvRect.width, uvRect.y + v.uv0.y * uvRect.height);
            out.pixelSize = d.pixelSize;
            out.fill = static_cast<float>(d.fill);
            list_.uiVertices.push_back(out);
        }
        d.vertexCount = static_cast<int>(list_.uiVertices.size()) - d.firstVertex;
        list_.ui.push_back(d);
        return list_.ui.back();
    }

    // A label adds no vertices; it carries its text, rect and matrix, and leaves the glyphs to
    // whoever draws the list. Empty text adds nothing.
    void EmitLabel(Text& text, float alpha, int maskDepth, const glm::mat4& toClip) {
        if (text.GetText().empty()) return;
        const RectTransform* rt = text.GetRectTransform();
        DrawList::UIDraw d;
        d.kind = DrawList::UIDraw::Kind::Label;
        d.maskDepth = maskDepth;
        d.text = text.GetText();
        d.fontSize = text.GetFontSize();
        d.localRect = rt ? rt->GetRect() : Rect{};
        d.localToClip = toClip;
        d.color = Darkened(text, text.GetColor());
        d.color.a *= alpha;
        const Rect& r = d.localRect;
        const Vector2 p0 = ToPixels(d.localToClip * glm::vec4(r.x, r.y, 0.0f, 1.0f));
        const Vector2 p1 = ToPixels(d.localToClip * glm::vec4(r.x, r.y + std::max(r.height, 1e-3f), 0.0f, 1.0f));
        // Screen pixels per local unit, measured up the left edge so that rotation does not alter
        // it: an edge 40 units tall covering 80 pixels gives 2. The same small minimum height
        // stands in both the projected edge and the divisor, so a flat rect still gets a usable
        // scale.
        d.pixelScale = glm::length(p1 - p0) / std::max(r.height, 1e-3f);
        d.pixelSize = d.pixelScale * Vector2(r.width, r.height);
        list_.ui.push_back(std::move(d));
    }

    DrawList& list_;
    glm::mat4 viewProj_;
};

}  // namespace

// Rebuilds the list from the current state of the scene. The screen size has to be set before any
// canvas is walked, because the walker reads it from the list to work out pixel sizes.
void BuildDrawList(DrawList& list) {
    list.Clear();
    list.screenWidth = Screen::Width();
    list.screenHeight = Screen::Height();
    list.ambient = RenderSettings::ambientLight;
    list.fog = RenderSettings::fog;
    list.fogColor = RenderSettings::fogColor;
    list.fogMode = static_cast<int>(RenderSettings::fogMode);
    list.fogDensity = RenderSettings::fogDensity;
    list.fogStart = RenderSettings::fogStartDistance;
    list.fogEnd = RenderSettings::fogEndDistance;

    // The first directional light lights the scene; without one a soft light
    // from above keeps shapes readable.
    const Light* sun = nullptr;
    const std::vector<RendererEntry> renderers = CollectRenderers(sun);
    list.lightDirection = glm::normalize(Vector3(0.3f, 0.8f, -0.5f));
    list.lightColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    if (sun) {
        // Points towards the light, against the direction it shines, as the default direction from
        // above does.
        list.lightDirection = -sun->GetTransform()->Forward();
        list.lightColor = Color(sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                                sun->color.b * sun->intensity, 1.0f);
    }

    std::vector<Camera*> cameras = Camera::GetAllCameras();
    // Stable, so cameras of equal depth stay in creation order; the partition that follows is
    // stable too and keeps the depth order within each group.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Cameras drawing into a texture go first, so the screen's passes can
    // show what they drew. A texture not created yet is not drawn into.
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture.Get() != nullptr; });
    // Shared by all passes, so particle storage is allocated once and grown as needed.
    std::vector<ParticleSystem::Particle> particles;
    for (Camera* camera : cameras) {
        const RenderTexture* target = camera->targetTexture.Get();
        if (target && !target->IsCreated()) continue;
        DrawList::CameraPass pass;
        pass.camera = camera;
        pass.target = target;
        const Transform* t = camera->GetTransform();
        pass.pixelRect = camera->GetPixelRect();
        pass.clearFlags = camera->clearFlags;
        pass.background = camera->backgroundColor;
        pass.view = ViewMatrix(t);
        pass.projection = ProjectionMatrix(*camera);
        pass.position = t->GetPosition();
        pass.right = t->Right();
        pass.up = t->Up();
        for (const RendererEntry& e : renderers) {
            // A layer is a bit position: layer 3 is drawn when the mask has bit value 8.
            if ((camera->cullingMask & (1 << e.layer)) == 0) continue;
            if (e.mesh)
                AddMeshDraws(pass, e);
            else
                AddBillboards(pass, e, particles);
        }
        // Farthest first, so that nearer surfaces blend over those behind them. Opaque draws keep
        // the order in which they were collected.
        std::sort(pass.transparent.begin(), pass.transparent.end(),
                  [](const DrawList::MeshDraw& a, const DrawList::MeshDraw& b) { return a.distance > b.distance; });
        list.passes.push_back(std::move(pass));
    }

    std::vector<Canvas*> roots;
    // Nested canvases are left out because the walk of their root reaches them; listing them as
    // well would draw them twice.
    for (Canvas* c : detail::RegistryLive(detail::UI().canvases))
        if (c->IsRootCanvas() && c->IsDrawn()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    // Canvases in a camera's view draw after that camera's meshes; world
    // canvases in the main camera's.
    Camera* main = Camera::GetMain();
    for (size_t i = 0; i < list.passes.size(); ++i) {
        DrawList::CameraPass& pass = list.passes[i];
        // Everything appended until uiCount is set belongs to this pass, so canvases of different
        // passes must not be walked interleaved.
        pass.firstUI = static_cast<int>(list.ui.size());
        const glm::mat4 viewProj = pass.projection * pass.view;
        const Camera* camera = pass.camera;
        for (Canvas* c : roots) {
            const bool inView = c->GetRenderMode() == RenderMode::ScreenSpaceCamera && c->GetWorldCamera() == camera;
            const bool world = c->GetRenderMode() == RenderMode::WorldSpace && camera == main;
            if (camera && (inView || world)) UIWalker(list, viewProj).WalkRoot(c->GetTransform());
        }
        pass.uiCount = static_cast<int>(list.ui.size()) - pass.firstUI;
    }
    list.firstOverlayUI = static_cast<int>(list.ui.size());
    // Makes one canvas unit one pixel with the origin at the bottom left. The wide depth range
    // keeps elements that are moved or turned in z from being clipped.
    const glm::mat4 pixels = glm::orthoLH_NO(0.0f, static_cast<float>(list.screenWidth), 0.0f,
                                             static_cast<float>(list.screenHeight), -100000.0f, 100000.0f);
    for (Canvas* c : roots) {
        // A camera-space canvas whose camera is missing or not drawn has no pass to appear in, so
        // it is shown as an overlay instead of vanishing.
        const bool overlay = c->GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
                             (c->GetRenderMode() == RenderMode::ScreenSpaceCamera &&
                              (!c->GetWorldCamera() || !Drawn(c->GetWorldCamera()) || c->GetWorldCamera()->targetTexture));
        if (overlay) UIWalker(list, pixels).WalkRoot(c->GetTransform());
    }
    list.overlayUICount = static_cast<int>(list.ui.size()) - list.firstOverlayUI;
}

}  // namespace engine
