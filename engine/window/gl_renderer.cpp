/*
 * Draws a DrawList with OpenGL 3.3 into an off-screen frame, which Blit copies to the window and
 * Read copies to memory. Init must succeed before Draw, and a GL context must be current for both
 * and for the destructor. Draw first lays out the UI vertices of the whole frame into one buffer,
 * then renders the camera passes that fill render textures, then those that go to the frame, and
 * last the overlay UI. Meshes, textures and render targets are uploaded on first use and cached by
 * the asset's address, with a life token to notice that the asset has died. Collect drops stale
 * entries from these caches.
 */
#include "engine/window/internal/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/util/log.h"

namespace engine::detail {
namespace {

// Meshes are drawn instanced: each instance's model matrix, colour and
// normal matrix are eight texels of the instance buffer, from uFirst on.
constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform samplerBuffer uInstances;
uniform int uFirst;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
    int base = (uFirst + gl_InstanceID) * 8;
    mat4 model = mat4(texelFetch(uInstances, base), texelFetch(uInstances, base + 1),
                      texelFetch(uInstances, base + 2), texelFetch(uInstances, base + 3));
    mat3 normal = mat3(texelFetch(uInstances, base + 5).xyz, texelFetch(uInstances, base + 6).xyz,
                       texelFetch(uInstances, base + 7).xyz);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normal * aNormal;
    vColor = aColor * texelFetch(uInstances, base + 4);
    vUv = aUv * uTexST.xy + uTexST.zw;
    gl_Position = uViewProj * world;
}
)";

// Paint is mixed in before lighting, and fog comes last, leaving alpha alone. Fog mode 1 is
// linear, 2 exponential, any other non-zero value exponential squared; f is the share of the lit
// colour that remains. Linear fog from 10 to 30 seen at distance 15 gives (30 - 15) / 20 = 0.75.
// The 1e-4 floor avoids a division by zero when start and end coincide.
constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
// A paint texture over the base colour, by its alpha; uPainted 0 has none.
uniform sampler2D uSplat;
uniform int uPainted;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFog;  // density, start, end
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (uPainted != 0) {
        vec4 paint = texture(uSplat, vUv);
        base.rgb = mix(base.rgb, paint.rgb, paint.a);
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, normalize(uLightDir)), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    if (uFogMode != 0) {
        float d = distance(vWorld, uCamera);
        float f;
        if (uFogMode == 1) f = clamp((uFog.z - d) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFog.x * d);
        else f = exp(-(uFog.x * d) * (uFog.x * d));
        lit = mix(uFogColor.rgb, lit, f);
    }
    fragColor = vec4(lit, base.a);
}
)";

// Positions arrive in clip space already, so UI of different canvases and world-space discs can
// share a buffer without a matrix uniform. The fill travels as a float and is rounded back to an
// integer; the fragment shader compares it with literal numbers, which must stay in step with
// DrawList::UIFill.
constexpr const char* kUIVertex = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aShape;
layout(location = 4) in vec2 aPixelSize;
layout(location = 5) in float aFill;
out vec4 vColor;
out vec2 vUv;
out vec2 vShape;
flat out vec2 vPixelSize;
flat out int vFill;
void main() {
    vColor = aColor;
    vUv = aUv;
    vShape = aShape;
    vPixelSize = aPixelSize;
    vFill = int(aFill + 0.5);
    gl_Position = aPosition;
}
)";

// Shapes are signed distances in pixels, so edges stay crisp at any size.
// The fill is per vertex and the font has its own unit, so panels, shapes
// and labels share one draw.
constexpr const char* kUIFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in vec2 vShape;
flat in vec2 vPixelSize;
flat in int vFill;
uniform sampler2D uTexture;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (vFill == 1) {
        c *= texture(uTexture, vUv);
    } else if (vFill == 2) {
        vec2 halfSize = vPixelSize * 0.5;
        float r = min(min(halfSize.x, halfSize.y), max(6.0, min(vPixelSize.x, vPixelSize.y) * 0.22));
        vec2 q = abs((vShape - 0.5) * vPixelSize) - (halfSize - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (vFill == 3) {
        float r = min(vPixelSize.x, vPixelSize.y) * 0.5;
        float d = length((vShape - 0.5) * vPixelSize) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (vFill == 4) {
        c.a *= texture(uFont, vUv).r;
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Returns 0 on failure, which GL does not use as a shader name, so Link can test the result
// directly.
unsigned Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("Shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("Shader program does not link: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Gives -1 for a name the linked program does not use; GL ignores values set at that location.
GLint U(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// Twelve packed floats, 48 bytes. Upload describes these fields to attribute locations 0 to 3, so
// a change here has to be matched there and in the vertex shader's inputs.
struct MeshVertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

// Eight RGBA texels: the model matrix's columns, the colour, the normal
// matrix's columns (padded).
struct MeshInstance {
    // Columns lie one after another as in glm, so each is one texel and the shader can rebuild the
    // matrix from texels 0 to 3.
    float model[16];
    float color[4];
    // Each column takes four floats to fill a whole texel; the shader reads only xyz of texels 5
    // to 7.
    float normal[12];
};

// DrawMeshes writes instances_ through a cast to this struct, and the shader steps 8 texels of 4
// floats per instance. Another size would shift the data of each instance after the first.
static_assert(sizeof(MeshInstance) == sizeof(float) * 32, "the renderer keeps instances as 32 floats");

// Units 0 and 1 hold the picture and the font. These numbers must match the sampler values that
// Init sets, 2 for uInstances and 3 for uSplat.
constexpr GLenum kInstanceUnit = GL_TEXTURE2;
constexpr GLenum kSplatUnit = GL_TEXTURE3;

// Streams bytes into the bound array buffer, growing it only when they do
// not fit: reallocating every frame costs the driver more than the copy.
void Stream(size_t& capacity, const void* data, size_t bytes) {
    // Growing at least doubles the capacity: 1200 bytes into 1000 allocates 2000, while 5000 bytes
    // allocate exactly 5000. The old contents are lost, which does not matter because the data is
    // written again from offset 0.
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The UI vertex layout, for the bound VAO and array buffer.
void PointUIVertices() {
    const GLsizei stride = sizeof(DrawList::UIVertex);
    // GL takes the byte offset into the bound buffer in the shape of a pointer.
    const auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawList::UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawList::UIVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawList::UIVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawList::UIVertex, shapeUv)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawList::UIVertex, pixelSize)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawList::UIVertex, fill)));
}

}  // namespace

// One mesh's buffers on the GPU, owned by meshes_. Destroying it issues GL calls, so erasing a
// cache entry needs a current context; GL ignores names that are still 0.
struct GlRenderer::GpuMesh {
    // Expires with the mesh. Without it, a new mesh allocated at the same address would be taken
    // for the old one.
    std::weak_ptr<void> life;
    // The mesh's version plus one, so that 0 means nothing has been uploaded yet.
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<int, int>> subMeshes;  // first index, count
    // The frame number of the last use, from which Collect tells how long the entry has been idle.
    int lastUsed = 0;
    ~GpuMesh() {
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
};

// One picture's texture, owned by textures_ and checked by life token and apply count as meshes
// are by version.
struct GlRenderer::GpuTexture {
    std::weak_ptr<void> life;
    // -1 stands for nothing uploaded yet.
    int applyCount = -1;
    GLuint id = 0;
    int lastUsed = 0;
    ~GpuTexture() { glDeleteTextures(1, &id); }
};

// A render texture's surfaces: drawn into with its anti-aliasing, then
// resolved into a plain texture that pictures sample.
struct GlRenderer::GpuTarget {
    std::weak_ptr<void> life;
    int width = 0, height = 0, samples = 0;
    // The drawing side: a framebuffer with colour and depth-stencil renderbuffers, possibly
    // multisampled.
    GLuint frame = 0, colour = 0, depth = 0;
    // The sampling side: a framebuffer wrapped around the plain texture, used as the destination
    // of the resolve.
    GLuint resolved = 0, texture = 0;
    int lastUsed = 0;
    ~GpuTarget() {
        glDeleteFramebuffers(1, &frame);
        glDeleteRenderbuffers(1, &colour);
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &resolved);
        glDeleteTextures(1, &texture);
    }
};

// Defined here because destroying the cached entries needs GpuMesh, GpuTexture and GpuTarget to be
// complete types, and they are defined only above.
GlRenderer::GlRenderer() = default;

// The caches are emptied first, as their entries delete their own GL objects. Names are tested for
// 0 because Init may have stopped early and the frame target appears only with the first Draw.
GlRenderer::~GlRenderer() {
    meshes_.clear();
    textures_.clear();
    targets_.clear();
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (uiProgram_) glDeleteProgram(uiProgram_);
    for (unsigned buffer : {uiVbo_, billboardVbo_, quadEbo_, instanceVbo_})
        if (buffer) glDeleteBuffers(1, &buffer);
    for (unsigned vao : {uiVao_, billboardVao_})
        if (vao) glDeleteVertexArrays(1, &vao);
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (instanceTexture_) glDeleteTextures(1, &instanceTexture_);
    if (target_) glDeleteFramebuffers(1, &target_);
    if (targetColour_) glDeleteRenderbuffers(1, &targetColour_);
    if (targetDepth_) glDeleteRenderbuffers(1, &targetDepth_);
}

void GlRenderer::EnsureTarget(int width, int height) {
    // The GL names are made once and kept; only a change of size gives the renderbuffers new
    // storage, which discards the picture. On this early return nothing is bound, so the caller
    // binds target_ itself.
    if (target_ && width == targetWidth_ && height == targetHeight_) return;
    if (!target_) {
        glGenFramebuffers(1, &target_);
        glGenRenderbuffers(1, &targetColour_);
        glGenRenderbuffers(1, &targetDepth_);
    }
    targetWidth_ = width;
    targetHeight_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, targetColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
    // The UI masks count in the stencil part, and its eight bits limit nesting to 255 levels.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("The frame target is incomplete");
}

// Copies the colour one to one without scaling, so the window's framebuffer is expected to have
// the size last given to Draw. The scissor test would clip the copy; DrawPass leaves it off.
void GlRenderer::Blit() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, targetWidth_, targetHeight_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Binds the frame for both reading and drawing again, since the two were split above.
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
}

// Fills rows with four bytes per pixel, RGBA, the bottom row first as GL delivers them. A 640 by
// 480 frame gives 1228800 bytes. Without a frame target the zeros stay as they are.
void GlRenderer::Read(std::vector<uint8_t>& rows) const {
    rows.assign(static_cast<size_t>(targetWidth_) * static_cast<size_t>(targetHeight_) * 4, 0);
    if (!target_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

// Builds the programs and the objects shared by later frames. A shader failure ends it with false.
// A font that cannot be loaded does not: Layout then yields no glyphs, so labels come out empty
// while the rest still draws.
bool GlRenderer::Init() {
    meshProgram_ = Link(kMeshVertex, kMeshFragment);
    uiProgram_ = Link(kUIVertex, kUIFragment);
    if (!meshProgram_ || !uiProgram_) return false;

    glGenBuffers(1, &quadEbo_);
    glGenBuffers(1, &instanceVbo_);
    // Both vertex arrays share the layout and the quad indices but have separate vertex buffers.
    // Billboards are streamed in the middle of a frame, after the UI vertices, and in a common
    // buffer they would overwrite them.
    for (auto [vao, vbo] : {std::pair{&uiVao_, &uiVbo_}, std::pair{&billboardVao_, &billboardVbo_}}) {
        glGenVertexArrays(1, vao);
        glGenBuffers(1, vbo);
        glBindVertexArray(*vao);
        glBindBuffer(GL_ARRAY_BUFFER, *vbo);
        PointUIVertices();
        // The index buffer binding is part of the vertex array's state, so it has to be made while
        // that array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
    }
    glBindVertexArray(0);
    glUseProgram(uiProgram_);
    // Sampler units are stored in the program, so setting them once is enough; the draw code only
    // changes what is bound to the units.
    glUniform1i(U(uiProgram_, "uTexture"), 0);
    glUniform1i(U(uiProgram_, "uFont"), 1);
    glUseProgram(meshProgram_);
    glUniform1i(U(meshProgram_, "uTexture"), 0);
    glUniform1i(U(meshProgram_, "uInstances"), 2);
    glUniform1i(U(meshProgram_, "uSplat"), 3);
    glBindBuffer(GL_TEXTURE_BUFFER, instanceVbo_);
    glBufferData(GL_TEXTURE_BUFFER, sizeof(MeshInstance), nullptr, GL_STREAM_DRAW);
    instanceCapacity_ = sizeof(MeshInstance);
    glGenTextures(1, &instanceTexture_);
    glBindTexture(GL_TEXTURE_BUFFER, instanceTexture_);
    // The texture refers to the buffer object and not to its present storage. Stream can therefore
    // reallocate the buffer later without attaching it again.
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, instanceVbo_);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    // Locations are looked up once. DrawMeshes reads them back by these same names, so a uniform
    // it sets has to be listed here.
    for (const char* name : {"uFirst", "uViewProj", "uTexST", "uLightDir", "uLightColor", "uAmbient", "uCamera", "uFogMode",
                             "uFogColor", "uFog", "uPainted"})
        meshUniforms_[name] = U(meshProgram_, name);
    glUseProgram(0);

    // Multiplying by white changes nothing, so untextured draws can go through the same shaders
    // with this single texel bound.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    if (font_.Load(kUIFontPath)) {
        glGenTextures(1, &fontTexture_);
        glBindTexture(GL_TEXTURE_2D, fontTexture_);
        // The atlas has one byte per pixel; the default alignment of 4 would misread rows whose
        // width is not a multiple of four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_.AtlasSize(), font_.AtlasSize(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font_.Atlas().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Returns the mesh's GPU copy, uploading it when it is new, changed, or left behind by a dead mesh
// at the same address. The pointer belongs to meshes_ and stays valid until Collect erases the
// entry, which happens only at the start of a Draw.
GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh& mesh) {
    auto& slot = meshes_[&mesh];
    if (slot && !slot->life.expired() && slot->version == mesh.GetVersion() + 1) {
        slot->lastUsed = frame_;
        return slot.get();
    }
    // A stale entry is reused with its GL names; its buffers are simply filled anew below.
    if (!slot) slot = std::make_unique<GpuMesh>();
    GpuMesh& gpu = *slot;
    gpu.life = mesh.LifeToken();
    gpu.version = mesh.GetVersion() + 1;
    gpu.lastUsed = frame_;

    const auto& positions = mesh.GetVertices();
    const auto& normals = mesh.GetNormals();
    const auto& colors = mesh.GetColors();
    const auto& uvs = mesh.GetUV();
    std::vector<Vector3> smooth;
    if (normals.size() != positions.size()) {
        // A mesh without normals is shaded with its smooth ones.
        smooth.assign(positions.size(), Vector3(0.0f));
        const std::vector<int> all = mesh.GetTriangles();
        for (size_t i = 0; i + 2 < all.size(); i += 3) {
            const Vector3 a = positions[all[i]], b = positions[all[i + 1]], c = positions[all[i + 2]];
            // Left unnormalised on purpose: its length is twice the triangle's area, so larger
            // triangles weigh more in the sum. Sides of 2 and 3 at a right angle add a vector of
            // length 6.
            const Vector3 n = glm::cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) smooth[all[i + k]] += n;
        }
        // A vertex in no triangle, or one whose normals cancel out, has a zero sum. It gets the up
        // direction, as normalising zero would give NaN.
        for (Vector3& n : smooth) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vector3(0, 1, 0);
    }
    const auto& n = normals.size() == positions.size() ? normals : smooth;
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        MeshVertex& v = vertices[i];
        v.position[0] = positions[i].x, v.position[1] = positions[i].y, v.position[2] = positions[i].z;
        v.normal[0] = n[i].x, v.normal[1] = n[i].y, v.normal[2] = n[i].z;
        // Colours and texture coordinates count only when there is one per vertex. A list of any
        // other length is ignored as a whole, in favour of white and (0, 0).
        const Color c = colors.size() == positions.size() ? colors[i] : Color::White;
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
        const Vector2 uv = uvs.size() == positions.size() ? uvs[i] : Vector2(0.0f);
        v.uv[0] = uv.x, v.uv[1] = uv.y;
    }
    std::vector<uint32_t> indices;
    gpu.subMeshes.clear();
    // The submeshes share one index buffer, each remembered by its start and count: sizes of 36
    // and 12 are stored as (0, 36) and (36, 12). An empty submesh keeps its place, so submesh
    // numbers still match.
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
        const std::vector<int> tris = mesh.GetTriangles(s);
        gpu.subMeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(tris.size()));
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    // Bound before the buffers, because this array records the index buffer and the attribute
    // pointers that follow.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Unbound so that a later index buffer binding cannot replace the one recorded in this mesh's
    // array.
    glBindVertexArray(0);
    return &gpu;
}

// Returns the GL name of the picture, uploading it if needed, and the white texel for null. An
// upload binds the texture to whichever unit is active, so callers select the unit before calling.
unsigned GlRenderer::TextureOf(const Texture2D* texture) {
    if (!texture) return whiteTexture_;
    auto& slot = textures_[texture];
    // Pixels, filter and wrap mode are read only on upload. Changing them has no effect on the
    // picture until its apply count changes as well.
    if (slot && !slot->life.expired() && slot->applyCount == texture->GetApplyCount()) {
        slot->lastUsed = frame_;
        return slot->id;
    }
    if (!slot) slot = std::make_unique<GpuTexture>();
    GpuTexture& gpu = *slot;
    gpu.life = texture->LifeToken();
    gpu.applyCount = texture->GetApplyCount();
    gpu.lastUsed = frame_;
    std::vector<unsigned char> bytes;
    bytes.reserve(texture->GetPixels().size() * 4);
    // Components are clamped and rounded to bytes: 0.5 becomes 128 and 1.2 becomes 255.
    for (const Color& c : texture->GetPixels())
        for (float v : {c.r, c.g, c.b, c.a})
            bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->GetWidth(), texture->GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    // Only one level is uploaded. GL's default minifying filter expects mipmaps and would leave
    // the texture incomplete, so the filter must be set.
    const GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture->wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : texture->wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                      : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.id;
}

// Sorts out the kind of texture. A render texture is only looked up here, not created, so it shows
// as white until a pass has drawn into it; null and other kinds are white too.
unsigned GlRenderer::TextureOf(const Texture* texture) {
    if (const auto* pixels = dynamic_cast<const Texture2D*>(texture)) return TextureOf(pixels);
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        auto it = targets_.find(target);
        if (it != targets_.end() && !it->second->life.expired()) {
            // Being shown counts as use, so a target that is drawn once and then only displayed is
            // not collected.
            it->second->lastUsed = frame_;
            return it->second->texture;
        }
    }
    return whiteTexture_;
}

// Returns the surfaces for a render texture. Renderbuffers, texture and framebuffers must agree in
// size and sample count, so a change to any of these replaces the whole set and loses the old
// picture.
GlRenderer::GpuTarget& GlRenderer::TargetOf(const RenderTexture& texture) {
    auto& slot = targets_[&texture];
    // Sizes below 1 are raised to 1, as GL cannot build a complete framebuffer from an empty
    // surface.
    const int width = std::max(1, texture.GetWidth()), height = std::max(1, texture.GetHeight());
    const int samples = std::max(1, texture.antiAliasing);
    if (slot && !slot->life.expired() && slot->width == width && slot->height == height && slot->samples == samples) {
        slot->lastUsed = frame_;
        return *slot;
    }
    slot = std::make_unique<GpuTarget>();
    GpuTarget& gpu = *slot;
    gpu.life = texture.LifeToken();
    gpu.width = width;
    gpu.height = height;
    gpu.samples = samples;
    gpu.lastUsed = frame_;
    glGenFramebuffers(1, &gpu.frame);
    glGenRenderbuffers(1, &gpu.colour);
    glGenRenderbuffers(1, &gpu.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.colour);
    // A sample count of 0 asks GL for ordinary single-sample storage, which is what an
    // anti-aliasing of 1 means here.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gpu.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("A render texture is incomplete");
    glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Multisampled renderbuffers cannot be sampled by a shader, so Draw copies the finished
    // picture through this framebuffer into the texture.
    glGenFramebuffers(1, &gpu.resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return gpu;
}

// Makes sure the shared index buffer covers this many quads. Each takes four vertices and two
// triangles: quad 1 gets 4, 5, 6 and 4, 6, 7. The pattern does not depend on the data, so it is
// rewritten only when it grows.
void GlRenderer::EnsureQuadIndices(size_t quads) {
    if (quads <= quadCapacity_) return;
    quadCapacity_ = std::max<size_t>(quads, quadCapacity_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(quadCapacity_ * 6);
    for (uint32_t q = 0; q < quadCapacity_; ++q)
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    // With no vertex array bound, the binding below cannot replace a mesh's own index buffer.
    // Callers have to bind their array after this call.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

// Uploads the data of the whole list in one go, then draws runs of equal keys as instanced calls.
// anyOrder allows sorting to lengthen the runs. Without it only draws that are already neighbours
// join, and GL draws instances in sequence, so blending order is kept.
void GlRenderer::DrawMeshes(const DrawList& list, const DrawList::CameraPass& pass,
                            const std::vector<DrawList::MeshDraw>& draws, bool anyOrder) {
    if (draws.empty()) return;
    // Opaque draws go in any order, so those sharing a mesh and texture
    // become one instanced call; transparent ones keep theirs.
    order_.resize(draws.size());
    for (size_t i = 0; i < draws.size(); ++i) order_[i] = static_cast<int>(i);
    // What one instanced call has to have in common. Model matrix and colour are left out because
    // they are read per instance.
    const auto key = [&](int i) {
        const DrawList::MeshDraw& d = draws[static_cast<size_t>(i)];
        return std::tuple(d.mesh, d.subMesh, d.texture, d.splat, d.textureScale.x, d.textureScale.y,
                          d.textureOffset.x, d.textureOffset.y);
    };
    if (anyOrder) std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return key(a) < key(b); });
    instances_.resize(draws.size());
    for (size_t n = 0; n < order_.size(); ++n) {
        const DrawList::MeshDraw& d = draws[static_cast<size_t>(order_[n])];
        // Instances are written in drawing order, so position n in order_ is also instance n in
        // the buffer.
        auto& instance = *reinterpret_cast<MeshInstance*>(&instances_[n]);
        std::copy_n(&d.model[0][0], 16, instance.model);
        instance.color[0] = d.color.r, instance.color[1] = d.color.g, instance.color[2] = d.color.b,
        instance.color[3] = d.color.a;
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
        // scale of (2, 1, 1) turns into (0.5, 1, 1) for normals. The shader normalises the result.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
        for (int k = 0; k < 3; ++k) {
            std::copy_n(&normal[k][0], 3, instance.normal + k * 4);
            instance.normal[k * 4 + 3] = 0.0f;
        }
    }
    // Bound as an array buffer because Stream writes to that target; the shader reads the same
    // object through the buffer texture.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    Stream(instanceCapacity_, instances_.data(), instances_.size() * sizeof(MeshInstance));

    glUseProgram(meshProgram_);
    const glm::mat4 viewProj = pass.projection * pass.view;
    const auto u = [&](const char* name) { return meshUniforms_[name]; };
    glUniformMatrix4fv(u("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform3f(u("uLightDir"), list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
    glUniform3f(u("uLightColor"), list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(u("uAmbient"), list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(u("uCamera"), pass.position.x, pass.position.y, pass.position.z);
    // Mode 0 turns the fog off in the shader, whatever mode the list carries.
    glUniform1i(u("uFogMode"), list.fog ? list.fogMode : 0);
    glUniform4f(u("uFogColor"), list.fogColor.r, list.fogColor.g, list.fogColor.b, list.fogColor.a);
    glUniform3f(u("uFog"), list.fogDensity, list.fogStart, list.fogEnd);
    const GLint texST = u("uTexST"), firstInstance = u("uFirst"), painted = u("uPainted");
    glActiveTexture(kInstanceUnit);
    glBindTexture(GL_TEXTURE_BUFFER, instanceTexture_);
    // Upload and TextureOf may bind textures while the runs are drawn; unit 0 is made active so
    // that they leave the instance unit alone.
    glActiveTexture(GL_TEXTURE0);
    for (size_t n = 0; n < order_.size();) {
        const DrawList::MeshDraw& d = draws[static_cast<size_t>(order_[n])];
        // Finds the end of the run. Keys A, A, B give a call for two instances starting at 0 and
        // another for one starting at 2.
        size_t end = n + 1;
        while (end < order_.size() && key(order_[end]) == key(order_[n])) ++end;
        GpuMesh* gpu = Upload(*d.mesh);
        // A submesh number past the mesh's count draws nothing.
        if (d.subMesh < static_cast<int>(gpu->subMeshes.size())) {
            const auto [first, count] = gpu->subMeshes[static_cast<size_t>(d.subMesh)];
            if (count > 0) {
                glUniform4f(texST, d.textureScale.x, d.textureScale.y, d.textureOffset.x, d.textureOffset.y);
                glBindTexture(GL_TEXTURE_2D, TextureOf(d.texture));
                // Uniforms persist between calls, so the flag is written for each run; otherwise
                // paint from the previous one would carry over.
                glUniform1i(painted, d.splat ? 1 : 0);
                if (d.splat) {
                    // The unit is switched before TextureOf is called: a first upload binds to the
                    // active unit and would otherwise displace the picture just bound to unit 0.
                    glActiveTexture(kSplatUnit);
                    glBindTexture(GL_TEXTURE_2D, TextureOf(d.splat));
                    glActiveTexture(GL_TEXTURE0);
                }
                // gl_InstanceID starts at 0 in each call, so the shader needs the run's place in
                // the shared buffer.
                glUniform1i(firstInstance, static_cast<GLint>(n));
                glBindVertexArray(gpu->vao);
                glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                        reinterpret_cast<void*>(static_cast<size_t>(first) * 4),
                                        static_cast<GLsizei>(end - n));
            }
        }
        n = end;
    }
    glBindVertexArray(0);
}

void GlRenderer::DrawBillboards(const DrawList::CameraPass& pass) {
    if (pass.billboards.empty()) return;
    // Particles are round sprites facing the camera, drawn as UI discs:
    // their corners are made in clip space here.
    const glm::mat4 viewProj = pass.projection * pass.view;
    scratchVertices_.clear();
    for (const DrawList::Billboard& b : pass.billboards) {
        const float h = b.size * 0.5f;
        // Corners run from lower left to upper left, upper right and lower right, in step with
        // shape below and with the shared quad indices. The camera's own right and up vectors turn
        // the sprite towards it.
        const Vector3 corners[4] = {b.position + (-pass.right - pass.up) * h, b.position + (-pass.right + pass.up) * h,
                                    b.position + (pass.right + pass.up) * h, b.position + (pass.right - pass.up) * h};
        const Vector2 shape[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            DrawList::UIVertex v;
            v.position = viewProj * glm::vec4(corners[k], 1.0f);
            v.color = b.color;
            v.shapeUv = shape[k];
            // Discs are drawn by their shape's place, at a size where the edge is soft.
            v.pixelSize = Vector2(8.0f);
            // At a pixelSize of 8 the shader's radius is 4 and its fade one unit wide, so the soft
            // edge is an eighth of the sprite's width however large it appears on screen.
            v.fill = static_cast<float>(DrawList::UIFill::Disc);
            scratchVertices_.push_back(v);
        }
    }
    // Called before the vertex array is bound, since growing the indices unbinds it.
    EnsureQuadIndices(pass.billboards.size());
    glUseProgram(uiProgram_);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    Stream(billboardCapacity_, scratchVertices_.data(), scratchVertices_.size() * sizeof(DrawList::UIVertex));
    // Sprites are still tested against the scene's depth but do not write their own, so one disc's
    // faded edge does not cut a hole into those behind it. Blending is already on from DrawPass.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pass.billboards.size() * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Rewrites the frame's UI into one vertex list and a matching list of draws, with labels turned
// into glyph quads. DrawUI relies on the result: firstVertex is a multiple of 4 and consecutive
// draws adjoin.
void GlRenderer::LayoutLabels(const DrawList& list, std::vector<DrawList::UIVertex>& vertices,
                              std::vector<DrawList::UIDraw>& draws) const {
    // Vertices are laid out again in draw order, whole quads only, so
    // neighbouring draws are neighbouring quads and draw as one.
    vertices.clear();
    vertices.reserve(list.uiVertices.size());
    // A copy, because kinds and vertex ranges are rewritten below while the list itself stays
    // unchanged.
    draws = list.ui;
    // Labels seldom change: their glyphs are laid out once per text, size
    // and rectangle.
    if (layouts_.size() > 1024) layouts_.clear();
    std::string key;
    for (DrawList::UIDraw& d : draws) {
        const int first = static_cast<int>(vertices.size());
        if (d.kind == DrawList::UIDraw::Kind::Label) {
            // The raw bytes of these five floats lead the key with a fixed length, so the text
            // after them cannot be confused with a number. Only bit-identical sizes and rectangles
            // share a layout.
            const float shape[5] = {d.fontSize, d.localRect.x, d.localRect.y, d.localRect.width, d.localRect.height};
            key.assign(reinterpret_cast<const char*>(shape), sizeof shape);
            key += d.text;
            auto [it, added] = layouts_.try_emplace(key);
            if (added) font_.Layout(d.text, d.fontSize, d.localRect, it->second);
            const std::vector<Font::Glyph>& glyphs = it->second;
            d.kind = DrawList::UIDraw::Kind::Quads;
            d.fill = DrawList::UIFill::Glyph;
            for (const Font::Glyph& g : glyphs) {
                const Vector2 p[4] = {{g.min.x, g.min.y}, {g.min.x, g.max.y}, {g.max.x, g.max.y}, {g.max.x, g.min.y}};
                // Atlas rows run downwards while y runs upwards, so the quad's lower corners take
                // uvMax.y.
                const Vector2 uv[4] = {
                    {g.uvMin.x, g.uvMax.y}, {g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}};
                for (int k = 0; k < 4; ++k) {
                    DrawList::UIVertex v;
                    // The cache holds positions in the label's own space. A label that only moves
                    // or changes colour therefore reuses its layout.
                    v.position = d.localToClip * glm::vec4(p[k], 0.0f, 1.0f);
                    v.color = d.color;
                    v.uv = uv[k];
                    v.fill = static_cast<float>(DrawList::UIFill::Glyph);
                    vertices.push_back(v);
                }
            }
        } else {
            const auto from = list.uiVertices.begin() + d.firstVertex;
            // Vertices beyond the last whole quad are dropped, 10 becoming 8, so that the quads of
            // later draws stay aligned to multiples of four.
            vertices.insert(vertices.end(), from, from + (d.vertexCount - d.vertexCount % 4));
        }
        // Replaced only now, since the copy above still needs the old start. A label without
        // glyphs ends up with a count of 0, which DrawUI skips.
        d.firstVertex = first;
        d.vertexCount = static_cast<int>(vertices.size()) - first;
    }
}

// Draws count entries starting at first, from the vertices Draw has already streamed. Masks work
// by counting in the stencil buffer, which has to be cleared beforehand.
void GlRenderer::DrawUI(const std::vector<DrawList::UIDraw>& draws, int first, int count) {
    if (count <= 0) return;
    glUseProgram(uiProgram_);
    glBindVertexArray(uiVao_);
    glActiveTexture(GL_TEXTURE1);
    // White stands in when no font was loaded, so that the unit still has a complete texture
    // bound.
    glBindTexture(GL_TEXTURE_2D, fontTexture_ ? fontTexture_ : whiteTexture_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_STENCIL_TEST);
    using Kind = DrawList::UIDraw::Kind;
    // Four vertices correspond to six indices: a start at vertex 8 is quad 2, index 12, byte 48.
    const auto drawQuads = [](int firstVertex, int vertices) {
        glDrawElements(GL_TRIANGLES, vertices / 4 * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(firstVertex / 4 * 6) * sizeof(uint32_t)));
    };
    const int end = first + count;
    for (int i = first; i < end;) {
        const DrawList::UIDraw& d = draws[static_cast<size_t>(i)];
        if (d.vertexCount == 0) {
            ++i;
            continue;
        }
        // A pixel is drawn only where the stencil count equals the draw's mask depth. A push at
        // depth 0 raises its area to 1, where content of depth 1 then appears; a pop carrying
        // depth 1 brings it back to 0.
        glStencilFunc(GL_EQUAL, d.maskDepth, 0xFF);
        if (d.kind != Kind::Quads) {
            // A mask's graphic counts its area up (push) or back down (pop).
            glStencilOp(GL_KEEP, GL_KEEP, d.kind == Kind::MaskPush ? GL_INCR : GL_DECR);
            // A mask may leave its graphic invisible and still count. Pixels the shader discards
            // do not reach the stencil, so rounded corners and clear areas are cut out of the
            // mask.
            const GLboolean colour = d.writeColour ? GL_TRUE : GL_FALSE;
            glColorMask(colour, colour, colour, colour);
            glBindTexture(GL_TEXTURE_2D, TextureOf(d.fill == DrawList::UIFill::Texture ? d.texture : nullptr));
            drawQuads(d.firstVertex, d.vertexCount);
            // Restored at once, because the colour mask would also affect later draws and clears.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            ++i;
            continue;
        }
        // Neighbouring quads inside the same masks draw as one, as long as
        // at most one picture texture is among them.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        const Texture* texture = nullptr;
        const int from = d.firstVertex;
        int to = from;
        int j = i;
        for (; j < end; ++j) {
            const DrawList::UIDraw& e = draws[static_cast<size_t>(j)];
            // An empty draw neither ends the run nor adds to it.
            if (e.vertexCount == 0) continue;
            // Masks must keep their place in the order, so a push or pop ends the run, as does a
            // gap in the vertices.
            if (e.kind != Kind::Quads || e.maskDepth != d.maskDepth || e.firstVertex != to) break;
            if (e.fill == DrawList::UIFill::Texture) {
                // Only one picture fits into unit 0 per call. Shapes, plain panels and glyphs do
                // not sample it and can join any run.
                if (texture && e.texture != texture) break;
                texture = e.texture;
            }
            to += e.vertexCount;
        }
        glBindTexture(GL_TEXTURE_2D, TextureOf(texture));
        drawQuads(from, to - from);
        // The first draw meets the conditions with its own values, so j has moved past i and the
        // loop advances.
        i = j;
    }
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
}

// Draw calls this every 60 frames, before it takes any pointer into the caches. A mesh or picture
// dropped for idleness is uploaded again when next drawn; a dropped render target shows white
// until a pass fills it again.
void GlRenderer::Collect() {
    // Entries of dead assets, or unused for a while, are let go.
    constexpr int kKeepFrames = 600;
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = it->second->life.expired() || frame_ - it->second->lastUsed > kKeepFrames ? meshes_.erase(it) : std::next(it);
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->life.expired() || frame_ - it->second->lastUsed > kKeepFrames ? textures_.erase(it)
                                                                                      : std::next(it);
    for (auto it = targets_.begin(); it != targets_.end();)
        it = it->second->life.expired() || frame_ - it->second->lastUsed > kKeepFrames ? targets_.erase(it)
                                                                                      : std::next(it);
}

// Draws one camera into the bound framebuffer, in the order that depth and blending require:
// opaque meshes, transparent ones, billboards, then the camera's UI. Expects the UI vertices to
// have been laid out and streamed.
void GlRenderer::DrawPass(const DrawList& list, const DrawList::CameraPass& pass, int x, int y, int w, int h) {
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, which keeps the clears below from wiping
    // other cameras' areas.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    if (pass.clearFlags == CameraClearFlags::Skybox || pass.clearFlags == CameraClearFlags::SolidColor) {
        // Both flags clear to the background colour. Its alpha is kept only in a render texture,
        // where it decides how the picture blends later; the frame itself is opaque.
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.target ? pass.background.a : 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Opaque meshes write depth first, so that what lies behind them is hidden in the steps that
    // follow.
    DrawMeshes(list, pass, pass.opaque, true);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are tested against that depth but write none, or a near one would block
    // those drawn after it.
    glDepthMask(GL_FALSE);
    DrawMeshes(list, pass, pass.transparent, false);
    // Has to be on again before the next depth clear, which the mask would otherwise suppress.
    glDepthMask(GL_TRUE);
    DrawBillboards(pass);
    glDisable(GL_DEPTH_TEST);
    // Mask counts start from 0 for each pass, so UI of mask depth 0 is visible across the whole
    // area.
    glClear(GL_STENCIL_BUFFER_BIT);
    DrawUI(uiDraws_, pass.firstUI, pass.uiCount);
    glDisable(GL_SCISSOR_TEST);
}

// Renders a frame at the given size in pixels. State is set explicitly at the start, since window
// code may have changed it between frames.
void GlRenderer::Draw(const DrawList& list, int framebufferWidth, int framebufferHeight) {
    ++frame_;
    if (frame_ % 60 == 0) Collect();
    glDisable(GL_SCISSOR_TEST);
    // Clears obey the stencil write mask, so all eight bits are opened before the first one.
    glStencilMask(0xFF);
    glClearStencil(0);
    // Both sides of triangles are drawn, so the winding of meshes and mirrored UI quads has no
    // effect on visibility.
    glDisable(GL_CULL_FACE);

    LayoutLabels(list, uiVertices_, uiDraws_);
    // The indices and the streamed vertices serve all passes and the overlay, so both are prepared
    // once before the first DrawUI.
    EnsureQuadIndices(uiVertices_.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    Stream(uiCapacity_, uiVertices_.data(), uiVertices_.size() * sizeof(DrawList::UIVertex));

    // Render textures first, each resolved for the pictures that show it.
    for (const DrawList::CameraPass& pass : list.passes) {
        if (!pass.target) continue;
        GpuTarget& gpu = TargetOf(*pass.target);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.frame);
        glClear(GL_STENCIL_BUFFER_BIT);
        const Rect& r = pass.pixelRect;
        const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
        if (w > 0 && h > 0)
            DrawPass(list, pass, static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), w, h);
        // Resolves the samples into the plain texture. It has to follow the pass directly, so that
        // later passes showing this texture see the new picture; the scissor test is off here and
        // the whole surface is copied.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.frame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.resolved);
        glBlitFramebuffer(0, 0, gpu.width, gpu.height, 0, 0, gpu.width, gpu.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    EnsureTarget(framebufferWidth, framebufferHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    // Camera rectangles are in the list's screen units, while the frame may have more pixels: 2560
    // over a screen width of 1280 gives 2, so x = 100 becomes 200. The floor of 1 avoids dividing
    // by zero.
    const float sx = static_cast<float>(framebufferWidth) / static_cast<float>(std::max(list.screenWidth, 1));
    const float sy = static_cast<float>(framebufferHeight) / static_cast<float>(std::max(list.screenHeight, 1));
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Clears the whole frame, so areas that no camera covers are black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    for (const DrawList::CameraPass& pass : list.passes) {
        if (pass.target) continue;
        const GLint x = static_cast<GLint>(std::lround(pass.pixelRect.x * sx));
        const GLint y = static_cast<GLint>(std::lround(pass.pixelRect.y * sy));
        const GLsizei w = static_cast<GLsizei>(std::lround(pass.pixelRect.width * sx));
        const GLsizei h = static_cast<GLsizei>(std::lround(pass.pixelRect.height * sy));
        if (w <= 0 || h <= 0) continue;
        DrawPass(list, pass, x, y, w, h);
    }
    // The last pass left its own viewport behind, and the overlay spans the whole frame.
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glDisable(GL_DEPTH_TEST);
    // Set again because DrawPass switches blending on only partway through, and there may have
    // been no pass at all.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Removes counts left by the cameras' masks, so the overlay's own start from 0.
    glClear(GL_STENCIL_BUFFER_BIT);
    DrawUI(uiDraws_, list.firstOverlayUI, list.overlayUICount);
}

}  // namespace engine::detail
