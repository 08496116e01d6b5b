// Style decoding and the seam that routes every message box to its thread's responder.
#include "shell/message_box.h"

#include <cstdio>

namespace ravelle::shell {

namespace {
// One responder per thread: the desktop program shows its boxes on the user-interface thread,
// while the command line's batch runs loans on several threads at once, each typing its loan
// through the entry rules with a responder of its own.
thread_local MessageBoxResponder* currentResponder = nullptr;
} // namespace

ButtonGroup ButtonsOf(int style) {
    switch (style & 7) {
    case style::kOkCancel:
        return ButtonGroup::OkCancel;
    case style::kAbortRetryIgnore:
        return ButtonGroup::AbortRetryIgnore;
    case style::kYesNoCancel:
        return ButtonGroup::YesNoCancel;
    case style::kYesNo:
        return ButtonGroup::YesNo;
    case style::kRetryCancel:
        return ButtonGroup::RetryCancel;
    case style::kSaveDiscardCancel:
        return ButtonGroup::SaveDiscardCancel;
    default:
        return ButtonGroup::Ok;
    }
}

BoxIcon IconOf(int style) {
    switch (style & 0x70) {
    case style::kCritical:
        return BoxIcon::Critical;
    case style::kQuestion:
        return BoxIcon::Question;
    case style::kExclamation:
        return BoxIcon::Exclamation;
    case style::kInformation:
        return BoxIcon::Information;
    default:
        return BoxIcon::None;
    }
}

std::vector<int> ResultsOf(int style) {
    switch (ButtonsOf(style)) {
    case ButtonGroup::OkCancel:
        return {result::kOk, result::kCancel};
    case ButtonGroup::AbortRetryIgnore:
        return {result::kAbort, result::kRetry, result::kIgnore};
    case ButtonGroup::YesNoCancel:
        return {result::kYes, result::kNo, result::kCancel};
    case ButtonGroup::YesNo:
        return {result::kYes, result::kNo};
    case ButtonGroup::RetryCancel:
        return {result::kRetry, result::kCancel};
    case ButtonGroup::SaveDiscardCancel:
        return {result::kSave, result::kDiscard, result::kCancel};
    case ButtonGroup::Ok:
        break;
    }
    return {result::kOk};
}

int DefaultResultOf(int style) {
    const std::vector<int> results = ResultsOf(style);
    std::size_t index = 0;
    if ((style & 0x300) == style::kDefaultButton2) {
        index = 1;
    } else if ((style & 0x300) == style::kDefaultButton3) {
        index = 2;
    }
    // A default button the group does not have falls back to the first one.
    return index < results.size() ? results[index] : results.front();
}

std::string ShownTitle(const MessageBoxRequest& request) {
    return request.title.empty() ? std::string(kDefaultTitle) : request.title;
}

std::string ShownText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            shown += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            shown += text[i];
        }
    }
    return shown;
}

int ShowMessageBox(const std::string& text, int style, const std::string& title) {
    const MessageBoxRequest request{.text = text, .style = style, .title = title};
    if (currentResponder != nullptr) {
        return currentResponder->answer(request);
    }
    std::fprintf(stderr, "[message box, no responder installed] %s: %s\n",
                 ShownTitle(request).c_str(), ShownText(text).c_str());
    return DefaultResultOf(style);
}

ScopedMessageBoxResponder::ScopedMessageBoxResponder(MessageBoxResponder& responder)
    : previous_(currentResponder) {
    currentResponder = &responder;
}

ScopedMessageBoxResponder::~ScopedMessageBoxResponder() {
    currentResponder = previous_;
}

} // namespace ravelle::shell
