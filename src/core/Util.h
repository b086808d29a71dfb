#pragma once

#include <optional>
#include <string>

#include "core/Array.h"

class DataInputStream;
class myReader;

class Util {
public:
    // `find` is literal; an empty one matches nothing.
    static std::string replace(const std::string& text, const std::string& find, const std::string& replacement);
    // Always at least one piece; an empty separator gives the text whole.
    static Array<std::string> split(const std::string& text, const std::string& separator);
    static std::string numberToString(const std::string& number);
    static std::string getTime(int timeRemainS);

    // The rest of a message's payload.
    static std::optional<Bytes> readByteArray(myReader& payload);
    // Nothing when the payload does not hold that many bytes.
    static std::optional<Bytes> readByteArray(myReader& payload, int length);
    // A 16-bit count, then the bytes; nothing when they are not all there.
    static std::optional<Bytes> readByteArray(DataInputStream& stream);

    static int sqrt(int a);
    static int distance(int x1, int y1, int x2, int y2);
    static int randomNumber(int max);
    static int random(int a, int b);
    static void sleep(int time);

    static void onLoading();
    static void onLoadMapComplete();
    static void openUrl(const std::string& /*url*/) {}
    static void sendMsDK(const std::string& /*syntax*/, int /*port*/) {}
};
