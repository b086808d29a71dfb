#pragma once

#include <optional>
#include <string>

#include "core/Array.h"
#include "core/dormant/ArrayCast.h"

// The record store: one file per record. Other threads are served by the main thread's next tick.
class Rms : public ByteConversions {
public:
    static constexpr const char* rms_Auto = "autosetting";

    // Throws when the key is no plain file name or the disk refuses.
    static void saveRMS(const std::string& key, const Bytes& data);
    static void saveRMSData(const std::string& key, const Bytes& data) { saveRMS(key, data); }
    static std::optional<Bytes> loadRMS(const std::string& key);

    // One signed byte; -1 when missing. Saving never throws.
    static void saveRMSInt(const std::string& key, int value);
    static int loadRMSInt(const std::string& key);

    // Saving never throws. The "pass" record is sealed and opened here.
    static void saveRMSString(const std::string& key, const std::string& text);
    static std::optional<std::string> loadRMSString(const std::string& key);

    static void update();

    static void deleteAllRecord();
    static void deleteRecordByName(const std::string& key);
    static void deleteRecordCompareToName();
    static void clearRMS() {}

    static std::string GetiPhoneDocumentsPath();
    static std::string ByteArrayToString(const Bytes& data);
    static Bytes StringToByteArray(const std::string& hex);
};
