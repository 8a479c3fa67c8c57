#pragma once
#include <string>
#include <string_view>

namespace eng {

// Which of SDL's renderers draws a window. A graphics card gets the accelerated one; OpenGL done in
// software by the CPU (llvmpipe, softpipe, swrast) is slower than SDL's own software renderer,
// and costs two and a half cores at 60 frames a second, so it gets that instead.
enum class RendererKind { accelerated, software, named };

struct RendererChoice {
    RendererKind kind = RendererKind::accelerated;
    std::string driver;  // the SDL render driver asked for by name (kind `named`)
};

// `asked`: BRINDAVO_RENDERER, empty when unset ("software", "accelerated", or an SDL driver name
// such as "opengl" or "opengles2").
RendererChoice renderer_asked(std::string_view asked);

// What the machine shows of its graphics hardware before any renderer is made.
struct GraphicsDevices {
    bool kernel_graphics_node = false;  // Linux: a /dev/dri card or render node, or an NVIDIA device
    std::string libgl_always_software;  // Mesa's LIBGL_ALWAYS_SOFTWARE, empty when unset
};

// True when OpenGL can only run on the CPU here, so the accelerated renderer need not be made (and
// its context thrown away, some 60 ms of a window's start) to learn that it is software. Only a
// Linux build can tell; elsewhere the renderer is made and asked.
bool gl_can_only_run_on_cpu(const GraphicsDevices& devices);
// This machine's devices.
GraphicsDevices graphics_devices();

// After an accelerated renderer came up: true when its OpenGL renderer string (GL_RENDERER) names
// a rasteriser that runs on the CPU.
bool is_software_gl(std::string_view gl_renderer);

}  // namespace eng
