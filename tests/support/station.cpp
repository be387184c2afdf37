// A second station for the tests where stations meet: run as a separate
// process with its own COMPUTERNAME on the same program folder.
//
//   hold-lock CARD              take the card's lock, print LOCKED or BUSY, then wait
//   try-lock CARD               print LOCKED or BUSY and end
//   punch FOLDER SLOT COUNT TAG write slot SLOT's status COUNT times (one record each)
//   save-file FOLDER COUNT      write the whole employee file COUNT times
//   read-file FOLDER COUNT      read the employee file COUNT times; TORN when a read is mixed
//   write-card CARD COUNT       rewrite the card COUNT times (Entries[0] of every record a new time)
//   read-card CARD COUNT        read the card COUNT times; TORN when a read is mixed
//   hold-instance FOLDER        start as the program would: print RUNNING and wait, or ALREADY
//   auto-out FOLDER Y M D H MI  run the automatic clock-out at that moment; print how many it wrote
//   first-stamp FOLDER SLOT TRIALS
//                               for each trial i: print READY, wait for the file "go.i" in
//                               FOLDER, write slot SLOT's clock-in stamp (InStamp = 900000000
//                               + i) and print DONE
//   push-alerts FOLDER COUNT TAG
//                               send COUNT employee alerts from mailbox TAG (texts TAG0, TAG1, ...)
//   session-punch FOLDER SLOT STOP H MI
//                               open the employee's card from the rack as the clock window
//                               does and clock in at H:MI on 5 March 2026; STOP 0 prints
//                               PUNCHED and waits, STOP 1, 2 or 3 dies at once after the
//                               card, the clock-in stamp or the employee status is written
//   rack-punch FOLDER SLOT KIND H MI
//                               open the employee's card from the rack, punch KIND (in,
//                               break or out) at H:MI on 5 March 2026, save and close the
//                               card as the ribbon's Save does; print DONE
//   send-message FOLDER TO TEXT write TEXT from management to mailbox TO; print DONE
//   post-bulletin FOLDER Y M D start|suspend TEXT
//                               post TEXT for 24 hours from 8:00 am on Y-M-D as the bulletin
//                               editor's Start or Suspend does; print DONE
//   hire FOLDER SLOT LAST FIRST NUMBER
//                               save a new employee in SLOT as the employee editor does; print DONE
//   crash-write KIND PATH FIRST write generation FIRST, FIRST+1, ... for ever, printing "W n"
//                               once write n is complete; KIND card rewrites the card PATH
//                               (Entries[0] of every record "gN"); file saves the whole
//                               employee file of folder PATH (every status "GN"); record
//                               writes slot 2's status "GN"; punch sets up slot 1's card of
//                               4 to 10 March 2026 with an IN at 8:00 am on the 5th and
//                               EmployeeComment "gN", then opens it from the rack and
//                               closes the pair with an OUT at 5:00 pm, as the clock does
//   classic COMMAND ...         the command with classic record locks in place of
//                               open-file-description locks
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "clock/auto_out.h"
#include "clock/clock_session.h"
#include "store/employee_fixture.h"
#include "support/scripted_questions.h"
#include "clock/instance_lock.h"
#include "messages/bulletin.h"
#include "messages/employee_alerts.h"
#include "messages/message_store.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/file_lock.h"
#include "store/files.h"

using namespace qvl;

namespace {

int say(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
    return 0;
}

int holdLock(const std::string& card, bool wait) {
    auto lock = CardLock::acquire(card);
    say(lock ? "LOCKED" : "BUSY");
    if (lock && wait)
        for (;;) ::pause();
    return 0;
}

int punch(const std::string& root, int slot, int count, const std::string& tag) {
    ProgramFolder folder(root, computerName());
    SilentPrompter p;
    EmployeeStore store(folder, p);
    store.LoadEmployeeList(LoadMode::Full);
    for (int i = 0; i < count; ++i) {
        store.slots[static_cast<size_t>(slot)].StatusText = tag + std::to_string(i);
        if (store.SaveEmployeeRecord(slot) != 0) return say("FAILED"), 1;
    }
    return say("DONE");
}

int saveFile(const std::string& root, int count) {
    ProgramFolder folder(root, computerName());
    SilentPrompter p;
    EmployeeStore store(folder, p);
    store.LoadEmployeeList(LoadMode::Full);
    for (int i = 0; i < count; ++i) {
        for (auto& r : store.slots)
            if (r.inUse()) r.StatusText = "G" + std::to_string(i);
        if (store.SaveEmployeeFile() != 0) return say("FAILED"), 1;
    }
    return say("DONE");
}

int readFile(const std::string& root, int count) {
    ProgramFolder folder(root, computerName());
    for (int i = 0; i < count; ++i) {
        const auto bytes = readWholeFile(folder.path(names::EmployeeFile));
        if (!bytes || bytes->size() != kEmployeeSlots * kEmployeeRecordLength) return say("TORN"), 1;
        std::string seen;
        for (int n = 0; n < kEmployeeSlots; ++n) {
            EmployeeRecord r = EmployeeRecord::fromBytes(bytes->substr(static_cast<size_t>(n) * kEmployeeRecordLength,
                                                                       kEmployeeRecordLength));
            if (!r.inUse()) continue;
            codeEmployeeRecord(r, false);
            if (seen.empty()) seen = r.StatusText;
            if (r.StatusText != seen) return say("TORN"), 1;
        }
    }
    return say("OK");
}

int writeCardLoop(const std::string& path, int count) {
    auto read = readCard(path);
    if (!read.card) return say("FAILED"), 1;
    const std::string day = read.card->header().DayDates[1];
    for (int i = 0; i < count; ++i) {
        // A time a minute apart each write, so that every copy is a sound card.
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d am", 1 + i / 60 % 11, i % 60);
        for (auto& r : read.card->records) {
            r.Entries[0] = time;
            r.EntryDates[0] = day;
        }
        if (writeCard(path, *read.card) != 0) return say("FAILED"), 1;
    }
    return say("DONE");
}

int readCardLoop(const std::string& path, int count) {
    for (int i = 0; i < count; ++i) {
        const auto bytes = readWholeFile(path);
        if (!bytes || bytes->size() != 2 * kCardRecordLength) return say("TORN size"), 1;
        auto read = readCard(path);
        if (!read.card || read.card->projectCount() != 2) return say("TORN count"), 1;
        if (read.card->records[0].Entries[0] != read.card->records[1].Entries[0]) return say("TORN mixed"), 1;
    }
    return say("OK");
}

int firstStamp(const std::string& dir, int slot, int trials) {
    const ProgramFolder folder(dir, computerName());
    for (int i = 0; i < trials; ++i) {
        say("READY");
        const std::string go = dir + "/go." + std::to_string(i);
        while (::access(go.c_str(), F_OK) != 0) ::usleep(50);
        AutoClockRecord r;
        r.InStamp = 900000000 + i;
        r.InSlot = static_cast<int16_t>(slot);
        if (writeAutoClockRecord(folder, slot, r) != 0) return say("FAILED"), 1;
        say("DONE");
    }
    return 0;
}

// A clock station on the folder at H:MI on 5 March 2026 with one
// employee's card opened from its rack, as the clock window opens it.
struct RackStation {
    ProgramFolder folder;
    SilentPrompter p;
    EmployeeStore store{folder, p};
    MemorySettingsStore settings;
    StationState station;
    FixedClock clock;
    test::ScriptedQuestions questions;  // the PIN is accepted
    ClockSession session{folder, station, store, settings, clock, p, questions};

    RackStation(const std::string& dir, int hour, int minute)
        : folder(dir, computerName()), clock(DateTime::make(Date{2026, 3, 5}, hour, minute)) {
        store.LoadEmployeeList(LoadMode::Full);
        session.fillRack(0);
    }
    // Opens the card of the employee in `slot`; false when it is not on the
    // rack or does not open.
    bool open(int slot) {
        for (size_t i = 0; i < session.places().size(); ++i)
            if (session.places()[i].slot == slot) return session.openCard(static_cast<int>(i));
        return false;
    }
};

int sessionPunch(const std::string& dir, int slot, int stop, int hour, int minute) {
    RackStation s(dir, hour, minute);
    if (!s.open(slot)) return say("FAILED"), 1;
    s.session.setWriteObserver([stop](SessionWrite w) {
        if (static_cast<int>(w) + 1 == stop) ::raise(SIGKILL);
    });
    if (!s.session.punch(PunchKind::In, false)) return say("FAILED"), 1;
    say("PUNCHED");
    for (;;) ::pause();
}

int rackPunch(const std::string& dir, int slot, const std::string& kind, int hour, int minute) {
    RackStation s(dir, hour, minute);
    if (!s.open(slot)) return say("FAILED"), 1;
    const bool ok = kind == "in" ? s.session.punch(PunchKind::In, false)
                    : kind == "break" ? s.session.punch(PunchKind::Out, true)
                                      : s.session.punch(PunchKind::Out, false);
    if (!ok || !s.session.save()) return say("FAILED"), 1;
    return say("DONE");
}

int sendOne(const std::string& dir, const std::string& to, const std::string& text) {
    const ProgramFolder folder(dir, computerName());
    SendRequest request;
    request.sender = kManagementMailbox;
    request.recipients = {to};
    request.text = text;
    const SendResult sent =
        sendMessage(folder, request, DateTime::make(Date{2026, 3, 5}, 9, 0), DateFormats::forCode('1'));
    return sent.ok() ? say("DONE") : (say("FAILED"), 1);
}

int postOne(const std::string& dir, const Date& day, bool suspended, const std::string& text) {
    const ProgramFolder folder(dir, computerName());
    const int err = postBulletin(folder, text, 24, suspended, DateTime::make(day, 8, 0), DateFormats::forCode('1'));
    return err == 0 ? say("DONE") : (say("FAILED"), 1);
}

int hire(const std::string& dir, int slot, const char* last, const char* first, const char* number) {
    const ProgramFolder folder(dir, computerName());
    SilentPrompter p;
    EmployeeStore store(folder, p);
    store.LoadEmployeeList(LoadMode::Full);
    store.slots[static_cast<size_t>(slot)] = test::person(last, first, number);
    return store.SaveEmployeeSlot(slot) == 0 ? say("DONE") : (say("FAILED"), 1);
}

// ---- Writers killed at random by the crash test

int crashCard(const std::string& path, long first) {
    auto read = readCard(path);
    if (!read.card) return say("FAILED"), 1;
    say("READY");
    for (long i = first;; ++i) {
        for (auto& r : read.card->records) r.Entries[0] = "g" + std::to_string(i);
        if (writeCard(path, *read.card) != 0) return say("FAILED"), 1;
        std::printf("W %ld\n", i), std::fflush(stdout);
    }
}

int crashEmployees(const std::string& root, bool wholeFile, long first) {
    ProgramFolder folder(root, computerName());
    SilentPrompter p;
    EmployeeStore store(folder, p);
    store.LoadEmployeeList(LoadMode::Full);
    say("READY");
    for (long i = first;; ++i) {
        int err = 0;
        if (wholeFile) {
            for (auto& r : store.slots)
                if (r.inUse()) r.StatusText = "G" + std::to_string(i);
            err = store.SaveEmployeeFile();
        } else {
            store.slots[2].StatusText = "G" + std::to_string(i);
            err = store.SaveEmployeeRecord(2);
        }
        if (err != 0) return say("FAILED"), 1;
        std::printf("W %ld\n", i), std::fflush(stdout);
    }
}

int crashPunch(const std::string& root, long first) {
    const ProgramFolder folder(root, computerName());
    SilentPrompter p;
    EmployeeStore store(folder, p);
    store.LoadEmployeeList(LoadMode::Full);
    const std::string card = folder.path(cardFolderName(store.slots[1])) + "/" +
                             cardFileName(Date{2026, 3, 4}, Date{2026, 3, 10}, DateFormats::forCode('1'));
    auto read = readCard(card);
    if (!read.card) return say("FAILED"), 1;
    Card fresh = *read.card;
    fresh.header().Entries[size_t(daySlot(1, 0))] = "08:00 am";
    fresh.header().EntryDates[size_t(daySlot(1, 0))] = "Mar 05 2026";
    fresh.header().Entries[size_t(daySlot(1, 1))] = "";
    fresh.header().EntryDates[size_t(daySlot(1, 1))] = "";
    say("READY");
    for (long i = first;; ++i) {
        fresh.header().EmployeeComment = "g" + std::to_string(i);
        if (writeCard(card, fresh) != 0) return say("FAILED"), 1;
        MemorySettingsStore settings;
        StationState station;
        FixedClock clock(DateTime::make(Date{2026, 3, 5}, 17, 0));
        test::ScriptedQuestions questions;
        ClockSession session(folder, station, store, settings, clock, p, questions);
        session.fillRack(0);
        if (session.places().empty() || !session.openCard(0)) return say("FAILED"), 1;
        if (!session.punch(PunchKind::Out, false) || !session.save()) return say("FAILED"), 1;
        std::printf("W %ld\n", i), std::fflush(stdout);
    }
}

int crashWrite(const std::string& kind, const std::string& path, long first) {
    if (kind == "card") return crashCard(path, first);
    if (kind == "file") return crashEmployees(path, true, first);
    if (kind == "record") return crashEmployees(path, false, first);
    if (kind == "punch") return crashPunch(path, first);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "classic") {
        useLockMethod(LockMethod::Classic);
        --argc;
        ++argv;
    }
    if (argc < 3) return 2;
    const std::string cmd = argv[1];
    auto num = [&](int i) { return i < argc ? std::atoi(argv[i]) : 0; };
    if (cmd == "hold-lock") return holdLock(argv[2], true);
    if (cmd == "session-punch" && argc >= 7) return sessionPunch(argv[2], num(3), num(4), num(5), num(6));
    if (cmd == "auto-out" && argc >= 8) {
        ProgramFolder folder(argv[2], computerName());
        SilentPrompter p;
        EmployeeStore store(folder, p);
        store.LoadEmployeeList(LoadMode::Full);
        Settings settings;
        const auto done = Auto_Out(folder, store, DateTime::make(Date{num(3), num(4), num(5)}, num(6), num(7)), settings);
        std::printf("%zu\n", done.size());
        return 0;
    }
    if (cmd == "send-message" && argc >= 5) return sendOne(argv[2], argv[3], argv[4]);
    if (cmd == "post-bulletin" && argc >= 8)
        return postOne(argv[2], Date{num(3), num(4), num(5)}, std::string(argv[6]) == "suspend", argv[7]);
    if (cmd == "hire" && argc >= 7) return hire(argv[2], num(3), argv[4], argv[5], argv[6]);
    if (cmd == "rack-punch" && argc >= 7) return rackPunch(argv[2], num(3), argv[4], num(5), num(6));
    if (cmd == "crash-write" && argc >= 5) return crashWrite(argv[2], argv[3], std::atol(argv[4]));
    if (cmd == "first-stamp" && argc >= 5) return firstStamp(argv[2], num(3), num(4));
    if (cmd == "hold-instance") {
        auto lock = InstanceLock::acquire(ProgramFolder(argv[2], computerName()));
        say(lock ? "RUNNING" : "ALREADY");
        if (lock)
            for (;;) ::pause();
        return 0;
    }
    if (cmd == "try-lock") return holdLock(argv[2], false);
    if (cmd == "push-alerts" && argc >= 5) {
        const ProgramFolder folder(argv[2], computerName());
        for (int i = 0; i < num(3); ++i)
            if (!pushEmployeeAlert(folder, argv[4], argv[4] + std::to_string(i))) return say("FAILED"), 1;
        return say("DONE");
    }
    if (cmd == "punch" && argc >= 6) return punch(argv[2], num(3), num(4), argv[5]);
    if (cmd == "save-file" && argc >= 4) return saveFile(argv[2], num(3));
    if (cmd == "read-file" && argc >= 4) return readFile(argv[2], num(3));
    if (cmd == "write-card" && argc >= 4) return writeCardLoop(argv[2], num(3));
    if (cmd == "read-card" && argc >= 4) return readCardLoop(argv[2], num(3));
    return 2;
}
