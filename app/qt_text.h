#pragma once
// The rules' texts as Qt shows them, unit for unit: a leading U+FEFF is a character of the
// text, not a byte-order mark to drop, so what a box shows is what the rules counted.
#include <QString>
#include <string_view>

namespace numsys {

inline QString qt(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

} // namespace numsys
