#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/backend/sdl/RenderPath.h"
#include "engine/graphics/Screen.h"

namespace engine::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string* error) {
    auto fail = [error](const char* what) -> std::unique_ptr<SdlWindow> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video did not start");
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window->_window) return fail("No window");
    window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!window->_renderer)
        window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->_renderer) return fail("No renderer for the window");
    window->_path = std::make_unique<RenderPath>(window->_renderer);
    window->SyncScreen();
    return window;
}

SdlWindow::~SdlWindow() {
    _path.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool SdlWindow::PumpEvents() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
    }
    return running;
}

void SdlWindow::Present(const Scene& scene, double now) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _path->DrawFrame(scene, now);
    SDL_RenderPresent(_renderer);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    SyncScreen();
}

Vector2Int SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

void SdlWindow::SyncScreen() {
    Vector2Int s = size();
    Screen::SetSize(s.x, s.y);
}

}  // namespace engine::sdl
