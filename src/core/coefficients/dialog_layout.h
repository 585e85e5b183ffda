#pragma once

#include <array>

namespace korbal {

// Left edges of the coefficient dialog's four transfer buttons, spread over the client width
// with equal gaps between them and half gaps at the sides.
std::array<int, 4> TransferButtonLefts(int clientWidth, const std::array<int, 4>& widths);

// Left edges of OK and Cancel: OK centred in the left half, Cancel in the right.
std::array<int, 2> OkCancelLefts(int clientWidth, int okWidth, int cancelWidth);

} // namespace korbal
