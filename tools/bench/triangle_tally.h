#pragma once
// Where a frame's triangles go: the meshes the main camera sees, grouped by object name (and its parent's),
// largest share first. Outlined meshes count twice, as the renderer draws them twice.
#include <cstdio>

namespace bench {

void PrintTriangleTally(std::FILE* out, int rows);

}  // namespace bench
