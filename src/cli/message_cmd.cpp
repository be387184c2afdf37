/*
 * Runs the message, bulletin and alert subcommands for scripts. messagingCommand checks the
 * subcommand, reads its options with readOptions and confirms the program folder exists. It then
 * hands off to messageSend, messageList or bulletinCommand, or lists the alerts itself. Each
 * handler returns a MessageCommandResult with JSON in out for stdout and lines in problems for
 * stderr, and every early stop is built by refused. Typed text is turned into its stored form
 * before it is checked or written, and is turned back to UTF-8 only as it goes into JSON.
 */
#include "cli/message_cmd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/cli.h"
#include "cli/json_fields.h"
#include "cli/options.h"
#include "messages/bulletin.h"
#include "messages/employee_alerts.h"
#include "messages/message_store.h"
#include "messages/message_text.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl::cli {

const char* const kMessageHelp =
    "Usage: qvl message send --sender MAILBOX --recipient MAILBOX [--recipient MAILBOX ...] TEXT\n"
    "       qvl message list MAILBOX\n"
    "       qvl bulletin post TEXT [--hours 1|4|8|24|until-suspended]\n"
    "       qvl bulletin show\n"
    "       qvl bulletin suspend\n"
    "       qvl alert list\n"
    "\n"
    "MAILBOX is \"Management\" or an employee's mailbox name (\"Smith , Ann B\":\n"
    "last name, \" , \", first name and the middle initial when there is one).\n"
    "\n"
    "  message send     writes the message into each recipient's mailbox as a\n"
    "                   new message and keeps the sender's copies; prints\n"
    "                   {\"sent\": [{\"to\", \"file\", \"copy\"}]}. While employee\n"
    "                   messaging is off an employee writes only to Management.\n"
    "  message list     the mailbox's received and then sent messages as JSON:\n"
    "                   [{\"file\", \"sent\", \"read\", \"from\", \"to\", \"text\", \"new\"}]\n"
    "  bulletin post    starts a bulletin for 1, 4, 8 (the default) or 24 hours\n"
    "                   or until suspended\n"
    "  bulletin show    the bulletin as JSON: {\"posted\", \"hours\", \"suspended\",\n"
    "                   \"active\", \"text\"}; status 1 when there is none\n"
    "  bulletin suspend stops the bulletin; status 1 when there is none\n"
    "  alert list       the employee alerts, newest first: [{\"name\", \"text\"}]\n";

namespace {

// Builds a result with the given status, one problem line and nothing for stdout; every refusal in
// this file is made here.
MessageCommandResult refused(int status, std::string why) {
    MessageCommandResult r;
    r.status = status;
    r.problems.push_back(std::move(why));
    return r;
}

using Args = OptionSet;

// Cuts the folder root off a path that starts with it, so root "/a/" and path "/a/Mail/x" give
// "Mail/x"; any other path comes back whole.
std::string relativeTo(const ProgramFolder& folder, const std::string& path) {
    return path.rfind(folder.root(), 0) == 0 ? path.substr(folder.root().size()) : path;
}

// The stored form of a name or text typed on the command line.
std::optional<std::string> stored(const std::string& typed) {
    // Empty when the typed text holds a character storedFromTyped refuses; callers report that as
    // an unknown mailbox.
    TypedText t = storedFromTyped(typed);
    if (!t.ok()) return std::nullopt;
    return t.bytes;
}

// ---- message -----------------------------------------------------------------

MessageCommandResult messageSend(const ProgramFolder& folder, const Args& a, const DateTime& now,
                                 const DateFormats& dates) {
    // Every check here and in the recipient loop below returns before sendMessage is called, so a
    // refused send writes nothing.
    const auto senderTyped = a.value("sender");
    const std::vector<std::string> recipients = a.list("recipient");
    if (!senderTyped) return refused(kUsage, "message send needs --sender MAILBOX");
    if (recipients.empty()) return refused(kUsage, "message send needs at least one --recipient MAILBOX");
    if (a.positional.size() != 1) return refused(kUsage, "message send takes one TEXT");
    // Blankness is tested on the trimmed text, but the width limit counts the stored bytes
    // untrimmed.
    const TypedText text = storedFromTyped(a.positional[0]);
    if (!text.ok()) return refused(kUsage, refusedCharactersNotice(text.refused).text);
    if (trim(text.bytes).empty()) return refused(kUsage, "the message text is empty");
    if (text.bytes.size() > kMessageTextWidth)
        return refused(kUsage, "the message text is longer than 600 characters; nothing sent");

    SilentPrompter silent;
    EmployeeStore employees(folder, silent);
    employees.LoadEmployeeList(LoadMode::Full);
    // Management matches in any letter case after trimming and yields its fixed spelling. An
    // employee name must equal mailboxName of an in-use slot exactly, letter case included, and
    // the slot's own mailboxName is returned. Text that cannot be stored, or that matches nothing,
    // gives nullopt.
    auto mailboxOf = [&](const std::string& typed) -> std::optional<std::string> {
        const auto name = stored(typed);
        if (!name) return std::nullopt;
        if (iequals(trim(*name), kManagementMailbox)) return std::string(kManagementMailbox);
        for (int n = 1; n <= kEmployeeSlots; ++n) {
            const EmployeeRecord& r = employees.slots[static_cast<size_t>(n)];
            if (r.inUse() && mailboxName(r) == trim(*name)) return mailboxName(r);
        }
        return std::nullopt;
    };
    SendRequest request;
    const auto sender = mailboxOf(*senderTyped);
    if (!sender) return refused(kUsage, "no mailbox '" + *senderTyped + "'");
    request.sender = *sender;
    // Management may write to anyone, itself included; the two checks below bind only an employee
    // sender.
    const bool employeeSender = *sender != kManagementMailbox;
    for (const std::string& typed : recipients) {
        const auto recipient = mailboxOf(typed);
        if (!recipient) return refused(kUsage, "no mailbox '" + typed + "'");
        // Because of the short-circuit, employeeMessagingOn is read only for an employee writing
        // to someone other than Management.
        if (employeeSender && *recipient != kManagementMailbox && !employeeMessagingOn(folder))
            return refused(kUsage, "employee messaging is off: an employee writes only to Management; nothing sent");
        if (employeeSender && *recipient == *sender)
            return refused(kUsage, "an employee does not write to their own mailbox; nothing sent");
        request.recipients.push_back(*recipient);
    }
    request.text = text.bytes;
    // A partial send still prints the messages that went out; each failed file gets its own
    // problem line and the status becomes kProblems.
    const SendResult sent = sendMessage(folder, request, now, dates);
    MessageCommandResult r;
    Json list = Json::array();
    for (const SentMessage& m : sent.sent)
        list.push_back(Json{{"to", latin1ToUtf8(m.recipient)},
                            {"file", latin1ToUtf8(relativeTo(folder, m.file))},
                            {"copy", latin1ToUtf8(relativeTo(folder, m.senderCopy))}});
    r.out = Json{{"sent", list}}.dump(2) + "\n";
    for (const std::string& f : sent.failed) r.problems.push_back("could not write the message to " + f);
    if (!sent.ok()) r.status = kProblems;
    return r;
}

MessageCommandResult messageList(const ProgramFolder& folder, const Args& a) {
    // The mailbox is read under its stored name without matching it to an employee, unlike message
    // send.
    if (a.positional.size() != 1) return refused(kUsage, "usage: qvl message list MAILBOX");
    const auto name = stored(a.positional[0]);
    if (!name) return refused(kUsage, "no mailbox '" + a.positional[0] + "'");
    const Mailbox box = readMailbox(folder, *name);
    // A mailbox this user may not read is an input error, never an empty list.
    if (box.error != 0) {
        // When refusedFolderText gives nothing, the folder name and the system's text for the
        // error are used instead.
        const std::string why = refusedFolderText(mailboxFolder(*name), box.error);
        return refused(kUsage, why.empty() ? mailboxFolder(*name) + ": cannot be read: " + std::strerror(box.error) : why);
    }
    Json list = Json::array();
    auto add = [&](const MailboxEntry& e, bool isNew) {
        list.push_back(Json{{"file", latin1ToUtf8(relativeTo(folder, e.path))},
                            {"sent", latin1ToUtf8(e.record.DateSent)},
                            {"read", latin1ToUtf8(e.record.DateRead)},
                            {"from", latin1ToUtf8(e.record.Sender)},
                            {"to", latin1ToUtf8(e.record.Recipient)},
                            {"text", latin1ToUtf8(e.record.Text)},
                            {"new", isNew}});
    };
    // Received messages come first with their own new flag; sent copies follow and are always
    // reported as not new.
    for (const MailboxEntry& e : box.received) add(e, e.isNew);
    for (const MailboxEntry& e : box.sent) add(e, false);
    MessageCommandResult r;
    r.out = list.dump(2) + "\n";
    // Unreadable files do not stop the listing: it is still printed, each file is named on stderr,
    // and the status becomes kUsage.
    for (const std::string& file : box.unreadable) {
        r.problems.push_back(mailboxFolder(*name) + "/" + file + ": cannot be read by this user; not listed");
        r.status = kUsage;
    }
    return r;
}

// ---- bulletin ----------------------------------------------------------------

Json hoursJson(int32_t hours) {
    // The until-suspended period is a sentinel in the record and is shown as a string; any other
    // period is shown as its number of hours.
    if (hours == kBulletinUntilSuspended) return "until-suspended";
    return hours;
}

MessageCommandResult bulletinCommand(const ProgramFolder& folder, const std::string& sub, const Args& a,
                                     const DateTime& now, const DateFormats& dates) {
    if (sub == "post") {
        if (a.positional.size() != 1) return refused(kUsage, "usage: qvl bulletin post TEXT [--hours H]");
        // Posting defaults to 8 hours; --hours accepts only four literal numbers or
        // until-suspended, so stoi only ever sees those strings.
        int32_t hours = 8;
        if (const auto given = a.value("hours")) {
            const std::string& h = *given;
            if (h == "until-suspended") hours = kBulletinUntilSuspended;
            else if (h == "1" || h == "4" || h == "8" || h == "24") hours = static_cast<int32_t>(std::stoi(h));
            else return refused(kUsage, "--hours must be 1, 4, 8, 24 or until-suspended");
        }
        const TypedText text = storedFromTyped(a.positional[0]);
        if (!text.ok()) return refused(kUsage, refusedCharactersNotice(text.refused).text);
        if (text.bytes.find('\r') != std::string::npos) return refused(kUsage, "a bulletin is one line");
        if (text.bytes.size() > kBulletinTextWidth)
            return refused(kUsage, "the bulletin is longer than 255 characters; nothing posted");
        if (const int err = postBulletin(folder, text.bytes, hours, false, now, dates); err != 0)
            return refused(kUsage, std::string(names::Bulletins) + ": cannot write: " + std::strerror(err));
        return {};
    }
    // Only post takes text, so suspend and show refuse any positional argument.
    if (!a.positional.empty()) return refused(kUsage, "usage: qvl bulletin " + sub);
    if (sub == "suspend") {
        const int err = suspendBulletin(folder, now, dates);
        // ENOENT means there is no bulletin and gives kProblems, the status 1 the help names; any
        // other error is a write failure and gives kUsage.
        if (err == ENOENT) return refused(kProblems, "there is no bulletin");
        if (err != 0) return refused(kUsage, std::string(names::Bulletins) + ": cannot write: " + std::strerror(err));
        return {};
    }
    // The read error is checked before absence. An unreadable bulletin file is therefore kUsage,
    // while a missing bulletin with no error is kProblems.
    int error = 0;
    const auto b = readBulletin(folder, &error);
    if (error != 0)
        return refused(kUsage, std::string(names::Bulletins) + ": cannot be read: " + std::strerror(error));
    if (!b) return refused(kProblems, "there is no bulletin");
    MessageCommandResult r;
    // suspended is true only when the stored flag is -1; active comes from bulletinActive applied
    // to the record and now.
    r.out = Json{{"posted", latin1ToUtf8(b->Posted)},
                 {"hours", hoursJson(b->PeriodHours)},
                 {"suspended", b->Suspended == -1},
                 {"active", bulletinActive(*b, now, dates)},
                 {"text", latin1ToUtf8(b->Text)}}
                .dump(2) +
            "\n";
    return r;
}

}  // namespace

MessageCommandResult messagingCommand(const ProgramFolder& folder, const std::string& command,
                                      const std::vector<std::string>& args, const DateTime& now,
                                      const DateFormats& dates) {
    // Help is given only when --help or -h is the first word; no words at all is a usage error
    // that points to help.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        if (args.empty()) return refused(kUsage, command + ": a command is missing; try 'qvl " + command + " --help'");
        MessageCommandResult r;
        r.out = kMessageHelp;
        return r;
    }
    const std::string& sub = args[0];
    // Only send and post get option names. send takes one --sender and any number of --recipient,
    // and post takes a single --hours. helpFlag stays off, so any --NAME on the other known
    // subcommands, --help included, is read as an option and refused. An unknown subcommand is
    // refused before any option is read.
    OptionRules rules;
    if (command == "message" && sub == "send") rules = {{"sender"}, {"recipient"}};
    else if (command == "bulletin" && sub == "post") rules.single = {"hours"};
    else if (!((command == "message" && sub == "list") ||
               (command == "bulletin" && (sub == "show" || sub == "suspend")) ||
               (command == "alert" && sub == "list")))
        return refused(kUsage, command + ": unknown command '" + sub + "'");
    Args a;
    if (const auto problem = readOptions(args, 1, rules, a)) return refused(kUsage, *problem);
    // The folder is checked after the options parse, so a bad option is reported even where no
    // folder exists.
    if (!folderExists(folder.root())) return refused(kUsage, "no program folder at " + folder.root());
    if (command == "message") return sub == "send" ? messageSend(folder, a, now, dates) : messageList(folder, a);
    if (command == "bulletin") return bulletinCommand(folder, sub, a, now, dates);
    // Only alert list is left here. It takes no positional argument and prints alerts in the order
    // readEmployeeAlerts returns them.
    if (!a.positional.empty()) return refused(kUsage, "usage: qvl alert list");
    Json list = Json::array();
    for (const Alert& alert : readEmployeeAlerts(folder))
        list.push_back(Json{{"name", latin1ToUtf8(alert.name)}, {"text", latin1ToUtf8(alert.text)}});
    MessageCommandResult r;
    r.out = list.dump(2) + "\n";
    return r;
}

}  // namespace qvl::cli
