// The window's shape after a resize: the side dragged further leads, the stage's 5 : 3 stays.
#include "platform/backends/sdl/window/stage_shape.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(StageShape, TheSideDraggedFurtherLeads) {
  struct Case {
    WindowSize before, now, kept;
  };
  for (const Case& c : {
           Case{{800, 480}, {1000, 480}, {1000, 600}},  // wider: taller with it
           Case{{800, 480}, {800, 720}, {1200, 720}},   // taller: wider with it
           Case{{800, 480}, {1000, 500}, {1000, 600}},  // both, the width further
           Case{{800, 480}, {820, 700}, {1167, 700}},   // both, the height further
           Case{{800, 480}, {600, 480}, {600, 360}},    // narrower: lower with it
           Case{{800, 480}, {1280, 768}, {1280, 768}},  // already in shape
           Case{{800, 480}, {1001, 600}, {1001, 600}},  // within rounding
           Case{{0, 0}, {1280, 720}, {1280, 768}},      // nothing before: the width leads
       }) {
    EXPECT_EQ(keepStageShape(c.before, c.now, 800, 480), c.kept)
        << c.now.w << "x" << c.now.h << " after " << c.before.w << "x" << c.before.h;
  }
}

}  // namespace
}  // namespace vantor
