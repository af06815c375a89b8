#include "io/DxfRawDrawing.h"

#include <algorithm>
#include <cctype>

std::string dxfNameKey(const std::string& name)
{
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}
