/*
 * Feeds renderer names, as GL drivers report them, to IsSoftwareRasteriser and checks which ones
 * count as drawing without a graphics chip.
 */
#include <gtest/gtest.h>

#include "platform/gl/gl_util.h"

namespace {

TEST(SoftwareRasteriser, IsToldFromAGraphicsChipByItsRendererName) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // Words that both kinds share may not decide it: the radeonsi name holds "LLVM" and the Intel
  // one "Mesa", yet both are hardware.
  for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, {"softpipe", true}, {"Mesa OffScreen swrast", true},
                 {"Software Rasterizer", true}, {"Google SwiftShader", true},
                 {"Microsoft Basic Render Driver", true}, {"Mali-G52", false}, {"Adreno (TM) 610", false},
                 {"PowerVR Rogue GE8320", false}, {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false}, {"", false}})
    EXPECT_EQ(platform::gl::IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

}  // namespace
