/*
 * Reads qvl's command line and runs one command against a program folder. run takes the global
 * options --folder and --date-order up to the first word that is not an option, builds the
 * ProgramFolder and the Settings, and hands the rest to Commands::dispatch, which picks a command
 * group and then its subcommand. Each subcommand pulls out its valueless switches by hand, parses
 * the rest with parseArgs, throws UsageError for bad usage, and passes a request to a command
 * function whose output goes to stdout, whose problem lines go to stderr and whose status becomes
 * the exit status. Every exception ends in run as one stderr line and kUsage.
 */
#include "cli/cli.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>

#include "cli/archive_cmd.h"
#include "cli/backup_cmd.h"
#include "cli/check_repair.h"
#include "cli/card_create.h"
#include "cli/card_json.h"
#include "cli/card_print_cmd.h"
#include "cli/card_settings_json.h"
#include "cli/card_status_cmd.h"
#include "cli/check.h"
#include "cli/demo.h"
#include "cli/employee_accrue.h"
#include "cli/employee_import.h"
#include "cli/employee_json.h"
#include "cli/message_cmd.h"
#include "cli/notify_cmd.h"
#include "cli/projects_cmd.h"
#include "cli/status_cmd.h"
#include "cli/timesheet_cmd.h"
#include "cli/timeclock_cmd.h"
#include "cli/transport_cmd.h"
#include "cli/totals.h"
#include "messages/smtp_transport.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/projects.h"
#include "store/prompter.h"
#include "store/text.h"
#include "version.h"

namespace qvl::cli {

namespace {

// ---- Help texts ---------------------------------------------------------

const char* const kMainHelp =
    "Usage: qvl [--folder DIR] [--date-order 1|2|3] COMMAND ...\n"
    "\n"
    "Administration of a Quorvel Basic program folder: cards and employees as\n"
    "JSON, card totals, a demo folder, and a health check.\n"
    "\n"
    "Commands:\n"
    "  card show FILE             a time card as JSON\n"
    "  card import JSON FILE      write a time card from JSON\n"
    "  card totals FILE...        card totals as JSON (--all: every card)\n"
    "  card create --start DATE   create the cards of pay periods for employees\n"
    "  card list                  the cards of employees over a date range\n"
    "  card close|reopen|delete FILE...  close, re-open or delete cards\n"
    "  card-settings show         the card creation settings as JSON\n"
    "  card-settings import JSON  write the card creation settings from JSON\n"
    "  employee list              the current employees as JSON\n"
    "  employee import JSON       write employees from JSON\n"
    "  employee accrue            update the leave balances over a period\n"
    "  projects list              the project list as JSON\n"
    "  projects add NAME          add a project name to the list\n"
    "  projects delete            delete a project by --entry N or --name NAME\n"
    "  timesheet --from D --to D  the time sheet or mileage sheet of a date range\n"
    "  demo                       fill the folder with demo employees and cards\n"
    "  check                      report damaged or inconsistent data files\n"
    "  backup create --drive DIR  back up the cards and employee files\n"
    "  backup list|check|restore|undo|delete  list, check, restore, take back\n"
    "                             a restore, or remove backups\n"
    "  transport out|list|in      carry cards to and from a storage device\n"
    "  notify test|send-now       send the test e-mail or the notification list now\n"
    "  message send|list          send a message, list a mailbox\n"
    "  bulletin post|show|suspend the management bulletin\n"
    "  alert list                 the employee alerts\n"
    "  archive --before DATE      move cards older than DATE to \"Card Archive\"\n"
    "  archive restore --from D --to D  move archived cards back to QVLCards\n"
    "  status                     who is in, out or on break, as JSON\n"
    "  export timeclock           the punches as a timeclock file for ledger/hledger\n"
    "\n"
    "Options:\n"
    "  --folder DIR        the program folder (default: the current directory);\n"
    "                      relative FILE and JSON paths are taken inside it, as\n"
    "                      if qvl were started there\n"
    "  --date-order 1|2|3  month, day or year first in card dates (default: the\n"
    "                      program's own date order on this computer)\n"
    "  --help              show help (also after any command)\n"
    "  --version           show the program version\n"
    "\n"
    "Output goes to stdout, errors to stderr. Exit status: 0 done, 1 problems\n"
    "found, 2 usage, input or write error.\n";

// Each help text is printed unchanged by help() or by a group's bare --help; the options listed in
// them are not derived from the sets given to parseArgs, so the two are kept in step by hand.
const char* const kCardHelp =
    "Usage: qvl card show FILE\n"
    "       qvl card import JSON FILE\n"
    "       qvl card totals FILE... | --all [--from DATE --to DATE] [--project N|all] [--hr-format 0|1]\n"
    "       qvl card create --start YYYY-MM-DD [--kind K] [--sets N] [--employee SLOT]... [--project NAME]...\n"
    "                       [--on-conflict skip|delete|transfer]\n"
    "       qvl card list [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--employee SLOT | --past-employee NUMBER]\n"
    "                     [--project NAME]\n"
    "       qvl card close FILE...\n"
    "       qvl card reopen FILE...\n"
    "       qvl card delete FILE...\n"
    "       qvl card print FILE... --output OUT.pdf [--results-only [--keep-blank]] [--per-page 1|2] [--no-back]\n"
    "       qvl card export FILE... --output OUT.txt [--plain]\n"
    "\n"
    "Time card files (\"QVLCards/<card folder>/<start> - <end>.Crd\").\n"
    "Run 'qvl card COMMAND --help' for each command.\n";

const char* const kCardShowHelp =
    "Usage: qvl card show FILE\n"
    "\n"
    "Prints the card as one JSON object: the header fields of record 1 at the\n"
    "top level under the card file's field names, and \"records\" with one\n"
    "object per project record (ProjectName, RecordFlag, Entries, EntryDates,\n"
    "DayMiles, DayMilesNote, CardNotes, CardNotes2). Texts are unscrambled and\n"
    "right-trimmed, numbers are JSON numbers, arrays are whole.\n"
    "Exit status 1 when the card's ProjectCount is out of range (the records\n"
    "present are shown).\n";

const char* const kCardImportHelp =
    "Usage: qvl card import JSON FILE\n"
    "\n"
    "Writes FILE from a JSON object as 'qvl card show' prints it (JSON is a\n"
    "file, or - for standard input), exactly as the program writes a card:\n"
    "scrambled, all at once, under the card's lock. ProjectCount is the number\n"
    "of \"records\". Missing keys are blank or zero and shorter arrays are\n"
    "padded with blanks; an unknown key, a value of the wrong type or a text\n"
    "longer than its field is an error naming the key, and nothing is written.\n";

const char* const kCardPrintHelp =
    "Usage: qvl card print FILE... --output OUT.pdf [--results-only [--keep-blank]] [--per-page 1|2]\n"
    "                             [--no-back]\n"
    "\n"
    "Prints time cards into a PDF file as the print window prints them: each\n"
    "card drawn with its days, IN and OUT times and totals, all of its projects\n"
    "together, one card a page with its back below (--per-page 2: two fronts a\n"
    "page and their backs on the next page; --no-back: fronts only). With\n"
    "--results-only, the results table of each card, six cards a page; blank\n"
    "cards (no hours, no unpaid hours, no declared tips) are left out unless\n"
    "--keep-blank is given. Exit status 1 when a card cannot be read (the\n"
    "others are printed) or nothing is left to print.\n";

const char* const kCardExportHelp =
    "Usage: qvl card export FILE... --output OUT.txt [--plain]\n"
    "\n"
    "Writes the cards' export text as the print window exports it:\n"
    "tab-delimited for spreadsheets, or with --plain padded with blanks for a\n"
    "text editor. Lines end with CR LF. Exit status 1 when a card cannot be\n"
    "read (the others are written).\n";

const char* const kCardTotalsHelp =
    "Usage: qvl card totals FILE... [--project N|all] [--hr-format 0|1]\n"
    "       qvl card totals --all [--from YYYY-MM-DD --to YYYY-MM-DD] [...]\n"
    "\n"
    "Prints a card's totals as the card display computes them, counting a\n"
    "shift carried into the next card of the same card folder, as JSON: \"days\"\n"
    "(date, regular, overtime, worked, adjusted, marker per card day),\n"
    "\"regular\", \"overtime\", \"overtime_a\", \"overtime_b\", \"compensation\"\n"
    "(PHT, PBT, VT, PVT, SL, PSL, PCT, PT, PPT), \"miles\", \"tips\" (text with two\n"
    "decimals) and \"rate_adjust1\". Durations are whole minutes.\n"
    "\n"
    "  --project N|all   the project record (1 = the first, default) or the\n"
    "                    all-projects view\n"
    "  --hr-format 0|1   hours and minutes, or decimal hours (default: this\n"
    "                    computer's HrFormat setting)\n"
    "\n"
    "With several FILEs, or --all (every card of every card folder, each\n"
    "folder's cards in date order), prints one JSON array of those objects,\n"
    "each with its \"path\"; a card that cannot be read is named on stderr and\n"
    "the exit status is 1. --from and --to (both, with --all) keep the cards\n"
    "that meet those days and count only what lies within them.\n";

const char* const kCardListHelp =
    "Usage: qvl card list [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
    "                     [--employee SLOT | --past-employee NUMBER] [--project NAME]\n"
    "\n"
    "Prints, as the manager panel's \"Show Cards\" lists them (by employee, then\n"
    "by date), the cards that cover a day of the range, as a JSON array: each\n"
    "with \"employee\" (the display name), \"slot\" (or \"number\" for a past\n"
    "employee), \"path\" (inside the folder), \"first\" and \"last\" (YYYY-MM-DD),\n"
    "\"closed\" and \"projects\" (the names of its project records).\n"
    "\n"
    "  --from, --to           the date range (default: today)\n"
    "  --employee SLOT        one current employee (default: all of them)\n"
    "  --past-employee NUMBER the past employee with that employee number\n"
    "  --project NAME         only cards with a record of that project or\n"
    "                         department (letter case ignored)\n"
    "\n"
    "Like the panel, it removes from the card folders it reads the lock files\n"
    "no station holds (\"*.bak\") and the card files of 1,499 bytes or less\n"
    "(too short to be a card), unless a station holds them.\n";

const char* const kCardStatusHelp =
    "Usage: qvl card close FILE...\n"
    "       qvl card reopen FILE...\n"
    "       qvl card delete FILE...\n"
    "\n"
    "Closes, re-opens or deletes each card as the manager panel's \"Change\n"
    "Status\" does. Closing marks the card closed and renames it to its closed\n"
    "name (\"<start> - <end>          Closed        <date> <time>.Crd\"); re-opening\n"
    "undoes both; the rest of the file keeps every byte. close and reopen print\n"
    "each card's path afterwards. A card in use at a station, a card that cannot\n"
    "be re-opened because an open card of the same employee shares a date with\n"
    "it, or a missing file is named on stderr and left as it is, the other cards\n"
    "are still handled, and the exit status is 1.\n";

const char* const kCardSettingsHelp =
    "Usage: qvl card-settings show\n"
    "       qvl card-settings import JSON\n"
    "\n"
    "The card creation settings \"NCards.TXT\": pay period kind, clock rounding,\n"
    "breaks, shift adjustment and the holiday list.\n"
    "Run 'qvl card-settings COMMAND --help' for each command.\n";

const char* const kCardSettingsShowHelp =
    "Usage: qvl card-settings show\n"
    "\n"
    "Prints the card creation settings as one JSON object, as the program reads\n"
    "them (the defaults when the file is missing): kind, rounding, fraction,\n"
    "paidBreaks, breakAllowance, carryOver, shiftAdjust, shiftAdjustAmount,\n"
    "period1Begins, period2Begins, monthBegins, shiftThreshold, shiftDirection,\n"
    "autoCreateMissing, and \"holidays\": the 19 holiday entries, each with\n"
    "\"name\", \"text\" (\"01/01  -  8 Hrs.\"), \"checked\" (1 credited) and\n"
    "\"exempt\" (seven values, Sunday first: 5 not credited on that weekday,\n"
    "0 credited).\n";

const char* const kCardSettingsImportHelp =
    "Usage: qvl card-settings import JSON\n"
    "\n"
    "Writes the card creation settings from a JSON object as 'qvl card-settings\n"
    "show' prints it (JSON is a file, or - for standard input). What the object\n"
    "does not name (a key, a later holiday entry, a later weekday of \"exempt\")\n"
    "keeps the value the file has, or its default; bytes of the file that no\n"
    "field names are kept. An unknown key, a value of the wrong type or out of\n"
    "its range, a text longer than its field or a holiday text the program\n"
    "cannot read is an error naming the key, and nothing is written.\n";

const char* const kCardCreateHelp =
    "Usage: qvl card create --start YYYY-MM-DD [--kind K] [--sets N] [--employee SLOT]...\n"
    "                       [--project NAME]... [--on-conflict skip|delete|transfer]\n"
    "\n"
    "Creates the time cards of N pay periods from the start date for the\n"
    "employees, as the card creation window does: each card stamped with the\n"
    "clock rounding, breaks, carry-over and shift adjustment of \"NCards.TXT\",\n"
    "the employee's pay data, and the paid holidays checked there (floating\n"
    "holidays taken in the current year).\n"
    "\n"
    "  --kind K          1week, 2week, bimonthly, monthly, 1day .. 6day\n"
    "                    (default: the kind of \"NCards.TXT\"); bimonthly and\n"
    "                    monthly start on the begin days set there\n"
    "  --sets N          weeks, two-week periods, months or cards (default 1,\n"
    "                    at most 26, 13, 6, 6, 180, 90, 60, 45, 35, 30 by kind)\n"
    "  --employee SLOT   an employee by slot; repeat for more (default: every\n"
    "                    employee in use and not hidden)\n"
    "  --project NAME    a project record of each card; repeat for up to 10\n"
    "                    (default: \"General Purpose\")\n"
    "  --on-conflict A   what to do with an employee's existing cards that hold\n"
    "                    dates of a new card: skip the new card (default),\n"
    "                    delete them, or transfer their times on those dates\n"
    "                    into the new card (the other days stay as \".crd\" cards)\n"
    "\n"
    "Prints {\"created\": [...], \"skipped\": [...], \"deleted\": [...],\n"
    "\"pieces\": [...]} with paths inside the folder. Exit status 1 when an\n"
    "existing card with common dates is in use at a station (named on stderr;\n"
    "its new card is skipped), 2 when the request is refused (nothing is\n"
    "created) or a card cannot be written.\n";

const char* const kEmployeeHelp =
    "Usage: qvl employee list\n"
    "       qvl employee import JSON\n"
    "       qvl employee accrue (--employee SLOT | --all) --from YYYY-MM-DD --to YYYY-MM-DD [--overtime]\n"
    "\n"
    "The employee file \"QVLEmployeeV6.dat\".\n"
    "Run 'qvl employee COMMAND --help' for each command.\n";

const char* const kEmployeeListHelp =
    "Usage: qvl employee list\n"
    "\n"
    "Prints a JSON array of the employees in use: \"slot\" and every field of\n"
    "the employee record by its name, texts plain.\n";

const char* const kEmployeeImportHelp =
    "Usage: qvl employee import JSON\n"
    "\n"
    "Reads a JSON array of objects as 'qvl employee list' prints them (JSON is\n"
    "a file, or - for standard input). Each object replaces the record of its\n"
    "\"slot\", coded as the file requires, and \"ERecs.dat\" follows. Missing\n"
    "keys are blank or zero; an unknown key, a value of the wrong type, a text\n"
    "longer than its field, or an employee in use outside slots 1 to 20 is an\n"
    "error naming the key, and nothing is written.\n";

const char* const kEmployeeAccrueHelp =
    "Usage: qvl employee accrue (--employee SLOT | --all) --from YYYY-MM-DD --to YYYY-MM-DD [--overtime]\n"
    "\n"
    "Updates the leave balances as the employee window's \"Update\" does: for\n"
    "each employee, the hours worked on the cards of the period (both days\n"
    "included; days of a card outside it do not count), the leave each\n"
    "formula earns over them, the sick, vacation, personal and comp time used\n"
    "there, and the balances. Each employee's record is saved in its own slot;\n"
    "the period and today's date are stored with it.\n"
    "\n"
    "  --employee SLOT  one employee by slot\n"
    "  --all            every employee in use, in slot order\n"
    "  --overtime       count overtime hours as worked (default: regular only)\n"
    "\n"
    "Prints a JSON array, one object per employee: \"slot\", \"name\",\n"
    "\"sick\", \"vacation\" and \"personal\" ({\"earned\", \"used\", \"other\",\n"
    "\"balance\", \"paid\"}) and \"comp\" ({\"earned\", \"used\", \"balance\",\n"
    "\"adjustment\"}), all in minutes. \"used\" counts the entries of the kind's\n"
    "own setting (paid or unpaid), \"other\" those of the other one. Exit\n"
    "status 2 for a slot not in use or a record that cannot be written.\n";

const char* const kProjectsHelp =
    "Usage: qvl projects list\n"
    "       qvl projects add NAME\n"
    "       qvl projects delete --entry N | --name NAME\n"
    "\n"
    "The project list \"Tasks.rsc\": up to 100 project names, each in an entry\n"
    "numbered 1 to 100, that cards book time to.\n"
    "\n"
    "  list     prints the names as a JSON array of {\"entry\": n, \"name\": text}\n"
    "           in entry order\n"
    "  add      puts NAME (at most 20 characters) in the lowest free entry and\n"
    "           prints its number; exit status 1 when the list is full, 2 when\n"
    "           the name is blank, too long or holds a character the list\n"
    "           cannot store (nothing is cut)\n"
    "  delete   frees entry N, or every entry holding NAME (letter case\n"
    "           respected), and prints each entry deleted; exit status 1 when\n"
    "           no such project is listed\n";
const char* const kTimesheetHelp =
    "Usage: qvl timesheet --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "                     [--employee SLOT | --past-employee NUMBER | --past-employees]\n"
    "                     [--project NAME] [--basis sun|mon|tue|wed|thu|fri|sat [--override HOURS]]\n"
    "                     [--mileage [--by-project]] [--no-earnings] [--no-empty] [--projects]\n"
    "                     [--details] [--format json|listing|condensed|export|condensed-export|pdf|condensed-pdf]\n"
    "                     [--output FILE]\n"
    "\n"
    "Makes the time sheet (or with --mileage the mileage sheet) of every card\n"
    "that covers a day of the range, as the \"Time Sheet\" window does: hours\n"
    "split into regular, overtime A and overtime B over all projects of a day\n"
    "and the week, priced with each card's rates, with comp time earned,\n"
    "leave, tips and miles, one section per employee and the totals.\n"
    "\n"
    "  --employee SLOT         one current employee (default: all of them)\n"
    "  --past-employee NUMBER  the past employee with that employee number\n"
    "  --past-employees        every past employee\n"
    "  --project NAME          only that project's record of each card; cards\n"
    "                          without it are left out (letter case ignored)\n"
    "  --basis DAY             weekly overtime on weeks that begin on DAY; the\n"
    "                          days of the first week before --from count toward\n"
    "                          its threshold. DAY may not be later in the week\n"
    "                          than the --from day; the --from day itself means\n"
    "                          card by card\n"
    "  --override HOURS        with --basis: the weekly threshold for every card,\n"
    "                          20 to 300 (19: none, the cards' own)\n"
    "  --no-earnings           amounts shown as \"- - - - - - -\" in the lines\n"
    "  --no-empty              leave out employees without hours or leave\n"
    "  --projects, --details   hours per project; lines whose values are zero\n"
    "  --by-project            mileage sheet: miles per project\n"
    "\n"
    "Formats: json (default): {\"from\", \"to\", \"employees\": [{\"name\", \"number\",\n"
    "\"regular\", \"overtime_a\", \"overtime_b\", \"comp_a\", \"comp_b\", \"leave\": {code:\n"
    "minutes}, \"wages\": {\"regular\", \"overtime_a\", \"overtime_b\", \"leave\": {code:\n"
    "amount}}, \"tips\", \"miles\", \"mileage_fee\", \"projects\": {name: minutes or\n"
    "miles}}], \"totals\": {the same without name and number}}; hours in whole\n"
    "minutes, amounts as numbers with two decimals. listing / condensed: the\n"
    "full or condensed lines, tabs kept, one per line. export /\n"
    "condensed-export: the text the window's \"Export Sheet\" writes (CR LF\n"
    "lines). pdf / condensed-pdf: the printed pages of the full or condensed\n"
    "listing as a PDF file at --output (needs the program built with its\n"
    "windows). --output writes the sheet to FILE instead of stdout.\n"
    "\n"
    "Exit status 0 when the sheet is complete (an empty sheet too, with \"No\n"
    "data found for the selected date range.\" on stderr); 1 when a card could\n"
    "not be read (it is named on stderr and left out); 2 for a usage error,\n"
    "the weekly basis refusal among them.\n";

const char* const kDemoHelp =
    "Usage: qvl demo [--employees N] [--weeks W] [--seed S]\n"
    "\n"
    "Fills an empty program folder with demo data: security settings with\n"
    "management allowed (the master password is printed), employees with\n"
    "PINs, rates, overtime rules, departments and leave formulas, and for each\n"
    "of them weekly cards of the last W weeks up to the current week, punched\n"
    "with breaks, night shifts carried over midnight and into the next card,\n"
    "overtime, paid leave, holidays, tips and miles.\n"
    "\n"
    "  --employees N   1 to 20 employees (default 8)\n"
    "  --weeks W       1 to 2600 weekly cards per employee (default 4)\n"
    "  --seed S        the same seed on the same day gives the same folder\n"
    "                  (default 1)\n"
    "\n"
    "The folder is created when missing; one that already holds employees or\n"
    "cards is refused.\n";

const char* const kNotifyHelp =
    "Usage: qvl notify test\n"
    "       qvl notify send-now\n"
    "\n"
    "E-mail notifications with the stored notification settings\n"
    "(QVLSMTPAddresses.inf). The SMTP password is kept sealed for the computer\n"
    "and user that entered it, so these work where it was entered.\n"
    "\n"
    "  test      sends the test message; the settings file is only read\n"
    "  send-now  sends the notification list (or the no-activity message) at\n"
    "            once and takes the sent lines off the list; a failed send\n"
    "            keeps the list\n"
    "\n"
    "Exit status 1 with the server's error on stderr when sending fails.\n"
    "QVL_EXTRA_CA_FILE may name a PEM file of further trusted certificates.\n";

const char* const kBackupHelp =
    "Usage: qvl backup create --drive DIR [--cards | --employees]\n"
    "       qvl backup list [--drive DIR]\n"
    "       qvl backup check BACKUP\n"
    "       qvl backup restore BACKUP [--cards | --employees]\n"
    "       qvl backup undo [UNDO]\n"
    "       qvl backup delete BACKUP\n"
    "\n"
    "Backups of the program folder's data: the time card files of every card\n"
    "folder and the two employee files, each backup a folder named by its\n"
    "moment (\"03-07-25  09.05.03 PM\") inside DIR/QVL Backup. BACKUP is such a\n"
    "folder's path. --cards takes only the cards, --employees only the\n"
    "employee files; both by default.\n"
    "\n"
    "  create   makes a backup and prints its folder; status 2 when it could\n"
    "           not be made (nothing is left behind)\n"
    "  list     prints the backups of DIR, one a line, oldest name first;\n"
    "           without --drive, the undo folders of the program folder's\n"
    "           restores (\"QVL Restore Undo\"), oldest first\n"
    "  check    names each damaged file and why (a card or employee file that\n"
    "           fails the checks of qvl check, a link); status 1 then\n"
    "  restore  copies the backup into the program folder, replacing files of\n"
    "           the same name and keeping the others; card folders whose name\n"
    "           begins with \"Archive\" are not restored. A damaged backup is\n"
    "           refused (status 2, nothing written); a card open at a station\n"
    "           is left alone and named (status 1, the rest restored). The\n"
    "           files it replaces are kept first in a new undo folder, whose\n"
    "           path it prints; the newest three undo folders are kept\n"
    "  undo     takes back the restore of the undo folder UNDO (its name, as\n"
    "           list prints it last; the newest when none is given): puts back\n"
    "           the files it replaced and removes the files it added. An undo\n"
    "           is a restore too, with an undo folder of its own\n"
    "  delete   removes a backup folder with all it holds\n";

const char* const kCheckHelp =
    "Usage: qvl check [--repair]\n"
    "\n"
    "Reads every data file of the folder and prints one line per problem: a\n"
    "record file of the wrong length, a card that cannot be read or whose\n"
    "texts do not decode to printable text, a ProjectCount out of range, a\n"
    "card file name that does not parse or does not match the card's days,\n"
    "two cards of one employee that cover the same dates, a card whose closed\n"
    "flag and name disagree, a lock file with no card, an employee slot whose\n"
    "ERecs.dat flag disagrees with the employee file, a status or clock-in\n"
    "stamp behind today's card, two employees sharing a card folder, a folder\n"
    "that is a link, a file the current user cannot read, a folder where no\n"
    "file lock works. Then it names the file lock that works in the folder\n"
    "(\"file locks: ...\"), and the last line counts the files checked.\n"
    "Changes nothing. Exit status 1 when a problem was found, 0 when clean.\n"
    "\n"
    "--repair first puts right, with a line \"repaired: ...\" for each, what\n"
    "needs no person's choice: temporary and lock files left behind, index\n"
    "flags, clock-in stamps and statuses behind their cards, a close or\n"
    "re-open left half done, and the closed copy an interrupted close left\n"
    "beside its open card. Then it checks and names what is left for a\n"
    "person. Exit status 0 when nothing is left, 1 when something needs a\n"
    "person, 2 when a repair could not be made.\n";

// ---- Arguments ----------------------------------------------------------

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments of one command: its options (each given once, with a value)
// and its positional arguments.
struct Parsed {
    // One value per name; a second use of a name that is not repeatable is a usage error.
    std::map<std::string, std::string> options;
    // Names from `repeatable`: every use appends, so "--employee 3 --employee=5" gives {"3", "5"}.
    std::map<std::string, std::vector<std::string>> lists;  // options that may be repeated, in order
    // Every word that does not start with "--" (or is exactly "--"), in the order given.
    std::vector<std::string> positional;
    // Each command checks this right after parsing, before its own positional and option checks,
    // so --help shows help even with arguments missing; an unknown option still throws inside
    // parseArgs first.
    bool help = false;
};

// Every word starting with "--" takes a value, either after '=' or as the next word, so switches
// without a value must be removed from `args` before the call. The next word is taken even when it
// starts with "--": "--from --to" gives --from the value "--to".
Parsed parseArgs(const std::vector<std::string>& args, size_t from, const std::set<std::string>& known,
                 const std::set<std::string>& repeatable = {}) {
    Parsed p;
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            p.help = true;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a.substr(2), value;
            const size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
            } else {
                // Checked before the next word is taken, so "--bogus x" is refused as --bogus
                // instead of swallowing x.
                if (!known.count(name) && !repeatable.count(name)) throw UsageError("unknown option --" + name);
                if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
                value = args[++i];
            }
            // Repeats the check for the "--name=value" form, whose name is only known after the
            // split.
            if (!known.count(name) && !repeatable.count(name)) throw UsageError("unknown option --" + name);
            if (repeatable.count(name)) {
                p.lists[name].push_back(value);
                continue;
            }
            // A repeated one-value option is refused instead of keeping the last value.
            if (p.options.count(name)) throw UsageError("--" + name + " is given twice");
            p.options[name] = value;
        } else {
            p.positional.push_back(a);
        }
    }
    return p;
}

// An absent option returns `fallback` unchecked, so the fallback may lie outside [lo, hi]. A
// present value must parse and lie within the bounds: "--sets 1000" against 1..999 throws "--sets
// must be a whole number from 1 to 999".
long long numberOption(const Parsed& p, const std::string& name, long long fallback, long long lo, long long hi) {
    const auto it = p.options.find(name);
    if (it == p.options.end()) return fallback;
    const auto v = parseInt(it->second);
    if (!v || *v < lo || *v > hi)
        throw UsageError(fmt::format("--{} must be a whole number from {} to {}", name, lo, hi));
    return *v;
}

// Demands exactly `n` positional words; the message is the command's usage line.
void expectPositional(const Parsed& p, size_t n, const char* usage) {
    if (p.positional.size() != n) throw UsageError(std::string("usage: ") + usage);
}

// ---- Commands -----------------------------------------------------------

class Commands {
public:
    // Holds references only; run keeps the streams, environment, folder and settings alive for the
    // whole dispatch.
    Commands(std::ostream& out, std::ostream& err, const Environment& env, const ProgramFolder& folder,
             const Settings& settings)
        : out_(out), err_(err), env_(env), folder_(folder), settings_(settings) {}

    // `at` indexes the command word; each handler gets the index of the word after it. transport,
    // archive, export and status parse their own arguments in their own files.
    int dispatch(const std::vector<std::string>& args, size_t at) {
        if (at >= args.size()) throw UsageError("a command is missing");
        const std::string& cmd = args[at];
        if (cmd == "card") return card(args, at + 1);
        if (cmd == "card-settings") return cardSettings(args, at + 1);
        if (cmd == "employee") return employee(args, at + 1);
        if (cmd == "projects") return projects(args, at + 1);
        if (cmd == "timesheet") return timesheet(args, at + 1);
        if (cmd == "demo") return demo(args, at + 1);
        if (cmd == "check") return check(args, at + 1);
        if (cmd == "backup") return backup(args, at + 1);
        if (cmd == "notify") return notify(args, at + 1);
        if (cmd == "transport") {
            // transport receives a copy of the words after its name; none of them are parsed here.
            const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
            return report(transportCommand(rest, folder_, settings_, env_.clock.today()));
        }
        if (cmd == "message" || cmd == "bulletin" || cmd == "alert") return messaging(cmd, args, at + 1);
        if (cmd == "archive") return archiveCommand(args, at + 1, out_, err_, folder_, env_.clock.today(), settings_.dates);
        if (cmd == "export") return exportCommand(args, at + 1, out_, err_, folder_, settings_, env_.clock.today());
        if (cmd == "status") return statusCommand(args, at + 1, out_, err_, folder_, env_.clock.today(), settings_.dates);
        throw UsageError("unknown command '" + cmd + "'");
    }

private:
    std::ostream& out_;
    std::ostream& err_;
    const Environment& env_;
    const ProgramFolder& folder_;
    const Settings& settings_;

    // A path given on the command line: absolute as it stands, else inside
    // the program folder; names are matched without regard to case.
    std::string pathOf(const std::string& given) const {
        // A path starting with '/' is resolved as it stands; any other, an empty one included, is
        // appended to the folder root, so relative FILE and JSON names are inside the program
        // folder whatever the process's working directory.
        if (!given.empty() && given[0] == '/') return resolveCase(given);
        return resolveCase(folder_.root() + given);
    }

    // Every error() ends its command with kUsage, exit status 2 by the main help.
    int error(const std::string& what) {
        err_ << "qvl: " << what << "\n";
        return kUsage;
    }

    // "-" reads all of standard input; anything else is a file resolved by pathOf. On failure
    // `problem` holds the message and nullopt is returned; nothing is thrown.
    std::optional<Json> readJson(const std::string& given, std::string& problem) {
        std::string text;
        if (given == "-") {
            text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        } else {
            const auto bytes = readWholeFile(pathOf(given));
            if (!bytes) {
                // When the read failed without setting errno, ENOENT's text is shown so the
                // message never reads as success.
                problem = given + ": cannot read: " + std::strerror(errno ? errno : ENOENT);
                return std::nullopt;
            }
            text = *bytes;
        }
        try {
            return Json::parse(text);
        } catch (const Json::exception& e) {
            problem = given + ": not valid JSON: " + e.what();
            return std::nullopt;
        }
    }

    // Called after the argument checks, so a usage error is reported before a missing folder.
    // demo, backup list with --drive, backup check and backup delete do not call it.
    bool ensureFolder() {
        if (folderExists(folder_.root())) return true;
        error("no program folder at " + folder_.root());
        return false;
    }

    // -- card --

    int card(const std::vector<std::string>& args, size_t at) {
        // A group word with nothing after it is a usage error, while a bare --help prints the
        // group's help with kDone; the other groups follow the same pattern.
        if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
            if (at >= args.size())
                throw UsageError("card: a command is missing (show, import, totals, create, list, close, reopen, delete)");
            out_ << kCardHelp;
            return kDone;
        }
        const std::string& sub = args[at];
        if (sub == "show") return cardShow(args, at + 1);
        if (sub == "import") return cardImport(args, at + 1);
        if (sub == "totals") return cardTotals(args, at + 1);
        if (sub == "create") return cardCreate(args, at + 1);
        if (sub == "list") return cardList(args, at + 1);
        if (sub == "close") return cardStatus(args, at + 1, CardStatusAction::Close);
        if (sub == "reopen") return cardStatus(args, at + 1, CardStatusAction::Reopen);
        if (sub == "delete") return cardStatus(args, at + 1, CardStatusAction::Delete);
        // Both words go to cardPrint; the flag picks the export branch.
        if (sub == "print" || sub == "export") return cardPrint(args, at + 1, sub == "export");
        throw UsageError("card: unknown command '" + sub + "'");
    }

    // A card that cannot be read at all is error(), kUsage. A card read with an out-of-range
    // ProjectCount still comes back with its records, so it is printed and the exit status is
    // kProblems.
    int cardShow(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kCardShowHelp);
        expectPositional(p, 1, "qvl card show FILE");
        if (!ensureFolder()) return kUsage;
        const std::string& file = p.positional[0];
        const CardReadResult r = readCard(pathOf(file));
        if (!r.card) return error(cardReadProblem(file, r));
        out_ << cardToJson(*r.card).dump(2) << "\n";
        if (r.error == CardReadError::BadProjectCount) {
            err_ << "qvl: " << file << ": ProjectCount " << r.storedProjectCount << " is out of range; "
                 << r.card->projectCount() << " record(s) shown\n";
            return kProblems;
        }
        return kDone;
    }

    // Every check that can refuse the import (the JSON, its conversion, the lock) runs before the
    // write, so a refusal leaves the card file as it was.
    int cardImport(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kCardImportHelp);
        expectPositional(p, 2, "qvl card import JSON FILE");
        if (!ensureFolder()) return kUsage;
        std::string problem;
        const auto json = readJson(p.positional[0], problem);
        if (!json) return error(problem);
        Card card;
        try {
            card = cardFromJson(*json);
        } catch (const InputError& e) {
            return error(p.positional[0] + ": " + (e.key().empty() ? "" : e.key() + " ") + e.what());
        }
        const std::string& file = p.positional[1];
        const std::string path = pathOf(file);
        const size_t slash = path.find_last_of('/');
        // The test slash > 0 skips a file at the root ("/x.Crd"), which has no parent folder to
        // make. createFolder's result is not checked; a failure surfaces at the lock or the write.
        if (slash != std::string::npos && slash > 0) createFolder(path.substr(0, slash));
        // A station holding the card would write its own copy over ours.
        const std::string lockPath = cardLockPath(path);
        // Recorded so that a lock file made by this import is deleted afterwards, while one that
        // existed before is left in place.
        const bool hadLockFile = fileExists(lockPath);
        CardLockError why = CardLockError::None;
        auto lock = CardLock::acquire(path, &why);
        // The reason is tested before errno, so a folder where no file lock works gets its own
        // message.
        if (why == CardLockError::NoLocks) return error(file + ": " + lock_text::NoLocksLine + "; nothing written");
        // EWOULDBLOCK means another holder has the lock, which the message reads as a station
        // using the card.
        if (!lock && errno == EWOULDBLOCK) return error(file + ": the card is in use at a station; nothing written");
        if (!lock) return error(file + ": cannot create its lock file: " + std::strerror(errno) + "; nothing written");
        const int err = writeCard(path, card);
        // The lock is released and its own lock file removed before the write error is reported,
        // so a failed write leaves no lock behind.
        lock->release();
        if (!hadLockFile) deleteStaleLock(lockPath);
        if (err != 0) return error(file + ": cannot write: " + std::strerror(err));
        return kDone;
    }

    // `args` is a copy because --all, which takes no value, is erased before parseArgs sees it; a
    // second --all then reaches parseArgs as an option and is refused as unknown.
    int cardTotals(std::vector<std::string> args, size_t at) {
        const auto flag = std::find(args.begin() + static_cast<std::ptrdiff_t>(at), args.end(), "--all");
        const bool all = flag != args.end();
        if (all) args.erase(flag);
        const Parsed p = parseArgs(args, at, {"project", "hr-format", "from", "to"});
        if (p.help) return help(kCardTotalsHelp);
        // Exactly one of the two forms: --all with files, or neither, is a usage error.
        if (all ? !p.positional.empty() : p.positional.empty())
            throw UsageError("qvl card totals FILE... | --all [--from YYYY-MM-DD --to YYYY-MM-DD]");
        if (!ensureFolder()) return kUsage;
        TotalsRequest o;
        // The default comes from this computer's HrFormat setting and is not range-checked; a
        // given value must be 0 or 1.
        o.hrFormat = static_cast<int>(numberOption(p, "hr-format", settings_.hrFormat, 0, 1));
        // "all" selects the all-projects view as project 0; any other value must be a record
        // number from 1 to kMaxProjects.
        if (const auto it = p.options.find("project"); it != p.options.end()) {
            if (it->second == "all")
                o.project = 0;
            else
                o.project = static_cast<int>(numberOption(p, "project", 1, 1, kMaxProjects));
        }
        // --from and --to come as a pair, both ISO dates with the first not after the last; --from
        // later than --to is a usage error.
        const bool from = p.options.count("from") != 0, to = p.options.count("to") != 0;
        if (from != to) throw UsageError("--from and --to go together");
        if (from) {
            const auto first = parseDate(p.options.at("from"), "yyyy-mm-dd");
            const auto last = parseDate(p.options.at("to"), "yyyy-mm-dd");
            if (!first || !last || *last < *first)
                throw UsageError("--from and --to take dates as YYYY-MM-DD, the first not after the last");
            o.range = DateRange{*first, *last};
        }
        // One file without --all prints a single JSON object, not an array, and any read failure
        // is error(), kUsage rather than kProblems.
        if (!all && p.positional.size() == 1) {
            const std::string& file = p.positional[0];
            const std::string path = pathOf(file);
            const CardReadResult r = readCard(path);
            if (!r.card) return error(cardReadProblem(file, r));
            // Project 0 (all projects) never exceeds the count; --project 3 on a card with 2
            // records is refused.
            if (o.project > r.card->projectCount())
                return error(fmt::format("{}: the card has {} project record(s); --project {} is not one of them",
                                         file, r.card->projectCount(), o.project));
            out_ << cardTotalsText(path, *r.card, o, settings_) << "\n";
            return kDone;
        }
        std::vector<TotalsItem> items;
        if (all) {
            // Every card of every card folder under QVLCards, narrowed to the cards meeting the
            // range when one was given.
            items = allCards(pathOf(names::Cards), names::Cards, settings_.dates, o.range);
        } else {
            // Each item keeps the name as typed besides its path, so problem lines name what the
            // user wrote.
            for (const std::string& file : p.positional) items.push_back({file, pathOf(file)});
        }
        // One JSON array, written object by object as each card is done.
        bool problems = false;
        size_t written = 0;
        // Objects are written as they come: the first opens with "[\n  ", each later one with ",\n
        // ", and the close is "\n]\n", or "[]\n" when none was written. Two objects A and B give
        // "[\n  A,\n  B\n]\n". A card that fails only sets the status to kProblems; the array is
        // still closed.
        cardTotalsOfMany(
            items, o, settings_,
            [&](const std::string& object) {
                out_ << (written++ == 0 ? "[\n  " : ",\n  ") << object;
            },
            [&](const std::string& what) {
                problems = true;
                err_ << "qvl: " << what << "\n";
            });
        out_ << (written == 0 ? "[]\n" : "\n]\n");
        return problems ? kProblems : kDone;
    }

    // Absent gives nullopt; present but not YYYY-MM-DD is a usage error. Whether both dates are
    // needed is up to the caller.
    std::optional<Date> isoDateOption(const Parsed& p, const std::string& name) {
        const auto it = p.options.find(name);
        if (it == p.options.end()) return std::nullopt;
        const auto d = parseDate(it->second, "yyyy-mm-dd");
        if (!d) throw UsageError("--" + name + " takes a date as YYYY-MM-DD");
        return d;
    }

    // --from and --to are not ordered or defaulted here; cardListCommand takes today for a missing
    // one, as CardListOptions notes.
    int cardList(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {"from", "to", "employee", "past-employee", "project"});
        if (p.help) return help(kCardListHelp);
        expectPositional(p, 0, "qvl card list [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--employee SLOT | "
                               "--past-employee NUMBER] [--project NAME]");
        // The two selectors are tested for conflict before either value is parsed.
        if (p.options.count("employee") && p.options.count("past-employee"))
            throw UsageError("--employee and --past-employee cannot go together");
        if (!ensureFolder()) return kUsage;
        CardListOptions o;
        o.from = isoDateOption(p, "from");
        o.to = isoDateOption(p, "to");
        if (p.options.count("employee"))
            o.slot = static_cast<int>(numberOption(p, "employee", 0, 1, kEmployeeSlots));
        // Any non-negative number is accepted; whether a past employee has it is left to the
        // command.
        if (p.options.count("past-employee"))
            o.pastNumber = numberOption(p, "past-employee", 0, 0, std::numeric_limits<long long>::max());
        if (const auto it = p.options.find("project"); it != p.options.end()) o.project = it->second;
        return report(cardListCommand(folder_, o, settings_, env_.clock.today()));
    }

    // -- card print / card export --

    int cardPrint(std::vector<std::string> args, size_t at, bool exporting) {
        CardPrintCmdOptions o;
        auto flag = [&](const char* name) {
            const auto it = std::find(args.begin() + static_cast<std::ptrdiff_t>(at), args.end(), name);
            if (it == args.end()) return false;
            args.erase(it);
            return true;
        };
        const bool plain = flag("--plain"), results = flag("--results-only"), keepBlank = flag("--keep-blank"),
                   noBack = flag("--no-back");
        // export knows only --output; print also knows --per-page, so --per-page on export is an
        // unknown option.
        const Parsed p = parseArgs(args, at, exporting ? std::set<std::string>{"output"}
                                                       : std::set<std::string>{"output", "per-page"});
        if (p.help) return help(exporting ? kCardExportHelp : kCardPrintHelp);
        if (p.positional.empty() || !p.options.count("output"))
            throw UsageError(exporting ? "usage: qvl card export FILE... --output OUT.txt [--plain]"
                                       : "usage: qvl card print FILE... --output OUT.pdf [--results-only] "
                                         "[--per-page 1|2] [--no-back]");
        // Switches of the other subcommand are refused rather than ignored.
        if (exporting && (results || keepBlank || noBack))
            throw UsageError("--results-only, --keep-blank and --no-back go with card print");
        if (!exporting && plain) throw UsageError("--plain goes with card export");
        if (keepBlank && !results) throw UsageError("--keep-blank goes with --results-only");
        // Without printers only printing is refused; export needs no windows and goes on.
        if (!exporting && !env_.printers)
            throw UsageError("card print is not available: this qvl was built without its windows, which draw "
                             "the printed pages");
        o.format = plain ? CardExportFormat::Plain : CardExportFormat::Tabs;
        o.resultsOnly = results;
        o.omitBlank = !keepBlank;
        o.back = !noBack;
        // For export "per-page" is never in the options, so the fallback 1 is used.
        o.perPage = static_cast<int>(numberOption(p, "per-page", 1, 1, 2));
        if (!ensureFolder()) return kUsage;
        std::vector<std::string> paths;
        for (const std::string& given : p.positional) paths.push_back(pathOf(given));
        const std::string& output = p.options.at("output");
        // Both commands receive resolved paths; the names as typed are not passed on.
        const CardPrintCmdResult r = exporting ? cardExportCommand(paths, o, settings_, env_.clock.today())
                                               : cardPrintCommand(paths, o, settings_, env_.clock.today());
        // Problem lines go to stderr before the output is written, and the result's status is
        // returned unless writing fails.
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        if (exporting) {
            // A failed write replaces the result's status with kUsage.
            if (const int e = writeFileAtomic(pathOf(output), r.text))
                return error(output + ": cannot write: " + std::strerror(e));
        } else if (!r.printed.pages.empty()) {
            if (const auto e = env_.printers->print(r.printed, PrintTarget{"", pathOf(output)}))
                return error(output + ": " + *e);
        }
        return r.status;
    }

    // Each file keeps its typed name beside its resolved path for the messages. The clock's full
    // moment is passed, not only today.
    int cardStatus(const std::vector<std::string>& args, size_t at, CardStatusAction action) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kCardStatusHelp);
        if (p.positional.empty()) throw UsageError("usage: qvl card close|reopen|delete FILE...");
        if (!ensureFolder()) return kUsage;
        std::vector<CardFileArg> files;
        for (const std::string& given : p.positional) files.push_back({given, pathOf(given)});
        return report(cardStatusCommand(folder_, action, files, settings_, env_.clock.now()));
    }

    // The three report overloads do the same for three result types: stdout text first, then one
    // "qvl: " line on stderr per problem, then the command's status as the exit status.
    int report(const CardCommandResult& r) {
        out_ << r.out;
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        return r.status;
    }

    // -- card-settings --

    int cardSettings(const std::vector<std::string>& args, size_t at) {
        if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
            if (at >= args.size()) throw UsageError("card-settings: a command is missing (show, import)");
            out_ << kCardSettingsHelp;
            return kDone;
        }
        const std::string& sub = args[at];
        if (sub == "show") return cardSettingsShow(args, at + 1);
        if (sub == "import") return cardSettingsImport(args, at + 1);
        throw UsageError("card-settings: unknown command '" + sub + "'");
    }

    int cardSettingsShow(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kCardSettingsShowHelp);
        expectPositional(p, 0, "qvl card-settings show");
        if (!ensureFolder()) return kUsage;
        // The JSON is built from the settings as read, defaults included when the file is missing,
        // in the date code of the current settings.
        out_ << cardSettingsToJson(readCardCreationSettings(folder_, settings_.dates.code)).dump(2) << "\n";
        return kDone;
    }

    int cardSettingsImport(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kCardSettingsImportHelp);
        expectPositional(p, 1, "qvl card-settings import JSON");
        if (!ensureFolder()) return kUsage;
        const std::string& given = p.positional[0];
        std::string problem;
        const auto json = readJson(given, problem);
        if (!json) return error(problem);
        // The current settings are read first and the JSON is laid over them, so what the object
        // does not name keeps its value; a refusal of the JSON returns before anything is written.
        CardCreationSettings s = readCardCreationSettings(folder_, settings_.dates.code);
        try {
            cardSettingsFromJson(*json, s);
        } catch (const InputError& e) {
            return error(given + ": " + (e.key().empty() ? "" : e.key() + " ") + e.what());
        }
        // A write error is reported against the settings file's own name, not against the JSON
        // given.
        if (const int err = writeCardCreationSettings(folder_, s))
            return error(std::string(names::CardCreation) + ": cannot write: " + std::strerror(err));
        return kDone;
    }

    int cardCreate(const std::vector<std::string>& args, size_t at) {
        // --employee and --project may be repeated; the rest take one value each.
        const Parsed p = parseArgs(args, at, {"start", "kind", "sets", "on-conflict"}, {"employee", "project"});
        if (p.help) return help(kCardCreateHelp);
        expectPositional(p, 0, "qvl card create --start YYYY-MM-DD [--kind K] [--sets N] [--employee SLOT]...");
        CardCreateOptions o;
        const auto start = p.options.find("start");
        if (start == p.options.end()) throw UsageError("card create needs --start YYYY-MM-DD");
        const auto date = parseDate(start->second, "yyyy-mm-dd");
        if (!date) throw UsageError("--start takes a date as YYYY-MM-DD");
        o.start = *date;
        if (const auto it = p.options.find("kind"); it != p.options.end()) {
            // An unknown kind name gives no value and is a usage error.
            o.kind = kindFromName(it->second);
            if (!o.kind) throw UsageError("--kind must be 1week, 2week, bimonthly, monthly or 1day .. 6day");
        }
        // Only 1 to 999 is checked here; the smaller maxima per kind that the help lists are left
        // to createCardsCommand.
        o.sets = static_cast<int>(numberOption(p, "sets", 1, 1, 999));
        if (const auto it = p.options.find("on-conflict"); it != p.options.end()) {
            const auto answer = conflictAnswerFromName(it->second);
            if (!answer) throw UsageError("--on-conflict must be skip, delete or transfer");
            o.onConflict = *answer;
        }
        // Each slot must parse and lie within 1..kEmployeeSlots; the same slot given twice is not
        // refused here.
        if (const auto it = p.lists.find("employee"); it != p.lists.end())
            for (const std::string& v : it->second) {
                const auto slot = parseInt(v);
                if (!slot || *slot < 1 || *slot > kEmployeeSlots)
                    throw UsageError(fmt::format("--employee takes a slot number from 1 to {}", kEmployeeSlots));
                o.slots.push_back(static_cast<int>(*slot));
            }
        if (const auto it = p.lists.find("project"); it != p.lists.end()) o.projects = it->second;
        // The folder is checked only after every option has passed.
        if (!ensureFolder()) return kUsage;
        const CardCreateResult r = createCardsCommand(folder_, o, settings_, env_.clock.today());
        // The JSON line is printed only when the command produced one; a refused request may leave
        // it empty and only problem lines follow.
        if (!r.json.empty()) out_ << r.json << "\n";
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        return r.status;
    }

    // -- employee --

    int employee(const std::vector<std::string>& args, size_t at) {
        if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
            if (at >= args.size()) throw UsageError("employee: a command is missing (list, import, accrue)");
            out_ << kEmployeeHelp;
            return kDone;
        }
        const std::string& sub = args[at];
        if (sub == "list") return employeeList(args, at + 1);
        if (sub == "import") return employeeImport(args, at + 1);
        if (sub == "accrue") return employeeAccrue(args, at + 1);
        throw UsageError("employee: unknown command '" + sub + "'");
    }

    // `args` is a copy so the valueless --all and --overtime can be erased before parseArgs; the
    // ternary picks which of the two booleans this switch sets.
    int employeeAccrue(std::vector<std::string> args, size_t at) {
        bool all = false, overtime = false;
        for (const char* flag : {"--all", "--overtime"}) {
            const auto it = std::find(args.begin() + static_cast<std::ptrdiff_t>(at), args.end(), flag);
            if (it == args.end()) continue;
            (std::string_view(flag) == "--all" ? all : overtime) = true;
            args.erase(it);
        }
        const Parsed p = parseArgs(args, at, {"employee", "from", "to"});
        if (p.help) return help(kEmployeeAccrueHelp);
        expectPositional(p, 0,
                         "qvl employee accrue (--employee SLOT | --all) --from YYYY-MM-DD --to YYYY-MM-DD [--overtime]");
        // Refused when both or neither are given: `all` must differ from whether --employee is
        // present.
        if (all == (p.options.count("employee") > 0)) throw UsageError("employee accrue takes --employee SLOT or --all");
        AccrueRequest r;
        const auto from = isoDateOption(p, "from");
        const auto to = isoDateOption(p, "to");
        // Both dates are required; their order is not checked here.
        if (!from || !to) throw UsageError("employee accrue needs --from and --to");
        r.period = {*from, *to};
        r.overtime = overtime;
        // The fallback 0 is never used: without --all, --employee is present.
        if (!all) r.slot = static_cast<int>(numberOption(p, "employee", 0, 1, kEmployeeSlots));
        if (!ensureFolder()) return kUsage;
        // The whole clock goes in, since the help says today's date is stored with each record.
        const AccrueResult res = employeeAccrueCommand(folder_, settings_, env_.clock, r);
        out_ << res.out;
        for (const std::string& line : res.problems) err_ << "qvl: " << line << "\n";
        return res.status;
    }

    int employeeList(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kEmployeeListHelp);
        expectPositional(p, 0, "qvl employee list");
        if (!ensureFolder()) return kUsage;
        Json list = Json::array();
        // Read only: listing needs no right to write the file.
        const auto bytes = readWholeFile(folder_.path(names::EmployeeFile), kEmployeeFileBytes);
        // EFBIG comes from the read being capped at kEmployeeFileBytes: a larger file is refused
        // as damaged instead of listed in part.
        if (!bytes && errno == EFBIG)
            return error(std::string(names::EmployeeFile) + ": damaged (larger than " + std::to_string(kEmployeeSlots) +
                         " employee records)");
        if (!bytes && isRefusedFileError(errno)) return error(refusedFileText(names::EmployeeFile, errno));
        // A missing file lists nothing: "[]" with kDone.
        if (bytes) {
            // Only whole records count, at most kEmployeeSlots of them: a file of two and a half
            // records yields two.
            const size_t count = std::min<size_t>(bytes->size() / kEmployeeRecordLength, kEmployeeSlots);
            for (size_t i = 0; i < count; ++i) {
                EmployeeRecord r = EmployeeRecord::fromBytes(
                    std::string_view(*bytes).substr(i * kEmployeeRecordLength, kEmployeeRecordLength));
                // Free slots are left out, so the array holds only employees in use, each with its
                // 1-based slot.
                if (!r.inUse()) continue;
                // Turns the record's texts into the plain form the help promises before the JSON
                // is made.
                codeEmployeeRecord(r, false);
                list.push_back(employeeToJson(static_cast<int>(i + 1), r));
            }
        }
        out_ << list.dump(2) << "\n";
        return kDone;
    }

    // Nothing is written until two rounds of checks pass: first each object on its own (slot given
    // twice, a current employee above kMaxCurrentEmployees), then all of them against the loaded
    // store. Error keys carry the array position, as in "[2].slot 5 is given twice".
    int employeeImport(const std::vector<std::string>& args, size_t at) {
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kEmployeeImportHelp);
        expectPositional(p, 1, "qvl employee import JSON");
        if (!ensureFolder()) return kUsage;
        const std::string& given = p.positional[0];
        std::string problem;
        const auto json = readJson(given, problem);
        if (!json) return error(problem);
        if (!json->is_array()) return error(given + ": must be a JSON array of employees");
        std::vector<ImportedEmployee> imported;
        std::set<int> seen;
        try {
            for (size_t i = 0; i < json->size(); ++i) {
                const std::string prefix = "[" + std::to_string(i) + "].";
                ImportedEmployee e = employeeFromJson((*json)[i], prefix);
                // insert's `second` is false when the slot was already seen.
                if (!seen.insert(e.slot).second)
                    throw InputError(prefix + "slot", fmt::format("{} is given twice", e.slot));
                // Only a record in use is held to the lower slots; a free record may go to any
                // slot the JSON names.
                if (e.record.inUse() && e.slot > kMaxCurrentEmployees)
                    throw InputError(prefix + "slot", fmt::format("{}: only slots 1 to {} may hold a current employee",
                                                                  e.slot, kMaxCurrentEmployees));
                imported.push_back(std::move(e));
            }
        } catch (const InputError& e) {
            return error(given + ": " + e.key() + " " + e.what());
        }

        // The ScriptedPrompter records the prompts the load would show; any recorded prompt stops
        // the import as a file that cannot be opened for writing.
        ScriptedPrompter prompter;
        EmployeeStore store(folder_, prompter);
        store.LoadEmployeeList(LoadMode::Full);
        // A refusal from the load (a link or a non-regular file) is reported before the prompt
        // test.
        if (store.refusal()) return error(refusedFileText(names::EmployeeFile, store.refusal()));
        if (!prompter.shown.empty()) return error(std::string(names::EmployeeFile) + ": cannot be opened for writing");
        try {
            checkImportedEmployees(imported, store);
        } catch (const InputError& e) {
            return error(given + ": " + e.key() + " " + e.what());
        }
        // The count is taken before `imported` is moved into the write.
        const size_t count = imported.size();
        if (const std::string failed = writeImportedEmployees(folder_, std::move(imported), store); !failed.empty())
            return error(failed);
        out_ << fmt::format("{} employee record(s) written to {}\n", count, names::EmployeeFile);
        return kDone;
    }

    // -- demo --

    int demo(const std::vector<std::string>& args, size_t at) {
        // No ensureFolder here: by its help, demo creates the folder when missing.
        const Parsed p = parseArgs(args, at, {"employees", "weeks", "seed"});
        if (p.help) return help(kDemoHelp);
        expectPositional(p, 0, "qvl demo [--employees N] [--weeks W] [--seed S]");
        DemoOptions o;
        o.employees = static_cast<int>(numberOption(p, "employees", o.employees, 1, kMaxCurrentEmployees));
        o.weeks = static_cast<int>(numberOption(p, "weeks", o.weeks, 1, 2600));
        // The seed is parsed as a non-negative long long and then widened to uint64_t.
        o.seed = static_cast<uint64_t>(numberOption(p, "seed", 1, 0, std::numeric_limits<long long>::max()));
        // Never mix demo data into a folder that holds real data.
        for (const char* name : {names::EmployeeFile, names::Cards})
            if (fileExists(folder_.path(name)) || folderExists(folder_.path(name)))
                return error(folder_.root() + " already holds " + name + "; demo fills an empty folder only");
        // The refusal above runs before makeDemo, so a folder already holding an employee file or
        // a QVLCards entry of any kind is never written.
        const DemoResult r = makeDemo(folder_, o, env_.clock, settings_);
        if (r.error != 0) return error(r.failedPath + ": cannot write: " + std::strerror(r.error));
        out_ << fmt::format("Demo program folder {}: {} employees, {} cards ({} weeks up to the week of {}).\n",
                            folder_.root(), r.employees, r.cards, o.weeks,
                            formatDate(env_.clock.today(), settings_.dates.card));
        out_ << "Master password: " << r.masterPassword << "\n";
        out_ << "Employees (name, PIN):\n";
        // The employee file is read back for the first r.employees slots to print each name and
        // PIN; when the read fails, only the heading is printed and the status stays kDone.
        if (const auto bytes = readWholeFile(folder_.path(names::EmployeeFile), kEmployeeFileBytes))
            for (int n = 1; n <= r.employees; ++n) {
                EmployeeRecord e = EmployeeRecord::fromBytes(std::string_view(*bytes).substr(
                    static_cast<size_t>(n - 1) * kEmployeeRecordLength, kEmployeeRecordLength));
                codeEmployeeRecord(e, false);
                out_ << fmt::format("  {:<28} {}\n", clockListText(e), e.PIN);
            }
        return kDone;
    }

    // -- notify --

    int notify(const std::vector<std::string>& args, size_t at) {
        if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
            if (at >= args.size()) throw UsageError("notify: a command is missing (test, send-now)");
            out_ << kNotifyHelp;
            return kDone;
        }
        const std::string& sub = args[at];
        // The subcommand word is checked before parseArgs, so --help after a valid subcommand
        // prints the notify help too.
        if (sub != "test" && sub != "send-now") throw UsageError("notify: unknown command '" + sub + "'");
        const Parsed p = parseArgs(args, at + 1, {});
        if (p.help) return help(kNotifyHelp);
        expectPositional(p, 0, "qvl notify test|send-now");
        if (!ensureFolder()) return kUsage;
        // A real SMTP transport; both subcommands send over the network with the stored settings.
        SmtpTransport transport;
        const NotifyCommandResult r = sub == "test" ? notifyTestCommand(folder_, env_.clock.now(), transport)
                                                    : notifySendNowCommand(folder_, env_.clock.now(), transport);
        out_ << r.out;
        // The error line is printed only when set; the exit status is the command's own.
        if (!r.error.empty()) err_ << "qvl: " << r.error << "\n";
        return r.status;
    }

    // -- backup --

    int backup(std::vector<std::string> args, size_t at) {
        // `args` is a copy because --cards and --employees are erased before parseArgs; the scan
        // starts at the subcommand word.
        if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
            if (at >= args.size())
                throw UsageError("backup: a command is missing (create, list, check, restore, undo, delete)");
            out_ << kBackupHelp;
            return kDone;
        }
        const std::string sub = args[at];
        if (sub != "create" && sub != "list" && sub != "check" && sub != "restore" && sub != "undo" &&
            sub != "delete")
            throw UsageError("backup: unknown command '" + sub + "'");
        bool cards = false, employees = false;
        for (auto [name, flag] : {std::pair{"--cards", &cards}, std::pair{"--employees", &employees}}) {
            const auto it = std::find(args.begin() + static_cast<std::ptrdiff_t>(at), args.end(), name);
            if (it == args.end()) continue;
            // These switches are refused for every subcommand except create and restore.
            if (sub != "create" && sub != "restore") throw UsageError(std::string(name) + " goes with create or restore");
            *flag = true;
            args.erase(it);
        }
        if (cards && employees) throw UsageError("give --cards or --employees, not both");
        // Neither switch means All; both were refused just above.
        const BackupData data = cards ? BackupData::Cards : employees ? BackupData::Employees : BackupData::All;
        // Only create and list accept --drive; every other subcommand accepts no option at all.
        const bool onDrive = sub == "create" || sub == "list";
        const Parsed p = parseArgs(args, at + 1, onDrive ? std::set<std::string>{"drive"} : std::set<std::string>{});
        if (p.help) return help(kBackupHelp);
        if (onDrive) {
            expectPositional(p, 0, "qvl backup create|list --drive DIR");
            const auto drive = p.options.find("drive");
            // list without --drive lists the program folder's undo folders and needs that folder;
            // list with --drive reads only the drive.
            if (drive == p.options.end() && sub == "list") {
                if (!ensureFolder()) return kUsage;
                return report(backupListUndoCommand(folder_));
            }
            // create needs --drive and the program folder both.
            if (drive == p.options.end()) throw UsageError("backup " + sub + " needs --drive DIR");
            if (sub == "list") return report(backupListCommand(drive->second));
            if (!ensureFolder()) return kUsage;
            return report(backupCreateCommand(folder_, drive->second, data, env_.clock.now(), settings_.dates));
        }
        if (sub == "undo") {
            if (p.positional.size() > 1) throw UsageError("usage: qvl backup undo [UNDO]");
            if (!ensureFolder()) return kUsage;
            // An empty name asks the command for the newest undo folder.
            const std::string name = p.positional.empty() ? std::string() : p.positional[0];
            return report(backupUndoCommand(folder_, name, settings_.dates, env_.clock.now()));
        }
        expectPositional(p, 1, "qvl backup check|restore|delete BACKUP");
        const std::string& given = p.positional[0];
        // check and delete get BACKUP as typed, without pathOf, and need no program folder; only
        // restore checks for it.
        if (sub == "check") return report(backupCheckCommand(given, settings_.dates));
        if (sub == "delete") return report(backupDeleteCommand(given));
        if (!ensureFolder()) return kUsage;
        return report(backupRestoreCommand(folder_, given, data, settings_.dates, env_.clock.now()));
    }

    int report(const BackupCommandResult& r) {
        out_ << r.out;
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        return r.status;
    }

    // -- projects --

    int projects(const std::vector<std::string>& args, size_t at) {
        if (at >= args.size() || args[at] == "--help" || args[at] == "-h") {
            if (at >= args.size()) throw UsageError("projects: a command is missing (list, add, delete)");
            out_ << kProjectsHelp;
            return kDone;
        }
        const std::string& sub = args[at];
        if (sub != "list" && sub != "add" && sub != "delete")
            throw UsageError("projects: unknown command '" + sub + "'");
        // Only delete knows --entry and --name; list and add accept no options.
        const Parsed p = parseArgs(args, at + 1, sub == "delete" ? std::set<std::string>{"entry", "name"}
                                                                 : std::set<std::string>{});
        if (p.help) return help(kProjectsHelp);
        if (sub == "list") {
            expectPositional(p, 0, "qvl projects list");
            if (!ensureFolder()) return kUsage;
            return report(projectsListCommand(folder_));
        }
        if (sub == "add") {
            expectPositional(p, 1, "qvl projects add NAME");
            if (!ensureFolder()) return kUsage;
            return report(projectsAddCommand(folder_, p.positional[0]));
        }
        expectPositional(p, 0, "qvl projects delete --entry N | --name NAME");
        const bool byEntry = p.options.count("entry") != 0, byName = p.options.count("name") != 0;
        // Exactly one of the two: both or neither is a usage error.
        if (byEntry == byName) throw UsageError("projects delete takes either --entry N or --name NAME");
        if (!ensureFolder()) return kUsage;
        std::optional<int> entry;
        std::optional<std::string> name;
        // Entry numbers run from 1 to kMaxProjectNames.
        if (byEntry) entry = static_cast<int>(numberOption(p, "entry", 0, 1, kMaxProjectNames));
        if (byName) name = p.options.at("name");
        return report(projectsDeleteCommand(folder_, entry, name));
    }

    int report(const ProjectsCommandResult& r) {
        out_ << r.out;
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        return r.status;
    }

    // -- timesheet --

    int timesheet(std::vector<std::string> args, size_t at) {
        TimesheetCmdOptions o;
        // Switches without a value.
        bool noEarnings = false, noEmpty = false;
        // Each switch found is set through its pointer and erased before parseArgs, which would
        // otherwise take the next word as its value; --no-earnings and --no-empty are kept apart
        // and inverted into `earnings` and `emptyCards` below.
        const std::pair<const char*, bool*> switches[] = {
            {"--mileage", &o.mileage},   {"--by-project", &o.byProject},    {"--projects", &o.projects},
            {"--details", &o.details},   {"--past-employees", &o.allPast},  {"--no-earnings", &noEarnings},
            {"--no-empty", &noEmpty}};
        for (const auto& [name, flag] : switches) {
            const auto it = std::find(args.begin() + static_cast<std::ptrdiff_t>(at), args.end(), name);
            if (it != args.end()) {
                *flag = true;
                args.erase(it);
            }
        }
        o.earnings = !noEarnings;
        o.emptyCards = !noEmpty;
        const Parsed p = parseArgs(args, at,
                                   {"from", "to", "employee", "past-employee", "project", "basis", "override", "format",
                                    "output"});
        if (p.help) return help(kTimesheetHelp);
        expectPositional(p, 0, "qvl timesheet --from YYYY-MM-DD --to YYYY-MM-DD [...]");
        const auto from = isoDateOption(p, "from");
        const auto to = isoDateOption(p, "to");
        if (!from || !to) throw UsageError("timesheet needs --from and --to (YYYY-MM-DD)");
        o.from = *from;
        o.to = *to;
        // The booleans add as 0 or 1, so a sum above 1 means two of the three selectors were
        // given.
        if ((p.options.count("employee") != 0) + (p.options.count("past-employee") != 0) + o.allPast > 1)
            throw UsageError("--employee, --past-employee and --past-employees cannot go together");
        if (p.options.count("employee"))
            o.slot = static_cast<int>(numberOption(p, "employee", 0, 1, kEmployeeSlots));
        if (p.options.count("past-employee"))
            o.pastNumber = numberOption(p, "past-employee", 0, 0, std::numeric_limits<long long>::max());
        if (const auto it = p.options.find("project"); it != p.options.end()) o.project = it->second;
        if (const auto it = p.options.find("basis"); it != p.options.end()) {
            const auto day = basisDayFromName(it->second);
            if (!day) throw UsageError("--basis must be sun, mon, tue, wed, thu, fri or sat");
            o.basisDay = *day;
        }
        if (p.options.count("override")) {
            // A basisDay still 0 means no --basis was accepted, so --override alone is refused.
            if (o.basisDay == 0) throw UsageError("--override goes with --basis");
            // The bounds are 19 to 300; by the help, 19 means no override and the cards keep their
            // own thresholds.
            o.overrideHours = static_cast<int>(numberOption(p, "override", 19, 19, 300));
        }
        if (o.byProject && !o.mileage) throw UsageError("--by-project goes with --mileage");
        // Without --format the default already in TimesheetCmdOptions stays; any other word is
        // refused.
        if (const auto it = p.options.find("format"); it != p.options.end()) {
            const std::string& f = it->second;
            if (f == "json") o.format = SheetFormat::Json;
            else if (f == "listing") o.format = SheetFormat::Listing;
            else if (f == "condensed") o.format = SheetFormat::Condensed;
            else if (f == "export") o.format = SheetFormat::Export;
            else if (f == "condensed-export") o.format = SheetFormat::CondensedExport;
            else if (f == "pdf") o.format = SheetFormat::Pdf;
            else if (f == "condensed-pdf") o.format = SheetFormat::CondensedPdf;
            else throw UsageError("--format must be json, listing, condensed, export, condensed-export, pdf or "
                                  "condensed-pdf");
        }
        // Both PDF formats need --output and a build with printers; the checks run before the
        // folder is read.
        const bool pdf = o.format == SheetFormat::Pdf || o.format == SheetFormat::CondensedPdf;
        if (pdf && !p.options.count("output")) throw UsageError("--format pdf needs --output FILE");
        if (pdf && !env_.printers)
            throw UsageError("--format pdf is not available: this qvl was built without its windows, which "
                             "draw the printed pages");
        if (!ensureFolder()) return kUsage;
        const TimesheetCmdResult r = timesheetCommand(folder_, o, settings_);
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        // A usage status from the command (the weekly basis refusal among them) returns after its
        // problem lines, with no output written.
        if (r.status == kUsage) return r.status;
        // Three exits for the sheet: PDF through the printers, other formats written atomically to
        // --output, or stdout; a failed write replaces the status with kUsage.
        if (pdf) {
            if (const auto e = env_.printers->print(r.printed, PrintTarget{"", pathOf(p.options.at("output"))}))
                return error(p.options.at("output") + ": " + *e);
        } else if (const auto it = p.options.find("output"); it != p.options.end()) {
            const std::string path = pathOf(it->second);
            if (const int e = writeFileAtomic(path, r.out))
                return error(it->second + ": cannot write: " + std::strerror(e));
        } else {
            out_ << r.out;
        }
        return r.status;
    }

    // -- check --

    int check(std::vector<std::string> args, size_t at) {
        // --repair takes no value, so it is erased before parseArgs.
        const auto flag = std::find(args.begin() + static_cast<std::ptrdiff_t>(at), args.end(), "--repair");
        const bool repair = flag != args.end();
        if (repair) args.erase(flag);
        const Parsed p = parseArgs(args, at, {});
        if (p.help) return help(kCheckHelp);
        expectPositional(p, 0, "qvl check [--repair]");
        if (!ensureFolder()) return kUsage;
        bool repairFailed = false;
        if (repair) {
            // The repairs run first and the check then reads the folder as they left it, so the
            // problems printed are what still needs a person. Each takes its own reading of the
            // clock.
            const RepairReport done = repairFolder(folder_, settings_, env_.clock.now());
            for (const std::string& line : done.done) out_ << "repaired: " << line << "\n";
            for (const std::string& line : done.failed) err_ << "qvl: " << line << "\n";
            repairFailed = !done.failed.empty();
        }
        // What is left after the repairs needs a person.
        const CheckReport r = checkFolder(folder_, settings_, env_.clock.now());
        for (const std::string& line : r.problems) out_ << line << "\n";
        // The lock line and the count line are printed even when nothing was found.
        out_ << "file locks: " << r.locks << "\n";
        out_ << fmt::format("{} file(s) checked, {} problem(s) found\n", r.filesChecked, r.problems.size());
        // A failed repair decides the status (2) over any problems found; otherwise 1 with
        // problems, 0 without.
        if (repairFailed) return kUsage;
        return r.problems.empty() ? kDone : kProblems;
    }

    int help(const char* text) {
        out_ << text;
        return kDone;
    }

    // -- message, bulletin, alert --

    int messaging(const std::string& cmd, const std::vector<std::string>& args, size_t at) {
        // The three command words share one handler, which receives the word itself and every word
        // after it unparsed.
        const MessageCommandResult r = messagingCommand(
            folder_, cmd, std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(at), args.end()),
            env_.clock.now(), settings_.dates);
        out_ << r.out;
        for (const std::string& line : r.problems) err_ << "qvl: " << line << "\n";
        return r.status;
    }
};

}  // namespace

// Global options are read only before the command word: the first word not starting with "--" ends
// the loop and its index goes to dispatch. --help and --version there answer at once; an option
// processed before them can still throw first.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& env) {
    try {
        std::string folderArg = ".";
        std::optional<char> dateOrder;
        size_t i = 0;
        for (; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--help" || a == "-h") {
                out << kMainHelp;
                return kDone;
            }
            if (a == "--version") {
                out << "qvl " << versionString() << "\n";
                return kDone;
            }
            std::string name = a, value;
            // rfind(prefix, 0) == 0 tests for a prefix: "--folder=DIR" and "--date-order=2" split
            // at the first '='.
            if (a.rfind("--folder=", 0) == 0 || a.rfind("--date-order=", 0) == 0) {
                name = a.substr(0, a.find('='));
                value = a.substr(a.find('=') + 1);
            } else if (a == "--folder" || a == "--date-order") {
                if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
                value = args[++i];
            } else if (a.rfind("--", 0) == 0) {
                throw UsageError("unknown option " + a);
            } else {
                break;
            }
            if (name == "--folder") {
                // "--folder=" and an empty next word are both refused rather than taken as the
                // current directory.
                if (value.empty()) throw UsageError("--folder needs a folder");
                folderArg = value;
            } else {
                // Only "1", "2" or "3"; the digit is kept as a char for DateFormats::forCode.
                if (value != "1" && value != "2" && value != "3") throw UsageError("--date-order must be 1, 2 or 3");
                dateOrder = value[0];
            }
        }
        // The folder name is resolved without regard to case, as every other path is.
        const ProgramFolder folder(resolveCase(folderArg), env.computer);
        // A folder this user cannot write keeps the default method; the
        // commands that write there report that on their own.
        if (env.probeLocks) (void)chooseLockMethod(folder.root());
        Settings settings = loadSettings(env.settings, folder, true, env.localeDateOrder);
        // The override is applied after loadSettings, so it wins over the date order the settings
        // hold.
        if (dateOrder) settings.dates = DateFormats::forCode(*dateOrder);
        Commands commands(out, err, env, folder, settings);
        // When no word follows the global options, `i` equals args.size() and dispatch throws "a
        // command is missing".
        return commands.dispatch(args, i);
    } catch (const UsageError& e) {
        err << "qvl: " << e.what() << "\n" << "Try 'qvl --help'.\n";
        return kUsage;
    } catch (const std::bad_alloc&) {
        // A file far larger than its format, read whole.
        err << "qvl: out of memory: a file of the folder is far larger than its format allows\n";
        return kUsage;
    } catch (const std::exception& e) {
        // Whatever else went wrong ends the command with one line, never an abort.
        err << "qvl: " << e.what() << "\n";
        return kUsage;
    } catch (...) {
        // Anything not derived from std::exception still ends with one line and kUsage.
        err << "qvl: the command stopped on an unexpected error\n";
        return kUsage;
    }
}

}  // namespace qvl::cli
