// Preloaded into an SDL program, ends it as soon as its first frame is shown: its run time is then its start-up time.
#include <dlfcn.h>

#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(EXIT_SUCCESS);
}
