/*
 * Maps a screen size to a class by matching its width-to-height ratio, in whole thousandths,
 * against a fixed list.
 */
#include "framework/core/OrrinEResolutionDevice.h"

namespace henstorm {

OrrinEResolutionDevice ResolutionClassOf(int width, int height) {
    if (height <= 0) return OrrinEResolutionDevice::None;
    // Division drops the fraction: 1125 × 2436 gives 461.8 and so 461. Width and height are not
    // swapped, so the same screen in landscape gives 2165 and None.
    const long long ratio = static_cast<long long>(width) * 1000 / height;
    switch (ratio) {
        case 461:
            return OrrinEResolutionDevice::iPhoneX_1125_2436;
        case 462:
            return OrrinEResolutionDevice::iPhoneXR_828_1792;
        case 562:
            return OrrinEResolutionDevice::iPhone7_Plus_5_5_1242_2208;
        case 563:
            return OrrinEResolutionDevice::Resolution_640_1136;
        case 600:
            return OrrinEResolutionDevice::Resolution_480_800;
        case 625:
            return OrrinEResolutionDevice::Resolution_800_1280;
        case 749:
            return OrrinEResolutionDevice::iPadPro_12_9_2048_2732;
        default:
            return OrrinEResolutionDevice::None;
    }
}

}  // namespace henstorm
