/*
 * Builds a demo program folder from a seeded random source, so the same seed and clock give the
 * same folder. DemoBuilder makes up to twenty people with makePerson, then walks each person's
 * weeks from firstMonday_ to the current week. For each week it builds a WeekCard, first placing
 * punches carried from the previous week's shifts and then each day's new shifts. Punches later
 * than the clock's now are left off. Cards go to a CardWriter thread pool; after it drains, the
 * file system is flushed, and then the employee file, clock-in stamps, security record and program
 * defaults are written. The first failing write stops the run and is reported with its path.
 */
#include "cli/demo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "admin/security_file.h"
#include "cards/card_creation.h"
#include "clock/auto_out.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/format.h"
#include "store/prompter.h"
#include "store/text.h"
#include "timecalc/entry.h"

namespace qvl::cli {

namespace {

// Project name of a driver's second card record; workDay puts Tuesday, Thursday and Saturday
// driving on record 1.
constexpr const char* kDeliveries = "Deliveries";

// How an employee works.
enum class Shape {
    Office,    // weekdays 8:00 to 4:30, a break and lunch, now and then late
    LongDays,  // four days of ten hours: daily overtime
    Night,     // Sunday to Thursday nights 10:00 pm to 6:00 am, carried over midnight
    Weekend,   // Friday to Sunday evenings, tipped
    Driver,    // weekdays on two projects, with miles
};

// Every draw advances one shared generator, so the demo repeats for a seed only while the calls
// happen in the same order. That is why some values are drawn even when they are then overwritten
// or cleared.
class Rng {
public:
    // range takes g_() modulo the span: range(1000, 9999) gives g_() % 9000 + 1000, so hi must not
    // be below lo.
    explicit Rng(uint64_t seed) : g_(seed) {}
    // lo..hi inclusive.
    int range(int lo, int hi) { return lo + static_cast<int>(g_() % static_cast<uint64_t>(hi - lo + 1)); }
    // True when a draw modulo a million falls below p millionths: chance(0.08) is true for draws 0
    // to 79999.
    bool chance(double p) { return static_cast<double>(g_() % 1000000) < p * 1000000.0; }
    template <class T, size_t N>
    const T& pick(const std::array<T, N>& a) {
        return a[static_cast<size_t>(range(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937_64 g_;
};

// makePerson indexes these through a 20-entry shuffle, so both arrays must stay at 20 names.
const std::array<const char*, 20> kFirstNames = {"Ann",   "Bill",  "Carla", "Dmitri", "Elena", "Frank", "Grace",
                                                 "Hector", "Ines",  "Jamal", "Keiko",  "Liam",  "Maria", "Noah",
                                                 "Olga",  "Pedro", "Quinn", "Rosa",   "Sam",   "Tara"};
const std::array<const char*, 20> kLastNames = {"Smith",  "Garcia", "Okafor", "Novak",  "Chen",   "Brown",  "Kowalski",
                                                "Haddad", "Murphy", "Rossi",  "Tanaka", "Larsen", "Dubois", "Silva",
                                                "Petrov", "Walker", "Nguyen", "Fischer", "Lopez", "Adams"};

// Everything makePerson decides about one employee: the record saved to the employee file, plus
// the clock rules and habits the card builder reads.
struct Person {
    // 1-based; used as the employee-file slot index and for the employee number 100 + slot.
    int slot = 0;
    Shape shape = Shape::Office;
    EmployeeRecord rec;
    // Only 150 and 0 are set; rules() and jitter() both treat 150 as rounding to the quarter hour.
    int16_t clockRounding = 150;
    // Read by rules() as the break allowance: "3" gives 3, and "0" turns paid breaks off.
    std::string paidBreak = "3";
    // Any nonzero value makes rules() turn carry-over off (the driver's 500).
    int32_t carryOverMode = 0;
    bool tipped = false;
    // Set for every office worker; it only lets workDay roll for the automatic clock-out case.
    bool forgetsClockOut = false;
    // The last punch, for the status fields.
    std::optional<DateTime> lastAt;
    // lastIn and lastProject hold the state of the punch in lastAt; setStatus copies all three
    // into the status fields.
    bool lastIn = false;
    std::string lastProject;
};

// Whole cents to dollars text: 2050 gives "20.50", with the cents padded to two digits.
std::string money(int cents) { return fmt::format("{}.{:02d}", cents / 100, cents % 100); }

// Goes through the "mmddyy" text form; if that text does not parse, the result is 1.
int32_t dateNumber(const Date& d) { return dateNumberFromText(formatDate(d, "mmddyy")).value_or(1); }

// slot must run from 1 to nameOrder.size(), which is 20 here. pins collects every PIN handed out
// so far, so each call sees the earlier ones.
Person makePerson(int slot, Rng& rng, const std::vector<int>& nameOrder, std::vector<std::string>& pins,
                  const Date& firstMonday, const Settings& s) {
    Person p;
    p.slot = slot;
    // A small demo already shows every kind of work.
    static constexpr Shape kShapes[] = {Shape::Office,  Shape::Night,    Shape::Driver,
                                        Shape::Weekend, Shape::LongDays, Shape::Office};
    // Six-entry cycle: slots 1 to 6 are Office, Night, Driver, Weekend, LongDays, Office, and slot
    // 7 starts again at Office.
    p.shape = kShapes[static_cast<size_t>(slot - 1) % std::size(kShapes)];
    EmployeeRecord& r = p.rec;
    r.coded = false;
    r.InUse = -1;
    // name is below 20, so name % 20 is name itself. Because 7 and 20 share no factor, (name * 7 +
    // 3) % 20 gives each first name a different last name: name 5 gives Frank with index 18,
    // Lopez.
    const int name = nameOrder[static_cast<size_t>(slot - 1)];
    r.FirstName = kFirstNames[static_cast<size_t>(name % 20)];
    r.LastName = kLastNames[static_cast<size_t>((name * 7 + 3) % 20)];
    // Drawn even for slots whose initial is then cleared, so the later draws stay the same.
    r.MiddleInitial = std::string(1, static_cast<char>('A' + rng.range(0, 25)));
    if (slot % 5 == 4) r.MiddleInitial.clear();  // not everyone gives one
    // Drawn one by one, last part first, as the demo always drew them: the
    // order of a call's arguments differs between compilers.
    const int ssn3 = rng.range(1000, 9999);
    // The first part stays within 100 to 899 and is padded to three digits.
    const int ssn2 = rng.range(10, 99);
    const int ssn1 = rng.range(100, 899);
    r.SSN = fmt::format("{:03d}-{:02d}-{:04d}", ssn1, ssn2, ssn3);
    r.EmployeeNumber = std::to_string(100 + slot);
    std::string pin;
    // Redrawn until no earlier person has the same four digits; 9000 values are possible.
    do {
        pin = fmt::format("{:04d}", rng.range(1000, 9999));
    } while (std::find(pins.begin(), pins.end(), pin) != pins.end());
    pins.push_back(pin);
    r.PIN = pin;
    r.Exemptions = std::to_string(rng.range(0, 3));
    r.FilingStatus = std::array<const char*, 3>{"S", "M", "H"}[static_cast<size_t>(rng.range(0, 2))];
    // Hire date between 30 and 2000 days before the first demo Monday.
    r.DateStarted = dateNumber(firstMonday.addDays(-rng.range(30, 2000)));
    r.DateEnded = 1;
    // Days stop at 28, so every drawn month has the day.
    r.Birthdate = dateNumber(Date{rng.range(1960, 2003), rng.range(1, 12), rng.range(1, 28)});

    // Rates in cents: draws of 20 and 2 give 2050, so "20.50", overtime A 3075 ("30.75") and B
    // 4100 ("41.00").
    int rate = rng.range(15, 30) * 100 + 25 * rng.range(0, 3);
    // Overrides the draws already made, so slot 1's rate is fixed while the sequence stays
    // unchanged.
    if (slot == 1) rate = 3400;
    r.HourlyRate = money(rate);
    r.OvertimeRateA = money(rate * 3 / 2);
    r.OvertimeRateB = money(rate * 2);
    r.OvertimeAfterA = "8/40";
    r.OvertimeAfterB = "12/ ";
    r.AccessStart = 500;
    r.AccessEnd = 500;
    r.AccessLimited = "5";
    r.OvertimeAsComp = "0";
    r.MileageRate = "0.67";
    r.HolidayPayEligible = 1;
    r.SecondAuth = 0;
    r.SelfEdit = " ";
    r.AccessQuickView = "Y";
    r.Hidden = " ";
    r.RecordVersion = 6.01f;
    r.AccrualUpdated = formatDate(firstMonday, s.dates.numeric);
    r.AccrualFrom = r.AccrualUpdated;

    // Per-shape changes on top of the defaults above; workDay later reads shape, forgetsClockOut
    // and tipped-related fields.
    switch (p.shape) {
        case Shape::Office:
            r.Department = "Office";
            if (slot % 3 == 0) {  // limited to office hours
                r.AccessLimited = "9";
                // The only slots with limited access are office slots divisible by 3, which means
                // slot 6 and then every sixth slot.
                r.AccessStart = -700;
                r.AccessEnd = -1900;
            }
            p.forgetsClockOut = true;
            // Matches the ten hours that workDay adds after lunch when it fakes an automatic
            // clock-out.
            r.AutoClockOutHours = "10.00";
            break;
        case Shape::LongDays:
            r.Department = "Warehouse";
            r.OvertimeAsComp = "1";  // overtime earned as comp time
            r.OvertimeCompA = "1.5";
            r.OvertimeCompB = "2.0";
            break;
        case Shape::Night:
            r.Department = "Warehouse";
            p.clockRounding = 0;
            p.paidBreak = "0";
            r.SelfEdit = "Y";
            break;
        case Shape::Weekend:
            r.Department = "Kitchen";
            r.OvertimeAfterA = "40/";
            p.tipped = true;
            p.clockRounding = 0;
            r.HolidayPayEligible = 0;
            // A weekend premium of $1.00 an hour.
            r.Pra1ByDays = 1;
            // Stored as 100, likely in cents, matching the one-dollar premium named above.
            r.Pra1Amount = 100;
            r.Pra1Days = "1     1";
            r.SelfEdit = "C";
            break;
        case Shape::Driver:
            r.Department = "Delivery";
            p.carryOverMode = 500;
            r.OvertimeAfterA = "10/40";
            break;
    }

    // Leave formulas: earn an amount for each amount worked, a preset start
    // and a ceiling.
    r.SickEarnAmount = "1";
    r.SickEarnUnit = "hr.";
    r.SickPerAmount = "30";
    r.SickPerUnit = "hrs.";
    r.SickPresetAmount = "8";
    r.SickPresetUnit = "hrs.";
    r.SickLimitAmount = "40";
    r.SickLimitUnit = "hrs.";
    r.SickPaid = -1;
    r.VacationEarnAmount = "30";
    r.VacationEarnUnit = "mins.";
    r.VacationPerAmount = "8";
    r.VacationPerUnit = "hrs.";
    r.VacationPresetAmount = "0";
    r.VacationPresetUnit = "hrs.";
    r.VacationLimitAmount = "80";
    r.VacationLimitUnit = "hrs.";
    r.VacationPaid = -1;
    r.PersonalPresetAmount = "16";
    r.PersonalPresetUnit = "hrs.";
    r.PersonalEarnAmount = "0";
    r.PersonalEarnUnit = "hrs.";
    r.PersonalPerAmount = "0";
    r.PersonalPerUnit = "hrs.";
    r.PersonalLimitAmount = "16";
    r.PersonalLimitUnit = "hrs.";
    r.PersonalPaid = p.shape == Shape::Weekend ? 0 : -1;
    // Balances are in minutes: 60 * range(10, 40) is 10 to 40 hours earned.
    r.SickEarned = 60 * rng.range(10, 40);
    r.SickUsed = 60 * rng.range(0, 8);
    r.SickBalance = r.SickEarned - r.SickUsed;
    r.VacationEarned = 60 * rng.range(20, 80);
    r.VacationUsed = 60 * rng.range(0, 24);
    r.VacationBalance = r.VacationEarned - r.VacationUsed;
    r.PersonalEarned = 16 * 60;
    r.PersonalUsed = 60 * 4 * rng.range(0, 2);
    if (r.PersonalPaid == -1)
        r.PersonalBalance = r.PersonalEarned - r.PersonalUsed;
    else
        r.PersonalBalanceUnpaid = r.PersonalEarned - r.PersonalUsed;
    // Comp time balances are only filled for the comp-time shape, LongDays.
    if (r.OvertimeAsComp == "1") {
        r.CompEarned = 60 * rng.range(4, 30);
        r.CompUsed = 60 * rng.range(0, 4);
        r.CompBalance = r.CompEarned - r.CompUsed;
    }

    // Access rights: the first employee manages, the second runs the cards
    // of her department, everyone may look at the status board.
    const bool manager = slot == 1;
    const char* yn = manager ? "Y" : "N";
    for (std::string* f : {&r.AccessTools, &r.AccessEmployeeInfo, &r.AccessOptions, &r.AccessSecurity,
                           &r.AccessMgmtMail, &r.AccessStartup, &r.AccessTermination, &r.AccessAll,
                           &r.AccessProjects})
        *f = yn;
    r.AccessStatus = "Y";
    // "D" for slot 2 only; slot 1 gets "Y" and the rest "N". Card management copies the same
    // value.
    r.AccessCardCreation = manager ? "Y" : slot == 2 ? "D" : "N";
    r.AccessCardManagement = r.AccessCardCreation;
    if (manager) r.SecondAuth = 500;
    return p;
}

// The card creation settings that give a person's card its clock rules;
// holidays are punched as the weeks go, not credited in advance.
CardCreationSettings rules(const Person& p) {
    CardCreationSettings s;
    // Rounding code 3 only for the quarter-hour people; others keep CardCreationSettings' default.
    if (p.clockRounding == 150) s.rounding = 3;  // nearest 1/4 hour
    s.paidBreaks = p.paidBreak == "0" ? 0 : 1;
    // std::max keeps the allowance at least 1, so "0" still gives 1 while paidBreaks is 0.
    s.breakAllowance = static_cast<int16_t>(std::max(1, std::atoi(p.paidBreak.c_str())));
    // Carry-over is on only for people with no carry-over mode, so the driver's card has it off.
    s.carryOver = p.carryOverMode == 0 ? 1 : 0;
    return s;
}

std::vector<std::string> projects(const Person& p) {
    // Record order matters: record 0 is the general project and record 1 Deliveries, which matches
    // the record numbers workDay uses.
    if (p.shape == Shape::Driver) return {kGeneralPurpose, kDeliveries};
    return {kGeneralPurpose};
}

// The card of one week for one person, filled in order of time.
class WeekCard {
public:
    // dates_ copies the header's DayDates 1 to 7 into 0 to 6, so day index d (Monday = 0) finds
    // its date text without the offset.
    WeekCard(const Person& p, const Date& monday, const Settings& s)
        : monday_(monday), s_(s), card_(newCard(p.rec, {monday, monday.addDays(6)}, projects(p), rules(p), s.dates)) {
        for (int d = 0; d < 7; ++d) dates_[static_cast<size_t>(d)] = card_.header().DayDates[static_cast<size_t>(d + 1)];
    }

    // Inclusive of both Monday and the following Sunday.
    bool covers(const Date& d) const { return monday_ <= d && d <= monday_.addDays(6); }
    // Days since this card's Monday: 0 to 6 for dates the card covers. The value is only
    // meaningful after covers() has returned true.
    int dayOf(const Date& d) const { return static_cast<int>(d.serial() - monday_.serial()); }

    // Writes a punch into the next free slot of its kind in the day's order
    // (line 0, then lines 1 and 2), the way the clock picks the slot.
    void punch(Person& p, int record, const DateTime& at, bool in, bool carried, bool brk,
               EditMark mark = EditMark::None) {
        // Positions run 0 to 11 per record and day: four per line over three lines. Even positions
        // take in punches and odd ones take out punches.
        const int d = dayOf(at.date);
        int& pos = next_[static_cast<size_t>(record)][static_cast<size_t>(d)];
        if ((pos % 2 == 0) != in) ++pos;
        // Extra punches on a full day are dropped without a sign.
        if (pos >= 12) return;  // the day is full
        const int slot = timeSlot(pos / 4, d, pos % 4);
        ++pos;
        CardRecord& r = card_.records[static_cast<size_t>(record)];
        r.Entries[static_cast<size_t>(slot)] = formatPunch(at, carried, brk, mark, s_.timeDisplayFormat());
        r.EntryDates[static_cast<size_t>(slot)] = dates_[static_cast<size_t>(d)];
        // Only a punch no earlier than the latest one seen updates the status fields, so the
        // status shows the newest punch.
        if (!p.lastAt || *p.lastAt <= at) {
            p.lastAt = at;
            p.lastIn = in;
            p.lastProject = r.ProjectName;
        }
    }

    // "PHT 08:00" and the like, in the day's first free compensation slot.
    void compensation(int d, const char* code, int minutes) {
        // Each day has two compensation slots in the header, at kFirstCompSlot + 2d and + 2d + 1.
        // When both are taken, the entry is dropped.
        CardRecord& h = card_.header();
        for (int slot : {kFirstCompSlot + 2 * d, kFirstCompSlot + 2 * d + 1}) {
            if (!h.Entries[static_cast<size_t>(slot)].empty()) continue;
            // Minutes as hours and minutes: 480 gives "08:00" and 120 gives "02:00".
            h.Entries[static_cast<size_t>(slot)] = fmt::format("{} {:02d}:{:02d}", code, minutes / 60, minutes % 60);
            h.EntryDates[static_cast<size_t>(slot)] = dates_[static_cast<size_t>(d)];
            return;
        }
    }

    // DayTips is indexed like DayDates, one past the day index.
    void tips(int d, int cents) { card_.header().DayTips[static_cast<size_t>(d + 1)] = money(cents); }
    void miles(int record, int d, int miles, const std::string& note) {
        CardRecord& r = card_.records[static_cast<size_t>(record)];
        // Padded to three digits: 45 miles gives "045".
        r.DayMiles[static_cast<size_t>(d)] = fmt::format("{:03d}", miles);
        r.DayMilesNote[static_cast<size_t>(d)] = note;
    }
    void note(int record, const Date& day, const std::string& employee, const std::string& management) {
        CardRecord& r = card_.records[static_cast<size_t>(record)];
        // Notes are indexed by weekday (1 Sunday to 7 Saturday), not by the card's day index d.
        r.CardNotes[static_cast<size_t>(day.weekday())] = employee;
        r.CardNotes2[static_cast<size_t>(day.weekday())] = management;
    }

    Card& card() { return card_; }

private:
    Date monday_;
    const Settings& s_;
    Card card_;
    std::array<std::string, 7> dates_;
    // Next free position per record and day for punch(); it starts at zero for each new card.
    std::array<std::array<int, 7>, kMaxProjects> next_{};
};

// A shift's punches in order of time; the carry mark is set on those that
// fall on a later day than the shift's start.
struct Punch {
    DateTime at;
    bool in = false;
    bool brk = false;
    EditMark mark = EditMark::None;
};

struct Shift {
    int record = 0;
    std::vector<Punch> punches;
    // Set by place() on its first call and kept, so a carried shift still compares later punches
    // with its first day.
    std::optional<Date> start;  // the day the shift began
};

DateTime at(const Date& d, int minutesFromMidnight) {
    // Minutes past 1440 run into the next day: 26 * 60 is 2:00 am the day after d.
    return DateTime::make(d, 0, 0).addSeconds(static_cast<int64_t>(minutesFromMidnight) * 60);
}

bool holiday(const Date& d) {
    return (d.month == 1 && d.day == 1) || (d.month == 7 && d.day == 4) || (d.month == 12 && d.day == 25);
}

// A start time on the quarter hour when the card rounds, else to the minute.
int jitter(Rng& rng, const Person& p, int minutes, int spread) {
    // Rounding people move in whole quarter hours: spread 15 gives range(-1, 1), so an 8:00 start
    // becomes 7:45, 8:00 or 8:15.
    if (p.clockRounding == 150) return minutes + 15 * rng.range(-spread / 15, spread / 15);
    return minutes + rng.range(-spread, spread);
}

// The standard day: in, a paid break, lunch, out.
Shift dayShift(Rng& rng, const Person& p, const Date& d, int start, int end, int record) {
    Shift s;
    s.record = record;
    // Walk-through with in 480 (8:00): break at 605, brkLen 15 and lunch max(680, 720) gives 720,
    // noon. Back at 12:30, and out at least at 810, one hour after lunch ends.
    const int in = jitter(rng, p, start, 15);
    const int brk = in + 120 + rng.range(0, 10);
    const int brkLen = rng.range(10, 20);
    // Lunch starts at least an hour after the break ends and never before noon.
    const int lunch = std::max(brk + brkLen + 60, 12 * 60);
    const int out = jitter(rng, p, end, 15);
    s.punches.push_back({at(d, in), true});
    s.punches.push_back({at(d, brk), false, true});
    s.punches.push_back({at(d, brk + brkLen), true, true});
    s.punches.push_back({at(d, lunch), false});
    s.punches.push_back({at(d, lunch + 30), true});
    // The out punch is kept at least an hour after the return from lunch, even when jitter or a
    // short end time would put it earlier.
    s.punches.push_back({at(d, std::max(out, lunch + 90)), false});
    return s;
}

// Writes cards on a few threads, as the program writes them but without a
// flush each: the folder is new, and the demo flushes the file system once
// when all is written.
class CardWriter {
public:
    // The pool's threads start here and stay until finish() has set done_ and the queue is empty.
    explicit CardWriter(int threads) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    }
    ~CardWriter() { finish(); }

    // Blocks while kQueued cards are waiting, so at most 64 cards are held in memory at once.
    void write(std::string path, Card card) {
        std::unique_lock lock(m_);
        space_.wait(lock, [this] { return queue_.size() < kQueued; });
        queue_.emplace_back(std::move(path), std::move(card));
        ready_.notify_one();
    }

    // Waits for every write; the errno and path of the first that failed.
    std::pair<int, std::string> finish() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        ready_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        return {error_, errorPath_};
    }

private:
    static constexpr size_t kQueued = 64;
    std::mutex m_;
    std::condition_variable ready_, space_;
    std::deque<std::pair<std::string, Card>> queue_;
    bool done_ = false;
    int error_ = 0;
    std::string errorPath_;
    std::vector<std::thread> threads_;

    void work() {
        for (;;) {
            std::unique_lock lock(m_);
            ready_.wait(lock, [this] { return done_ || !queue_.empty(); });
            // Empty here means done_ is set and nothing is left, so the thread ends.
            if (queue_.empty()) return;
            auto [path, card] = std::move(queue_.front());
            queue_.pop_front();
            space_.notify_one();
            // The lock is released during the write so the other threads can take cards and write
            // in parallel.
            lock.unlock();
            const int err = writeCard(path, card, Flush::Later);
            lock.lock();
            // Only the first failure is kept; later errors are written over nothing and are lost.
            if (err != 0 && error_ == 0) {
                error_ = err;
                errorPath_ = path;
            }
        }
    }
};

class DemoBuilder {
public:
    DemoBuilder(const ProgramFolder& folder, const DemoOptions& o, const Clock& clock, const Settings& s)
        : folder_(folder), o_(o), now_(clock.now()), s_(s), rng_(o.seed) {
        const Date today = now_.date;
        // Weekdays run 1 Sunday to 7 Saturday, so (wd + 5) % 7 is days since Monday: Monday gives
        // 0, Sunday gives 6 (the Monday before), Saturday gives 5.
        thisMonday_ = today.addDays(-((today.weekday() + 5) % 7));
        // With o.weeks of 1, the first Monday is this week's Monday.
        firstMonday_ = thisMonday_.addDays(-7LL * (o.weeks - 1));
    }

    DemoResult run() {
        DemoResult res;
        std::vector<int> order(20);
        for (int i = 0; i < 20; ++i) order[static_cast<size_t>(i)] = i;
        // The name shuffle uses its own generator on the same seed, so it does not move rng_'s
        // sequence.
        std::shuffle(order.begin(), order.end(), std::mt19937_64(o_.seed));
        std::vector<std::string> pins;
        std::vector<Person> people;
        // makePerson indexes the 20-entry order by slot, so this loop relies on at most 20
        // employees.
        for (int slot = 1; slot <= o_.employees; ++slot)
            people.push_back(makePerson(slot, rng_, order, pins, firstMonday_, s_));

        CardWriter writer(4);
        for (Person& p : people) {
            const std::string cardFolder = folder_.path(cardFolderName(p.rec));
            // The folder root must already exist; makeDemo creates it before the builder runs.
            createFolder(cardFolder);
            std::vector<Shift> pending;  // shifts reaching into the next card
            for (int w = 0; w < o_.weeks; ++w) {
                const Date monday = firstMonday_.addDays(7LL * w);
                WeekCard card(p, monday, s_);
                // Carried shifts are placed first, so their punches take the day's first positions
                // before that day's new shifts.
                for (Shift& shift : pending) place(p, card, shift);
                pending.clear();
                for (int d = 0; d < 7; ++d) workDay(p, card, monday.addDays(d), pending);
                const std::string path =
                    cardFolder + "/" + cardFileName(monday, monday.addDays(6), s_.dates);
                writer.write(path, std::move(card.card()));
                // Counts cards handed to the writer; when a write fails, the count still includes
                // the failed card.
                ++res.cards;
            }
            // Runs after all of the person's weeks, so the status reflects the newest punch
            // placed.
            setStatus(p);
        }
        // The flush runs only after every write has succeeded.
        if (const auto [err, path] = writer.finish(); err != 0) return fail(res, err, path);
        if (const int err = syncFileSystem(folder_.root()); err != 0) return fail(res, err, folder_.root());

        SilentPrompter silent;
        EmployeeStore store(folder_, silent);
        // Slots are indexed by the 1-based person slot.
        for (const Person& p : people) store.slots[static_cast<size_t>(p.slot)] = p.rec;
        if (const int err = store.SaveEmployeeFile()) return fail(res, err, folder_.path(names::EmployeeFile));
        res.employees = static_cast<int>(people.size());
        // Who is in now has the clock-in stamp the clock would have written,
        // so that the automatic clock-out closes the shift; taken from the
        // cards as a station's start takes it.
        (void)reconcileClockInStamps(folder_, store, now_, s_);

        // Drawn after all the cards, so the password also depends on how many draws the weeks
        // used.
        res.masterPassword = password();
        SecurityRecord sec;
        sec.MasterPassword = hashMasterPassword(res.masterPassword);
        sec.AllowManagement = -1;
        sec.RequireMgmtPassword = -1;
        if (const int err = writeHostSecurity(folder_, sec)) return fail(res, err, folder_.path(names::Security));

        ProgramDefaults defaults;
        defaults.companyName = "Quorvel Demo Company";
        if (const int err = writeProgramDefaults(folder_, defaults))
            return fail(res, err, folder_.path(names::ProgramDefaults));
        return res;
    }

private:
    const ProgramFolder& folder_;
    const DemoOptions& o_;
    DateTime now_;
    const Settings& s_;
    Rng rng_;
    Date thisMonday_, firstMonday_;

    static DemoResult& fail(DemoResult& res, int err, const std::string& path) {
        res.error = err;
        res.failedPath = path;
        return res;
    }

    std::string password() {
        static constexpr char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        std::string pw;
        // sizeof counts the terminating null, so -2 is the index of the last real character.
        for (int i = 0; i < 8; ++i) pw += kChars[rng_.range(0, static_cast<int>(sizeof kChars) - 2)];
        return pw;
    }

    // Punches up to now go on the card; later ones are still to come.
    void place(Person& p, WeekCard& card, Shift& shift) {
        // Set only once, from the first punch of the first call.
        if (!shift.start) shift.start = shift.punches.front().at.date;
        const Date startDay = *shift.start;
        std::vector<Punch> rest;
        for (const Punch& pu : shift.punches) {
            // Punches after now stop the loop; those and all later ones are dropped, not kept. A
            // shift running at now therefore ends at its last past punch, leaving the person
            // clocked in.
            if (now_ < pu.at) break;
            // Past punches on later dates than this card covers are kept for the next week's card.
            if (!card.covers(pu.at.date)) {
                rest.push_back(pu);
                continue;
            }
            // The carry mark goes on a punch dated after the shift's first day, such as a night
            // shift's 6:00 am out.
            card.punch(p, shift.record, pu.at, pu.in, startDay < pu.at.date, pu.brk, pu.mark);
        }
        shift.punches = std::move(rest);
    }

    void workDay(Person& p, WeekCard& card, const Date& day, std::vector<Shift>& pending) {
        // Days after today get no shifts and no draws; today's later punches are cut off by
        // place().
        if (now_.date < day) return;
        const int d = card.dayOf(day);
        const int wd = day.weekday();  // 1 Sunday .. 7 Saturday
        const bool weekday = wd >= 2 && wd <= 6;
        // Holidays get no work; eligible people get an 8-hour PHT entry instead.
        if (holiday(day)) {
            if (p.rec.HolidayPayEligible == 1) card.compensation(d, "PHT", 8 * 60);
            return;
        }

        std::vector<Shift> shifts;
        switch (p.shape) {
            case Shape::Office: {
                if (!weekday) {
                    if (wd == 7 && rng_.chance(0.08)) {  // a Saturday morning: weekly overtime
                        Shift s;
                        s.punches = {{at(day, 8 * 60), true}, {at(day, 12 * 60), false}};
                        shifts.push_back(s);
                    }
                    break;
                }
                if (leaveDay(card, d, day)) break;
                const bool late = rng_.chance(0.15);
                Shift s = dayShift(rng_, p, day, 8 * 60, late ? 18 * 60 : 16 * 60 + 30, 0);
                // Uses punches[4], the return from lunch: back at 12:30 gives an automatic
                // clock-out at 22:30.
                if (p.forgetsClockOut && rng_.chance(0.01)) {
                    // Forgot to clock out: the automatic clock-out closed the shift.
                    s.punches.back().at = s.punches[4].at.addSeconds(10 * 3600);
                    s.punches.back().mark = EditMark::AutoClockOut;
                } else if (rng_.chance(0.02)) {
                    s.punches.back().mark = EditMark::Management;
                    card.note(0, day, "Forgot to clock out", "Corrected by management");
                }
                shifts.push_back(s);
                break;
            }
            case Shape::LongDays: {
                // Weekdays 2 to 5 are Monday to Thursday.
                if (wd < 2 || wd > 5) break;  // Monday to Thursday
                if (leaveDay(card, d, day)) break;
                if (rng_.chance(0.04)) {
                    card.compensation(d, "PCT", 2 * 60);  // leaves early on comp time
                    shifts.push_back(dayShift(rng_, p, day, 6 * 60, 14 * 60 + 30, 0));
                    break;
                }
                shifts.push_back(dayShift(rng_, p, day, 6 * 60, 16 * 60 + 30, 0));
                break;
            }
            case Shape::Night: {
                // Nights start Sunday to Thursday, sometimes Friday too.
                if (!(wd <= 5 || (wd == 6 && rng_.chance(0.2)))) break;
                if (rng_.chance(0.03)) {
                    card.compensation(d, "PSL", 8 * 60);
                    break;
                }
                // All times count from this day's midnight: 22:00 in, a break near 2:00, back 30
                // minutes later, and out near 6:00 the next morning.
                const int in = 22 * 60 + rng_.range(-8, 5);
                const int brk = 26 * 60 + rng_.range(0, 10);
                const int out = 30 * 60 + rng_.range(-5, 10);
                Shift s;
                const EditMark first = rng_.chance(0.02) ? EditMark::Employee : EditMark::None;
                s.punches = {{at(day, in), true, false, first},
                             {at(day, brk), false, true},
                             {at(day, brk + 30), true, true},
                             {at(day, out), false}};
                shifts.push_back(s);
                break;
            }
            case Shape::Weekend: {
                if (!(wd == 1 || wd >= 6)) break;  // Friday to Sunday
                const bool dbl = wd == 7 && rng_.chance(0.25);
                Shift s = dayShift(rng_, p, day, dbl ? 10 * 60 : 15 * 60, 23 * 60, 0);
                // An evening shift has its break and supper in the evening.
                if (!dbl) {
                    const int in = 16 * 60 + rng_.range(-6, 6);
                    s.punches = {{at(day, in), true},
                                 {at(day, 19 * 60 + rng_.range(0, 5)), false, true},
                                 {at(day, 19 * 60 + 15 + rng_.range(0, 5)), true, true},
                                 {at(day, 23 * 60 + rng_.range(-10, 10)), false}};
                }
                shifts.push_back(s);
                // Tips in cents: $20 to $90 a day, or up to $160 on a double.
                card.tips(d, rng_.range(2000, dbl ? 16000 : 9000));
                break;
            }
            case Shape::Driver: {
                // wd 3 and 5 are Tuesday and Thursday, which go on record 1, the Deliveries
                // project.
                const int record = (wd == 3 || wd == 5) ? 1 : 0;  // Tuesdays and Thursdays on deliveries
                if (!weekday) {
                    if (wd == 7 && rng_.chance(0.15)) {
                        Shift s;
                        s.record = 1;
                        s.punches = {{at(day, 7 * 60), true}, {at(day, 11 * 60 + 30), false}};
                        shifts.push_back(s);
                        card.miles(1, d, rng_.range(20, 90), "Saturday route");
                    }
                    break;
                }
                if (leaveDay(card, d, day)) break;
                shifts.push_back(dayShift(rng_, p, day, 7 * 60, 15 * 60 + 30, record));
                // The note's draw first, then the miles (see the SSN above).
                const std::string note = record == 1 ? "Route " + std::to_string(rng_.range(1, 6)) : "";
                card.miles(record, d, rng_.range(15, 160), note);
                break;
            }
        }
        // Whatever place() leaves, past punches dated after this card's Sunday, waits in pending
        // for the next card.
        for (Shift& s : shifts) {
            place(p, card, s);
            if (!s.punches.empty()) pending.push_back(std::move(s));
        }
    }

    // Now and then a day of paid leave instead of work; true when taken.
    bool leaveDay(WeekCard& card, int d, const Date& day) {
        // Out of 1000: 25 PVT, 15 PSL, 5 PPT, 3 SL; the remaining 952 are working days.
        const int roll = rng_.range(0, 999);
        if (roll < 25) {
            card.compensation(d, "PVT", 8 * 60);
        } else if (roll < 40) {
            card.compensation(d, "PSL", 8 * 60);
            card.note(0, day, "Sick", "");
        } else if (roll < 45) {
            card.compensation(d, "PPT", 8 * 60);
        } else if (roll < 48) {
            card.compensation(d, "SL", 8 * 60);
        } else {
            return false;
        }
        return true;
    }

    void setStatus(Person& p) {
        // A person with no punch up to now keeps the status fields makePerson left.
        if (!p.lastAt) return;
        EmployeeRecord& r = p.rec;
        r.StatusCode = p.lastIn ? "IN" : "OUT";
        r.StatusTime = lower(formatDateTime(*p.lastAt, s_.timeDisplayFormat()));
        r.StatusDate = formatDate(p.lastAt->date, s_.dates.card);
        r.StatusText = p.lastProject;
    }
};

}  // namespace

DemoResult makeDemo(const ProgramFolder& folder, const DemoOptions& options, const Clock& clock,
                    const Settings& settings) {
    // The root must exist before run() creates each card folder under it.
    createFolder(folder.root());
    return DemoBuilder(folder, options, clock, settings).run();
}

}  // namespace qvl::cli
