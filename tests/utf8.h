#pragma once
// The rules speak UTF-16 and, for the characters of a number, UTF-32; failures print best
// as UTF-8.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace numsys::testing {

inline std::string utf8(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text)).toStdString();
}

inline std::string utf8(std::u32string_view characters)
{
    return QString::fromUcs4(characters.data(), qsizetype(characters.size())).toStdString();
}

template <class Text> std::vector<std::string> utf8(const std::vector<Text> &texts)
{
    std::vector<std::string> out;
    for (const auto &text : texts)
        out.push_back(utf8(text));
    return out;
}

} // namespace numsys::testing
