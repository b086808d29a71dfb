/*
 * Makes and resets tables of two and three dimensions, and converts or copies byte arrays. The
 * public names for each element type are thin fronts for the private templates zeroed and zero,
 * while the byte conversions go to ArrayCast. Everything is static and keeps no state, so mSystem
 * can inherit these names and offer them as its own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/dormant/ArrayCast.h"

// The array conveniences of mSystem.
class SystemArrays {
    // Private names, but callers can still hold the results through auto or by writing the nested
    // Array type.
    template <class Element>
    using Rows = Array<Array<Element>>;
    template <class Element>
    using Blocks = Array<Rows<Element>>;

public:
    static Rows<int> new_M_Int(int rows, int columns) { return zeroed<int>(rows, columns); }
    static Rows<std::string> new_M_String(int rows, int columns) { return zeroed<std::string>(rows, columns); }
    static Rows<std::int8_t> new_M_Byte(int rows, int columns) { return zeroed<std::int8_t>(rows, columns); }
    static Blocks<std::int8_t> new_M_Byte(int blocks, int rows, int columns) {
        // The count comes first, then the block to repeat: 2, 3, 4 gives 2 blocks of 3 rows with 4
        // bytes each.
        return {blocks, new_M_Byte(rows, columns)};
    }

    // Every row, or block, becomes a zeroed one of that size.
    static void setDataArrInt(Rows<int>& data, int length) { zero(data, length); }
    // The number of rows stays and only their length changes: three rows of lengths 2, 5 and 0 all
    // get length 4 when that is asked for, and their old values are lost.
    static void setDataArrByte(Rows<std::int8_t>& data, int length) { zero(data, length); }
    static void setDataArrShort(Rows<std::int16_t>& data, int length) { zero(data, length); }
    static void setDataArrInt(Blocks<int>& data, int rows, int columns) { zero(data, rows, columns); }
    static void setDataArrByte(Blocks<std::int8_t>& data, int rows, int columns) { zero(data, rows, columns); }
    static void setDataArrShort(Blocks<std::int16_t>& data, int rows, int columns) { zero(data, rows, columns); }

    // The bits stay and the reading changes: 200 becomes -56, and convetToByte turns it back.
    static Bytes convertToSbyte(const Array<std::uint8_t>& data) { return ArrayCast::cast(data); }
    // ASCII, with "?" for every other character.
    static Bytes convertToSbyte(const std::string& text);
    static Array<std::uint8_t> convetToByte(const Bytes& data) { return ArrayCast::cast(data); }
    // Only bytes 0 to 127 keep their value as characters; -1 becomes 0xFFFF.
    static std::u16string ToCharArray(const Bytes& data) { return ArrayCast::ToCharArray(data); }

    // The target must already have room for the run, as this never makes it longer; arrayReplace
    // does.
    static void arraycopy(const Bytes& scr, int scrPos, Bytes& dest, int destPos, int lenght);
    // Inserts the run, unless `scr` is too short for it.
    static void arrayReplace(const Bytes& scr, int scrPos, Bytes& dest, int destPos, int lenght);

private:
    // Element cannot be deduced from two integers, so callers have to name it.
    template <class Element>
    static Rows<Element> zeroed(int rows, int columns) {
        return {rows, Array<Element>(columns)};
    }
    template <class Element>
    static void zero(Rows<Element>& data, int length) {
        data.fill(Array<Element>(length));
    }
    // A table of blocks would also match the overload above with rows as its elements; the number
    // of arguments tells the two apart.
    template <class Element>
    static void zero(Blocks<Element>& data, int rows, int columns) {
        data.fill(zeroed<Element>(rows, columns));
    }
};
