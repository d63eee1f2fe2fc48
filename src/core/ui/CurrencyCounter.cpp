/*
 * Turns a saved amount into label text, plain or shortened, and restores the icon's scale. Follow
 * in the header passes each new value to the derived counter's writer, which calls Write, and
 * Write calls FormatMoney only from the threshold on.
 */
#include "core/ui/CurrencyCounter.h"

#include <string>

std::string CurrencyCounter::FormatMoney(int64_t value) const {
    // Exact decimal arithmetic in integers: value / 1000^i, kept in hundredths.
    int i = 0;
    int64_t divisor = 1;
    // Dividing the value, not multiplying it, avoids overflow. The bound stops i at 5, with a
    // divisor of 10^15.
    while (i + 1 < 6 && value / divisor >= 1000) {
        divisor *= 1000;
        ++i;
    }
    if (value == 0) return "0";
    // names can be changed from outside; a list too short for i gives no suffix instead of a read
    // past its end.
    std::string suffix = i < int(names.size()) ? names[i] : "";
    if (i == 0) return std::to_string(value) + suffix;  // no division: a whole number
    const int64_t hundredth = divisor / 100;            // value >= 1000 > 0 here
    int64_t hundredths = value / hundredth;
    // Doubling the remainder compares it with half a unit without fractions: 1005000 gives 100
    // hundredths and remainder 5000, and 2 * 5000 >= 10000 makes it 101, written "1.01m".
    if (2 * (value % hundredth) >= hundredth) ++hundredths;  // half away from zero
    std::string out = std::to_string(hundredths / 100);
    const int64_t decimals = hundredths % 100;
    if (decimals != 0) {
        out += '.';
        // The tens digit is written even when it is 0, so 5 hundredths become ".05" and 50 become
        // ".5".
        out += char('0' + decimals / 10);
        if (decimals % 10 != 0) out += char('0' + decimals % 10);
    }
    return out + suffix;
}

void CurrencyCounter::Write(int64_t value, bool formats, int64_t threshold) {
    if (!text) return;
    text->SetText(formats && value >= threshold ? FormatMoney(value) : std::to_string(value));
}

void CurrencyCounter::ToDefaultLocalScale() {
    Engine::Transform* icon = Icon();
    // The scale is empty until Follow has run, so an enable before that leaves the icon alone.
    if (icon && _defaultLocalScale) icon->SetLocalScale(*_defaultLocalScale);
}
