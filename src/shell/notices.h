// Numbered error notices: a title, a text (built in, or read from the notice text file) and, for
// some numbers, the failure's description and number. ShowNotice never ends the program; its
// caller decides whether to go on.
//
//   Notice  Title               Style  Text                          Error detail
//   18      "Sorry, but ..."    16     group 6 of the notice file    yes (settings/probe file)
//   19      "Sorry, but ..."    16     built in                      yes (start-up, screen loads)
//   40      "Printing problem"  16     group 17 of the notice file   yes (printing)
//   81      "Sorry, but ..."    16     built in                      no  (main-menu picture)
// Whatever number is asked for, a failure numbered 367 shows notice 19. Any other number shows
// an empty box titled "Sorry, but ...".
#pragma once

#include "common/failure.h"
#include "shell/message_box.h"

#include <filesystem>
#include <string>

namespace ravelle::shell {

inline constexpr const char* kNoticeFileName = "Quenems.res";

// The notice file: 128-byte records numbered from 1, each a 2-byte little-endian length n
// (at most 126), n bytes of text in the 8-bit Latin-1 set, filler. 23 groups stored one after
// another, of these sizes in records; a group's text is its pieces joined without separator.
inline constexpr int kNoticeRecordSize = 128;
inline constexpr int kNoticeGroupCount = 23;
inline constexpr int kNoticeGroupSizes[kNoticeGroupCount] = {1, 1, 1, 1, 1, 6, 6, 14, 7, 6, 10, 9,
                                                             5, 1, 2, 1, 8, 1, 1, 1,  1, 1, 1};

// The first record of a group (1 to 23): 1 plus the sizes of the groups before it.
int FirstRecordOfGroup(int group);

// The notice file ShowNotice reads: kNoticeFileName in the working directory unless the program
// set another (an installed copy reads it from its shared data folder). Set once at start-up.
const std::filesystem::path& NoticeFile();
void SetNoticeFile(std::filesystem::path file);

// Appends the text of `group` to `text`, read from the notice file `file`. Records the file lacks
// (a missing or short file) or that cannot be read give no text. True when every record of the
// group was read whole.
bool GetStoredMessage(std::string& text, int group,
                      const std::filesystem::path& file = kNoticeFileName);

// The box notice `number` shows while `current` is the failure being handled. Notices 18 and 40
// take their text from the notice file; when its group cannot be read whole, a short built-in
// sentence stands in for it, so the notice still appears with its title and error detail.
MessageBoxRequest NoticeBox(int number, const Failure& current,
                            const std::filesystem::path& noticeFile = kNoticeFileName);

// Shows notice `number` for the failure `current` being handled (its number and description go
// into the detail) and returns when the box is closed.
void ShowNotice(int number, const Failure& current);

// The failure a caught exception stands for: a Failure as it is; anything else as the failure
// the system reports for it (std::bad_alloc: 7 out of memory; others: 5 invalid procedure call).
Failure FailureOf(const std::exception& caught);

} // namespace ravelle::shell
