// Which renderer a window gets: the player's machine decides, a setting can overrule it.
#include "engine/renderer_choice.h"

#include <gtest/gtest.h>

TEST(RendererChoice, CpuRasterisersAreToldFromGraphicsCards) {
    struct Case {
        const char* gl_renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},  // not an OpenGL renderer at all (Direct3D, Metal): nothing to judge
    };
    for (const Case& c : cases) EXPECT_EQ(eng::is_software_gl(c.gl_renderer), c.software) << c.gl_renderer;
}

TEST(RendererChoice, TheSettingOverrulesTheMachine) {
    EXPECT_EQ(eng::renderer_asked("").kind, eng::RendererKind::accelerated);
    EXPECT_EQ(eng::renderer_asked("accelerated").kind, eng::RendererKind::accelerated);
    EXPECT_EQ(eng::renderer_asked("software").kind, eng::RendererKind::software);
    const eng::RendererChoice named = eng::renderer_asked("opengles2");
    EXPECT_EQ(named.kind, eng::RendererKind::named);
    EXPECT_EQ(named.driver, "opengles2");
}
