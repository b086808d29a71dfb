/*
 * Names the device generations and holds the current one. MainDevice.cpp compares them by order,
 * so moving an enumerator changes its results.
 */
#pragma once

enum class iPhoneGeneration {
    Unknown,
    iPhone,
    iPhone3G,
    iPhone3GS,
    iPodTouch1Gen,
    iPodTouch2Gen,
    iPodTouch3Gen,
    iPad1Gen,
    iPhone4,
    iPodTouch4Gen,
    iPad2Gen,
    iPhone4S,
    iPad3Gen,
    iPhone5,
    iPodTouch5Gen,
    iPadMini1Gen,
    iPad4Gen,
    // Starts above the named models, so greater-than tests accept these three.
    iPhoneUnknown = 10001,
    iPadUnknown,
    iPodTouchUnknown,
};

struct iOSPlugins {};

struct iPhoneSettings {
    // A desktop reports none.
    static inline iPhoneGeneration generation = iPhoneGeneration::Unknown;
};
