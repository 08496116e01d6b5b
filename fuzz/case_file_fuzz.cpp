// Fuzz target: the case-file reader. The input is the file's text. What must hold:
//   - reading gives a case or a refusal whose message names the file;
//   - a case read is written (CaseText) and read again as the same case, and its text written
//     again is the same text; saved through WriteCaseFile and opened by ReadCaseFile it is the
//     same case too.
// RAVELLE_FUZZ_TRACE=1 prints each refusal.
#include "fuzz_check.h"
#include "scratch_file.h"

#include "cases/case_file.h"
#include "common/calendar_date.h"
#include "shell/testing/scripted_message_boxes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

namespace {

using namespace ravelle;
using fuzz::Check;
using fuzz::CheckEqual;
using fuzz::Quoted;

const std::filesystem::path kName = "fuzz case.ravelle";

cases::CaseFile readOrStop(const cases::CaseReading& reading, std::string_view what,
                           const std::string& text) {
    if (const auto* refusal = std::get_if<cases::CaseFileRefusal>(&reading)) {
        fuzz::Fail(what, refusal->message + "\n" + Quoted(text));
    }
    return std::get<cases::CaseFile>(reading);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CalendarDate today = CalendarDate::FromYmd(2002, 3, 10);
    // The entry rules answer their own questions; any box they show is answered here.
    shell::testing::ScriptedMessageBoxes boxes;

    const cases::CaseReading reading = cases::ParseCaseText(text, kName, today);
    if (const auto* refusal = std::get_if<cases::CaseFileRefusal>(&reading)) {
        if (std::getenv("RAVELLE_FUZZ_TRACE") != nullptr) {
            std::fprintf(stderr, "refused: %s\n", refusal->message.c_str());
        }
        Check(refusal->message.find(kName.filename().string()) != std::string::npos,
              "a refusal names the file", Quoted(refusal->message));
        return 0;
    }
    const cases::CaseFile& read = std::get<cases::CaseFile>(reading);

    const std::string written = cases::CaseText(read);
    const cases::CaseFile again = readOrStop(cases::ParseCaseText(written, kName, today),
                                             "a case written reads again", written);
    Check(again == read, "a case written and read again is the same case", written);
    CheckEqual(written, cases::CaseText(again), "a case written again is the same text");

    const std::filesystem::path file = fuzz::ScratchFolder() / kName;
    cases::WriteCaseFile(file, read);
    const cases::CaseFile opened =
        readOrStop(cases::ReadCaseFile(file, today), "a case saved opens again", written);
    Check(opened == read, "a case saved and opened is the same case", written);
    return 0;
}
