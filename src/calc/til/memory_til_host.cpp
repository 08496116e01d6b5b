// MemoryTilHost: a TilHost without a window.
#include "calc/til/memory_til_host.h"

#include "calc/til/til_refinement.h"

namespace ravelle::til {

int MemoryTilHost::Ask(int style, std::string_view title, std::string_view text) {
    const int given = answerOf != nullptr ? answerOf(style) : answer;
    shown.push_back({style, std::string(title), std::string(text), given});
    return given;
}

void MemoryTilHost::Show(int style, std::string_view title, std::string_view text) {
    shown.push_back({style, std::string(title), std::string(text), std::nullopt});
}

void MemoryTilHost::SetResultText(ResultField field, std::string_view text) {
    results_[static_cast<std::size_t>(field)] = text;
}

std::string MemoryTilHost::ResultText(ResultField field) const {
    return results_[static_cast<std::size_t>(field)];
}

std::string MemoryTilHost::EntryText(EntryField field) const {
    return entries_[static_cast<std::size_t>(field)];
}

void MemoryTilHost::SetEntryText(EntryField field, std::string_view text) {
    entries_[static_cast<std::size_t>(field)] = text;
}

std::string MemoryTilHost::SettingsLine(int line) const {
    if (line == kPerseveranceLine) {
        return perseverance;
    }
    if (line == kSpeedLine) {
        return speed;
    }
    return "";
}

} // namespace ravelle::til
