// The keystroke filter of the Rule of 78s entry boxes.
#include "screens/rule78/rule78_key_filter.h"

namespace ravelle::rule78 {
namespace {

constexpr int kBackspace = 8;

bool isDigit(int code) {
    return code >= '0' && code <= '9';
}

bool isLetter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool amountBoxTakes(int code) {
    return code == kBackspace || code == '$' || code == '+' || code == ',' || code == '.' ||
           isDigit(code);
}

bool dateBoxTakes(int code) {
    return code == kBackspace || code == ' ' || code == '-' || code == '/' || isDigit(code) ||
           isLetter(code);
}

} // namespace

void CheckWhatIsPressed(int& KeyAscii, int ActionCode) {
    switch (ActionCode) {
    case kAmountKeys:
        if (!amountBoxTakes(KeyAscii)) {
            KeyAscii = 0;
        }
        return;
    case kDateKeys:
        if (!dateBoxTakes(KeyAscii)) {
            KeyAscii = 0;
        }
        return;
    default:
        return;
    }
}

} // namespace ravelle::rule78
