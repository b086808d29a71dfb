/*
 * Sets the device flags from the reported generation, the platform flags and the zoom level. isPC
 * and isWindowsPhone must hold their final values before deriveDeviceFlags runs.
 */
#include "app/Main.h"
#include "app/iPhoneSettings.h"
#include "platform/Device.h"

using Generation = iPhoneGeneration;

void Main::deriveDeviceFlags() {
    const Generation generation = iPhoneSettings::generation;
    isCompactDevice = detectCompactDevice();
    isIPhone = !isPC;
    IphoneVersionApp = true;
    isIpad = generation == Generation::iPadUnknown;
    isIpod = generation == Generation::iPodTouch4Gen;
    isIphone4 = generation == Generation::iPhone4;
    isSprite = mGraphics::zoomLevel == 1 && !isWindowsPhone;
    IMEI = Device::id();
}

bool Main::detectCompactDevice() {
    const Generation generation = iPhoneSettings::generation;
    // Only four models are excluded, so Unknown, the default generation, counts as compact.
    return generation != Generation::iPhone && generation != Generation::iPhone3G &&
           generation != Generation::iPodTouch1Gen && generation != Generation::iPodTouch2Gen;
}

bool Main::checkCanSendSMS() {
    const Generation generation = iPhoneSettings::generation;
    // Follows declaration order: iPad2Gen and everything after it pass, while iPhone3GS and
    // iPhone4 are declared earlier and must be named.
    return generation > Generation::iPodTouch4Gen || generation == Generation::iPhone3GS ||
           generation == Generation::iPhone4;
}
