#pragma once

#include <string>

#include "core/Array.h"

// Names that stay Vietnamese in every language, by class id and by country id.
struct T {
    static inline const Array<std::string> nameClass = {"Thể Thuật", "Ảo Thuật", "Khí Thuật"};
    static inline const Array<std::string> typeCountry = {"Hỏa Quốc", "Thủy Quốc", "Lôi Quốc", "Phong Quốc",
                                                          "Thổ Quốc"};
};
