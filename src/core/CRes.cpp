/*
 * Does trigonometry on whole degrees with integers, and adds random draws and small byte helpers.
 * A single table of sines from 0 to 90 serves all of it: folded brings an angle into that quarter,
 * the sign functions restore its quadrant, and atan searches the tangents backwards for angle. An
 * angle outside 0 to 360 ends in a table index that throws, so pass it through fixangle first.
 */
#include "core/CRes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/mRandom.h"
#include "core/mSystem.h"
#include "core/myReader.h"

namespace {

constexpr int kOne = 1024;

mRandom r;

int sinn(int degrees) {
    // Filled once, on first use. Entry 30 is 512 and entry 90 is 1024.
    static const Array<int> table = [] {
        Array<int> sines;
        for (int i = 0; i <= 90; ++i)
            sines.push_back(static_cast<int>(std::lround(kOne * std::sin(i * std::numbers::pi / 180))));
        return sines;
    }();
    return table[degrees];
}

int coss(int degrees) {
    return sinn(90 - degrees);
}

int tann(int degrees) {
    // The cosine is 0 at 90 degrees, where INT32_MAX stands for infinity; atan relies on it to
    // stop. At 45 the result is 1024.
    return coss(degrees) == 0 ? INT32_MAX : sinn(degrees) * kOne / coss(degrees);
}

// The angle to the x axis, which is outside the tables for anything but 0 to 360.
int folded(int a) {
    // For example, 150 and 210 both fold to 30, and 300 folds to 60.
    if (a < 90) return a;
    if (a < 180) return 180 - a;
    return a < 270 ? a - 180 : 360 - a;
}

int sineSign(int a) {
    return a < 180 ? 1 : -1;
}

int cosineSign(int a) {
    return a < 90 || a >= 270 ? 1 : -1;
}

}  // namespace

int CRes::fixangle(int angle) {
    // The remainder keeps the sign of the angle, hence the added turn: -30 gives 330. -360 gives
    // 360, which the tables accept.
    return angle < 0 ? angle % 360 + 360 : angle % 360;
}

int CRes::sin(int a) {
    return sineSign(a) * sinn(folded(a));
}

int CRes::cos(int a) {
    return cosineSign(a) * coss(folded(a));
}

int CRes::tan(int a) {
    return sineSign(a) * cosineSign(a) * tann(folded(a));
}

int CRes::atan(int t) {
    // Finds the first degree whose tangent reaches t, so 1024 gives 45. Zero or less gives 0, and
    // 90 is the upper end.
    int degrees = 0;
    while (tann(degrees) < t) ++degrees;
    return degrees;
}

int CRes::angle(int dx, int dy) {
    // Avoids the division by zero; two equal points give 270.
    if (dx == 0) return dy > 0 ? 90 : 270;
    // dy * 1024 must fit in an int, so dy has to stay below 2097152 in size. For dx -10 and dy 10
    // the slope is 1024, a is 45 and the result 135.
    const int a = atan(abs(checkedDiv(dy * kOne, dx)));
    if (dx > 0) return dy >= 0 ? a : 360 - a;
    return dy >= 0 ? 180 - a : 180 + a;
}

int CRes::subangle(int a1, int a2) {
    // Gives the shorter way round, signed: from 350 to 10 the difference of -340 becomes 20.
    const int turn = a2 - a1;
    if (turn < -180) return turn + 360;
    return turn > 180 ? turn - 360 : turn;
}

int CRes::random(int a) {
    return r.nextInt(a);
}

int CRes::random_Am(int a, int b) {
    const int value = r.random(a, b);
    return random(2) == 0 ? value : -value;
}

int CRes::random_Am_0(int a) {
    // Without this the loop below would never end. An a of 0 means no bound.
    if (abs(a) == 1) throw std::invalid_argument("every remainder by 1 is 0");
    for (;;) {
        const int value = a == 0 ? r.nextInt() : r.nextInt() % a;
        if (value != 0) return value;
    }
}

std::int8_t CRes::readSignByte(myReader& iss) {
    try {
        return iss.readSByte();
    } catch (const std::exception&) {
        mSystem::outloi("loi Cres 5");
        // The caller cannot tell this 0 from a byte that was read as 0.
        return 0;
    }
}

Bytes& CRes::encoding(Bytes& array) {
    // Inverting twice restores the data, so the same call encodes and decodes: 5 becomes -6, then
    // 5 again. The array is changed in place.
    for (std::int8_t& byte : array) byte = static_cast<std::int8_t>(~byte);
    return array;
}

bool CRes::CheckDelRMS(const std::string& key) {
    return key != "isLowDevice" && key != "isQty" && key != "user_pass";
}
