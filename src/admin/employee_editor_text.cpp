/*
 * Builds the editor's messages that need a name, a card, a step or an error number inserted; the
 * fixed texts are constants declared alongside.
 */
#include "admin/employee_editor_text.h"

namespace qvl::employee_editor_text {

std::string invalidDate(const char* field) { return std::string(field) + "\n\n" + InvalidDate; }

std::string numberInUse(const std::string& fullName, bool onSave) {
    // With `onSave` three blanks follow the "...", then the name on its own line.
    return std::string("This Employee Number is already assigned to ...") + (onSave ? "   " : "") + "\n" + fullName +
           "\nPlease enter a new one.";
}

std::string cardFolderInUse(const std::string& fullName) {
    return "This name and Employee Number give the same time card folder as ...\n" + fullName +
           "\nBoth employees' time cards would be kept together.\nPlease change the name or the Employee Number.";
}

std::string cardInUse(const std::string& cardName) {
    return "The employee's time card " + cardName +
           " is open at a time clock.\nThe name and number can be changed once the card is closed there.\n"
           "Nothing has been saved.";
}

std::string renameFailed(const std::string& what, int err) {
    return "The employee record is saved, but the time cards could not be moved or renamed.\n" + what +
           "\nError Number : " + std::to_string(err);
}

std::string saveFailed(int err) {
    return "The employee record could not be saved.\nError Number : " + std::to_string(err);
}

std::string holidayAssignedTitle(int otherAdjustment) {
    // An adjustment of 2 picks the first title; any other value picks the second.
    return otherAdjustment == 2 ? "Holiday Already Asssigned" : "oliday Already Asssigned";
}

std::string alreadyAssigned(const std::string& name, int otherAdjustment) {
    // The other adjustment's number is appended as plain digits, e.g. 1 ends the text with
    // "Adjustment 1".
    return name + " is already assigned to Pay Rate Adjustment " + std::to_string(otherAdjustment);
}

}  // namespace qvl::employee_editor_text
