#include "engine/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace eng {

RendererChoice renderer_asked(std::string_view asked) {
    if (asked.empty() || asked == "accelerated") return {};
    if (asked == "software") return {RendererKind::software, ""};
    return {RendererKind::named, std::string(asked)};
}

bool is_software_gl(std::string_view gl_renderer) {
    std::string lower(gl_renderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace eng
