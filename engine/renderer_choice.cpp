/*
 * Settles which kind of renderer to make, from the caller's request and from signs that OpenGL
 * would run on the CPU. graphics_devices() gathers the evidence that gl_can_only_run_on_cpu()
 * judges before a renderer exists; is_software_gl() judges the name reported by one that does.
 */
#include "engine/renderer_choice.h"

#include <SDL_stdinc.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace eng {

RendererChoice renderer_asked(std::string_view asked) {
    if (asked.empty() || asked == "accelerated") return {};
    if (asked == "software") return {RendererKind::software, ""};
    return {RendererKind::named, std::string(asked)};
}

bool is_software_gl(std::string_view gl_renderer) {
    std::string lower(gl_renderer);
    // Taking unsigned char keeps tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

bool gl_can_only_run_on_cpu(const GraphicsDevices& devices) {
#ifdef __linux__
    const std::string& forced = devices.libgl_always_software;
    if (!forced.empty() && forced != "0" && forced != "false") return true;
    return !devices.kernel_graphics_node;
#else
    (void)devices;
    return false;
#endif
}

GraphicsDevices graphics_devices() {
    GraphicsDevices d;
    const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    d.libgl_always_software = forced ? forced : "";
    std::error_code ec;
    // With ec, a missing /dev/dri gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // Prefix tests: card0 and renderD128 count, by-path does not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) d.kernel_graphics_node = true;
    }
    if (std::filesystem::exists("/dev/nvidia0", ec)) d.kernel_graphics_node = true;
    return d;
}

}  // namespace eng
