// qvl notify test / send-now: the notification settings window's test
// message and the scheduled notification sent at once, from the stored
// settings, for scripts and for checking a mail server from a terminal.
#pragma once

#include <string>

#include "messages/notify_mail.h"
#include "store/datetime.h"
#include "store/program_folder.h"

namespace qvl::cli {

struct NotifyCommandResult {
    int status = 0;     // kDone, or kProblems with the reason in `error`
    std::string out;    // for stdout
    std::string error;  // for stderr: the server's error when it failed
};

// Sends the test message with the stored settings; the settings file is
// only read.
NotifyCommandResult notifyTestCommand(const ProgramFolder& folder, const DateTime& now, MailTransport& transport);
// Sends the notification list as the scheduled notification would and,
// when it went out, takes the sent lines off the list.
NotifyCommandResult notifySendNowCommand(const ProgramFolder& folder, const DateTime& now, MailTransport& transport);

}  // namespace qvl::cli
