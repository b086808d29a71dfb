#pragma once

namespace Resources {

// The root of the pack's pictures, sounds and data files.
inline constexpr const char* res = "res";

}  // namespace Resources
