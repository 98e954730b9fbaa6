#pragma once
// Internal constant of the text layout: the pixel size every text is laid out at before scaling.
namespace motor::detail {
constexpr int kReferencePixelSize = 100;
}
