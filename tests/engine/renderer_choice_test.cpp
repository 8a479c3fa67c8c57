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

// Without a graphics device OpenGL can only be Mesa's software rasteriser: the window goes straight
// to the software renderer instead of making an OpenGL one to find that out.
TEST(RendererChoice, AMachineWithoutAGraphicsDeviceIsKnownToRunOpenGlOnTheCpu) {
    struct Case {
        bool node;
        const char* forced;
        bool cpu_only;
    };
    const Case cases[] = {
        {true, "", false},    {false, "", true},  {true, "1", true},
        {true, "true", true}, {true, "0", false}, {true, "false", false},
    };
#ifdef __linux__
    for (const Case& c : cases)
        EXPECT_EQ(eng::gl_can_only_run_on_cpu({c.node, c.forced}), c.cpu_only) << c.node << " " << c.forced;
#else
    for (const Case& c : cases) EXPECT_FALSE(eng::gl_can_only_run_on_cpu({c.node, c.forced}));
#endif
}
