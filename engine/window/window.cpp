/*
 * Runs the game's window on SDL: opens it with a GL context, turns its events into input calls,
 * and draws, shows and reads back frames. Open must succeed before the per-frame calls, which go
 * PumpEvents, Render, Present. PumpEvents converts pointer positions to screen pixels and merges
 * drags; Render builds the draw list and has the renderer draw it off-screen, with the ImGui
 * overlay on top; Present copies that frame to the window. ReadPixels and SaveScreenshot work from
 * the same off-screen frame. The shared state sits in State, which the destructor takes down in a
 * fixed order.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <stb_image_write.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_screen_keyboard.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/util/log.h"
#include "engine/window/internal/gl_renderer.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The leak checker finds a block through the data of the libraries still mapped at exit. SDL unloads the GL
// driver when it quits, and the driver's blocks, held to the end, would then read as leaks; in the checked
// build every library loaded by now stays mapped.
void KeepLoadedLibrariesMapped() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The main program reports an empty name and is skipped; returning 0 keeps the walk
            // going.
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new: it finds the library already in memory, and RTLD_NODELETE
    // then marks it to stay. The handles are never closed.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepLoadedLibrariesMapped() {}
#endif

}  // namespace

struct Window::State {
    // Null until Open has made the window; IsOpen and the destructor go by it.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;
    detail::GlRenderer renderer;
    DrawList list;
    std::function<void()> overlay;
    // True while the left button holds finger 0, which keeps that id from being given to a touch.
    bool mouseDown = false;
    // Touch-screen fingers by SDL's id, to the input layer's ids.
    std::map<SDL_FingerID, int> fingers;
    // The last move of each finger not yet handed on: one per frame, so a
    // fast drag does not queue behind itself.
    std::map<int, Vector2> moves;

    // Lowest id held by neither the mouse nor a touch. With the mouse down and one touch on id 1
    // the next touch gets 2; once id 1 lifts, it is given out again.
    int FreeFingerId() const {
        for (int id = 0;; ++id) {
            bool used = id == 0 && mouseDown;
            for (const auto& [sdl, ours] : fingers) used = used || ours == id;
            if (!used) return id;
        }
    }
    // Hands on the finger's waiting move, if there is one, and forgets it. Called before a TouchUp
    // so that the release comes after the last position.
    void FlushMove(int id) {
        if (auto it = moves.find(id); it != moves.end()) {
            Input::TouchMove(id, it->second);
            moves.erase(it);
        }
    }
    // Ends every press as if it had been released. The real release events may still come later;
    // they then find no finger and no mouseDown, and are ignored.
    void LiftAll() {
        if (mouseDown) {
            FlushMove(0);
            Input::TouchUp(0);
            mouseDown = false;
        }
        for (const auto& [sdl, id] : fingers) {
            FlushMove(id);
            Input::TouchUp(id);
        }
        fingers.clear();
    }
    // Window points (top-left origin) to screen pixels (bottom-left).
    Vector2 FromWindow(int x, int y) const {
        // Mouse events count in window points, which differ from pixels on a high-DPI display. In
        // a 540x960 window with a 1080x1920 drawable both scales are 2, so (270, 240) becomes
        // (540, 1920 - 480) = (540, 1440).
        int w = 1, h = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        const float sx = static_cast<float>(pw) / static_cast<float>(w), sy = static_cast<float>(ph) / static_cast<float>(h);
        return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
    }
    // SDL gives touches as fractions of the window, 0 to 1 from the top left, so the pixel size is
    // enough to scale them: (0.5, 0.25) on 1080x1920 is (540, 1440).
    Vector2 FromTouch(float x, float y) const {
        int pw = 1, ph = 1;
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        return {x * static_cast<float>(pw), (1.0f - y) * static_cast<float>(ph)};
    }
    void FollowSize() const {
        int pw = 1, ph = 1;
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        // A drawable without area keeps the last resolution, and an unchanged size does not set it
        // again.
        if (pw <= 0 || ph <= 0 || (pw == Screen::Width() && ph == Screen::Height())) return;
        Screen::SetResolution(pw, ph);
    }
};

Window::Window() : state_(std::make_unique<State>()) {}

Window::~Window() {
    if (!state_->window) return;
    if (state_->imgui) {
        // The ImGui backends go first: the OpenGL one deletes GL objects and needs the context,
        // and both need the ImGui context that is destroyed after them.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    // Copied out because the next step frees State, while the context and window must outlive the
    // renderer in it.
    SDL_Window* window = state_->window;
    SDL_GLContext context = state_->context;
    // The renderer's GL objects go while the context is still current.
    state_.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

bool Window::DisplayAvailable(std::string* reason) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing.
    if ((!x || !*x) && (!wayland || !*wayland)) {
        if (reason) *reason = "no display (DISPLAY is not set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason) *reason = std::string("the display cannot be opened: ") + SDL_GetError();
        return false;
    }
    // Undoes the trial start above; SDL counts subsystem starts, so a video system already in use
    // stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

bool Window::Open(const Options& options, std::string* reason) {
    auto fail = [&](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    // SDL would otherwise turn touches into mouse clicks and back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("SDL cannot start its video: ") + SDL_GetError());
    // The GL attributes apply to windows and contexts made afterwards, so they have to come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    State& s = *state_;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!s.window) {
        // The error text is taken before the clean-up calls, which could replace it.
        const std::string why = std::string("no window: ") + SDL_GetError();
        SDL_Quit();
        return fail(why);
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        const std::string why = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(s.window);
        // Cleared so that IsOpen says false and the destructor does not release the window a
        // second time.
        s.window = nullptr;
        SDL_Quit();
        return fail(why);
    }
    // Runs after the context exists, when the GL driver is among the loaded libraries.
    KeepLoadedLibrariesMapped();
    SDL_GL_MakeCurrent(s.window, s.context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    if (!s.renderer.Init()) return fail("the renderer's shaders do not build");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither reads nor writes its settings file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(s.window, s.context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set once both backends are up; until then events skip ImGui and the destructor leaves it
    // alone.
    s.imgui = true;
    s.FollowSize();
    return true;
}

bool Window::IsOpen() const { return state_ && state_->window; }

bool Window::PumpEvents() {
    State& s = *state_;
    // A quit request does not stop the loop: the events queued behind it are still handled.
    bool open = true;
    // Typing goes to the on-screen keyboard while one is open.
    const bool typing = static_cast<bool>(TouchScreenKeyboard::Visible());
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) {
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (s.imgui) ImGui_ImplSDL2_ProcessEvent(&e);
        // Read after ImGui has seen the event. With no overlay set, the mouse and touches always
        // go to the game.
        const bool overlayTakesMouse = s.imgui && s.overlay && ImGui::GetIO().WantCaptureMouse;
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) s.FollowSize();
                // A press the window will never see end is ended now, so no
                // finger stays down.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s.LiftAll();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.button.button == SDL_BUTTON_RIGHT) {
                    Input::RightClick(s.FromWindow(e.button.x, e.button.y));
                } else if (e.button.button == SDL_BUTTON_LEFT && !s.mouseDown && !overlayTakesMouse) {
                    if (s.FreeFingerId() != 0) break;  // a touch finger holds id 0
                    s.mouseDown = true;
                    Input::TouchDown(0, s.FromWindow(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Stored over the previous position, not sent: ten motions in one pump become one
                // TouchMove.
                if (e.motion.which != SDL_TOUCH_MOUSEID && s.mouseDown) s.moves[0] = s.FromWindow(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s.mouseDown) break;
                s.FlushMove(0);
                s.mouseDown = false;
                Input::TouchUp(0);
                break;
            case SDL_FINGERDOWN: {
                // A touch that begins on the overlay gets no id, so its later motion and release
                // are ignored too.
                if (overlayTakesMouse || s.fingers.count(e.tfinger.fingerId)) break;
                const int id = s.FreeFingerId();
                s.fingers[e.tfinger.fingerId] = id;
                Input::TouchDown(id, s.FromTouch(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION:
                if (auto it = s.fingers.find(e.tfinger.fingerId); it != s.fingers.end())
                    s.moves[it->second] = s.FromTouch(e.tfinger.x, e.tfinger.y);
                break;
            case SDL_FINGERUP:
                if (auto it = s.fingers.find(e.tfinger.fingerId); it != s.fingers.end()) {
                    s.FlushMove(it->second);
                    Input::TouchUp(it->second);
                    s.fingers.erase(it);
                }
                break;
            case SDL_TEXTINPUT:
                TouchScreenKeyboard::Type(e.text.text);
                break;
            case SDL_KEYDOWN:
                // These keys do not arrive as text input, so they are handled here, and just while
                // a keyboard is open.
                if (!TouchScreenKeyboard::Visible()) break;
                if (e.key.keysym.sym == SDLK_BACKSPACE) TouchScreenKeyboard::Backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) TouchScreenKeyboard::Submit();
                if (e.key.keysym.sym == SDLK_ESCAPE) TouchScreenKeyboard::Cancel();
                break;
            default:
                break;
        }
    }
    while (!s.moves.empty()) s.FlushMove(s.moves.begin()->first);
    return open;
}

void Window::Render() {
    State& s = *state_;
    // Before the list is built, so that cameras and canvases are worked out for the size drawn
    // below.
    s.FollowSize();
    BuildDrawList(s.list);
    int pw = 1, ph = 1;
    SDL_GL_GetDrawableSize(s.window, &pw, &ph);
    s.renderer.Draw(s.list, pw, ph);
    if (s.imgui && s.overlay) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        // The overlay's ImGui calls are valid between NewFrame and Render. The renderer leaves its
        // own frame bound, so the overlay also lands in screenshots.
        s.overlay();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
}

void Window::Present() {
    state_->renderer.Blit();
    SDL_GL_SwapWindow(state_->window);
}

std::vector<uint8_t> Window::ReadPixels(int& width, int& height) const {
    width = state_->renderer.FrameWidth();
    height = state_->renderer.FrameHeight();
    std::vector<uint8_t> rows;
    state_->renderer.Read(rows);
    // GL reads bottom row first.
    std::vector<uint8_t> out(rows.size());
    // Four bytes per pixel. With height 3, output row 0 is copied from source row 2 and row 2 from
    // row 0.
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<long>((height - 1 - y) * stride), stride,
                    out.begin() + static_cast<long>(y * stride));
    // Alpha is forced to opaque, as blending can leave lower values that would make the picture
    // see-through.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

bool Window::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = ReadPixels(w, h);
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        Log::Error("Cannot write the screenshot '" + path + "'");
        return false;
    }
    return true;
}

// An empty function turns the overlay off, and its hold on the mouse with it.
void Window::SetOverlay(std::function<void()> draw) { state_->overlay = std::move(draw); }

}  // namespace engine
