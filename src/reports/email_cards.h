// "Email Cards": the cards' text written as "QVLemail.txt" in the computer
// folder, then offered to the desktop's mail program as a new message when
// there is one, else the user is told where the file is.
#pragma once

#include <string>
#include <vector>

#include "reports/mail_program.h"
#include "reports/print_cards_session.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// Writes the e-mail text of `cards` and offers it to `mail` (null: none).
// True when the text was written.
bool EmailCards(const ProgramFolder& folder, const std::vector<CardToPrint>& cards, const Settings& settings,
                const Date& today, Prompter& prompter, MailProgram* mail);

namespace email_cards_text {
inline constexpr const char* Title = "Email Cards";
inline constexpr const char* Subject = "Time Card";
inline constexpr const char* OpenQuestion = "Do you want to open it as a new message in your mail program ?";
inline constexpr const char* SavedIn = "The time card text has been saved in the file";
inline constexpr const char* NotWritten = "The time card text could not be written to the file";
inline constexpr const char* NoMailProgram = "The mail program could not be started.";
}  // namespace email_cards_text

}  // namespace qvl
